#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Keeps the pool of light on the hero, at the size that the area asks for.
class CameraLightRadius : public Component {
 public:
  static void Describe(Schema<CameraLightRadius>& schema);

  void SetLightRadius();

 private:
  void Enabled() override;
  void LateUpdate() override;

  /// A light pool of radius 1, which is scaled.
  Ref<GameObject> quadLightRadius;
};

}  // namespace grimvale
