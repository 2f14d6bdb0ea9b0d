#pragma once

#include "game/equipment/details/EquipmentCard_DetailViewBase.h"

namespace grimvale {

class TetrisEquipmentSaveData;
struct TetrisEquipmentData;

/// The lines that every description of a grid piece has.
class TetrisEquipmentCard_DetailView_Base : public EquipmentCard_DetailViewBase {
 public:
  static void Describe(Schema<TetrisEquipmentCard_DetailView_Base>& schema);

  /// Takes grid pieces and shop offers only.
  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void RefreshView() override;

  std::shared_ptr<TetrisEquipmentSaveData> tetrisEquipmentSaveData;
  /// Nothing once the row has left the table.
  const TetrisEquipmentData* tetrisEquipmentData = nullptr;

 protected:
  void SetNameText() override;
  void SetPrimaryStatText() override;
  /// Adds the requirements, the implicit affixes still to come, and then the piece's own.
  void SpawnPieceLines();

 private:
  void SetAttackCooldownText();
  void SetAttributeRequirements();
  void SetImplicitPreviewTexts();

  /// Shown while the piece is broken.
  Ref<GameObject> breakStatePanel;
};

}  // namespace grimvale
