#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class CanvasGroup;
}

namespace grimvale {

/// A notice that fades in, stays, fades out and destroys itself, on real time.
class FadeInFadeOut : public Component {
 public:
  static void Describe(Schema<FadeInFadeOut>& schema);

 private:
  /// It must not show for the frame before Start.
  void Created() override;
  void Start() override;

  Ref<CanvasGroup> canvasGroup;
  float fadeInTime = 1, holdTime = 2, fadeOutTime = 0.5f;
};

}  // namespace grimvale
