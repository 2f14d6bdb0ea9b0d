#pragma once

#include "game/equipment/cards/EquipmentCardBase.h"

namespace engine {
class Text;
}

namespace grimvale {

class TetrisEquipmentCardBase;
class TetrisEquipmentSaveData;
class UIGradient;
struct TetrisEquipmentData;

using TetrisCardEvent = Event<TetrisEquipmentCardBase&>;

/// A grid piece's picture, in the colours of its rarity and with its tier.
class TetrisEquipmentCardBase : public EquipmentCardBase {
 public:
  static void Describe(Schema<TetrisEquipmentCardBase>& schema);

  /// Takes grid pieces and shop offers only.
  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void SetViewWithData();
  virtual void EquipButtonPressed() { OnEquipButtonPressed.Raise(*this); }
  virtual void UnEquipButtonPressed();

  static inline TetrisCardEvent OnEquipButtonPressed;
  static inline Event<> OnUnEquipButtonPressed;

  std::shared_ptr<TetrisEquipmentSaveData> tetrisEquipmentSaveData;
  /// Nothing once the row has left the table.
  const TetrisEquipmentData* tetrisEquipmentData = nullptr;

 protected:
  /// The rim, the plate and the light on it. Each may be left out.
  Ref<UIGradient> cardFrame;
  Ref<Image> panel, glowBG;
  Ref<Text> tierText, levelText;
};

}  // namespace grimvale
