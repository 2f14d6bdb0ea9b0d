#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class CharacterActor;

/// Makes a character glow up to a colour and back to black.
class RenderersFlashTo : public Component {
 public:
  static void Describe(Schema<RenderersFlashTo>& schema);

  /// Flashes overlap; each ends at black.
  void DoFlash();

 private:
  void Disabled() override;
  void Show(Color color) const;

  Ref<CharacterActor> characterActor;
  Color targetColor;
  /// Seconds each way.
  float flashDuration = 1;
  /// What it animates: "_Emissive" is the glow, any other name the tint.
  std::string EmissionColor = "_Emissive";
};

}  // namespace grimvale
