#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Keeps the volumes of music and effects, each from 0 to 1, on their buses and in the device's preferences.
class AudioManager : public Component {
 public:
  static void Describe(Schema<AudioManager>& schema) {}

  static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
  static constexpr const char* SFX_VOLUME_KEY = "SFXVolume";

  static float StoredVolume(std::string_view key);
  /// Applies the stored volumes.
  static void SetAll();
  void SetMusicVolume(float volume) { Store(MUSIC_VOLUME_KEY, volume); }
  void SetSFXVolume(float volume) { Store(SFX_VOLUME_KEY, volume); }

  static inline Ref<AudioManager> instance;

 private:
  void Created() override;
  void Store(std::string_view key, float volume);
};

}  // namespace grimvale
