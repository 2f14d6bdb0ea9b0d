#pragma once

#include <memory>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
}

namespace grimvale {

class EquipmentSaveData;
struct EquipmentData;

/// The base of every card and detail view of an owned piece or unique item.
class EquipmentCardBase : public Widget {
 public:
  static void Describe(Schema<EquipmentCardBase>& schema);
  /// Tiers are stored from 0 and shown from 1.
  static std::string GetDisplayTierText(int tier) { return std::to_string(tier + 1); }

  /// An override sets `equipmentData` first, and then calls this.
  virtual void Bind(std::shared_ptr<EquipmentSaveData> save, int hero);
  virtual void ShowEquipmentIsBalanceUpdated();

  std::shared_ptr<EquipmentSaveData> equipmentSaveData;
  /// Nothing once the row has left its table.
  const EquipmentData* equipmentData = nullptr;
  /// The hero for whom it is shown.
  int heroID = 0;

 protected:
  Ref<Image> icon;
  /// Shown when the tables have changed under the item. It starts hidden.
  Ref<GameObject> balanceUpdatedIcon;
};

}  // namespace grimvale
