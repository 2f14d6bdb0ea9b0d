#pragma once

#include <unordered_map>

#include "engine/audio/Sound.h"

struct Mix_Chunk;

namespace engine {

/// The open sound device.
class Mixer {
 public:
  /// Throws, with a line for the player, when there is none.
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;

  /// Does nothing while all voices are busy, or too many play this sound.
  void Play(const Sound& sound, float volume);
  void Loop(const Sound* track);
  void SetMusicVolume(float volume);

 private:
  std::unordered_map<const Sound*, std::shared_ptr<Mix_Chunk>> chunks;
  std::shared_ptr<void> music;
};

}  // namespace engine
