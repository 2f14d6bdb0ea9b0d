#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
}

namespace grimvale {

class TetrisEquipmentSaveData;

/// One cell of a grid. A plain one counts as locked, so that it never takes a dragged piece.
class TetrisSlotBase : public Widget {
 public:
  static void Describe(Schema<TetrisSlotBase>& schema);

  /// Names the object after its coordinates, as "(2_-3)".
  virtual void Init(int position);
  /// Colours it for the viewed hero, or empties it when its piece has gone to the bag.
  virtual void Refresh(int heroID);
  virtual bool IsLocked() const { return true; }

  /// Off, it takes the colour of its piece.
  void SetHighlight(bool on);
  void SetHighlightColor(Color color);
  void RemoveEquipmentCard();
  void SetSaveData(std::shared_ptr<TetrisEquipmentSaveData> piece) { EquippedSaveData = std::move(piece); }
  bool IsEmpty() const { return !EquippedSaveData; }
  GameObject* GetItemContainer() const { return itemCardContainer; }

  /// Columns count right from 0, rows down from 0 into the negative.
  int x = 0, y = 0;
  int index = 0;
  /// The piece that covers it.
  std::shared_ptr<TetrisEquipmentSaveData> EquippedSaveData;

 private:
  void PaintFor(int heroID);

  /// The image whose colour shows the cell's state.
  Ref<Image> highlight;
  Ref<GameObject> itemCardContainer;
  /// Under a dragged piece, and empty.
  Color highlightColor, defaultColor;
};

}  // namespace grimvale
