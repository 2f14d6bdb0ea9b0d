#pragma once

#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace engine {
class Image;
}

namespace grimvale {

/// A cooldown bar that can follow a piece of equipment.
class StatsBarEquipment : public ScreenSpaceUIElement {
 public:
  static void Describe(Schema<StatsBarEquipment>& schema);

  void SetFillBar(float fraction);

 private:
  Ref<Image> cooldownFill;
};

}  // namespace grimvale
