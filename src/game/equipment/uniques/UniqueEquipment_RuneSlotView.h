#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// The row of a unique item's sockets.
class UniqueEquipment_RuneSlotView : public Component {
 public:
  static void Describe(Schema<UniqueEquipment_RuneSlotView>& schema);

  /// Shows that many empty sockets.
  void SetSlots(int count);

 private:
  /// Six cells.
  std::vector<Ref<GameObject>> runeSlots;
};

}  // namespace grimvale
