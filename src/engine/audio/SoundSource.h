#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays an effect each time it is enabled, or when told to.
class SoundSource : public Component {
 public:
  static void Describe(Schema<SoundSource>& schema);

  void Play();

  const Sound* sound = nullptr;
  float volume = 1;
  bool playOnEnable = true;

 private:
  void Enabled() override;
};

}  // namespace engine
