#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
}

namespace grimvale {

/// Pops up the icon of a piece that was picked up or bought, and flies it to the bag, on real time.
class EquipmentPickUpResponse : public Component {
 public:
  static void Describe(Schema<EquipmentPickUpResponse>& schema);
  void PlayEquipmentPickUpResponse(int id);

 private:
  void Enabled() override;
  void Fly(GameObject& icon);

  Ref<GameObject> flyTo;
  /// The icon's template.
  Ref<Image> spritePrefab;
  Ease burstEaseType = Ease::Linear, flyToEaseType = Ease::Linear;
  float burstDuration = 0, flyDuration = 0;
  Event<> OnFlyArrived;
};

}  // namespace grimvale
