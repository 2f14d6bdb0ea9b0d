#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"

namespace engine {

class Mixer;
class Scene;

/// A scene's sound, as a system. It is silent, and otherwise the same, until the program opens a device.
class Audio {
 public:
  static constexpr std::string_view kMusicBus = "bus:/Music", kEffectsBus = "bus:/SFX";

  explicit Audio(Scene& scene);
  ~Audio();

  /// Without a sound card this logs one warning and stays silent.
  void OpenDevice();

  /// Plays once on the effects bus. A sound that has only just been started is not doubled. Null plays nothing.
  void Play(const Sound* sound, float volume = 1);
  void Play(std::string_view name, float volume = 1);
  /// Loops on the music bus, in place of what played before; null stops it.
  void PlayMusic(const Sound* track);
  const Sound* Music() const { return music; }

  /// From 0 to 1. An unknown bus throws.
  float BusVolume(std::string_view bus) const;
  void SetBusVolume(std::string_view bus, float volume);

  /// For each effect that starts.
  Event<const Sound&> OnPlay;

 private:
  Scene& scene;
  std::unique_ptr<Mixer> mixer;
  std::unordered_map<const Sound*, double> lastStarts;
  const Sound* music = nullptr;
  float musicVolume = 1, effectsVolume = 1;
};

}  // namespace engine
