/*
 * Stores each change in the preferences first and then sets both buses from them, so the
 * preferences are the one source of the volumes.
 */
#include "game/shell/settings/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/services/Stage.h"

namespace grimvale {

REGISTER_CLASS(AudioManager);

void AudioManager::Created() {
  instance = this;
  SetAll();
}

// A volume never stored counts as 1, and a stored 1.7 is cut to 1.
float AudioManager::StoredVolume(std::string_view key) { return Clamp01(Stage::GetScene().Get<Preferences>().GetFloat(key, 1)); }

void AudioManager::SetAll() {
  Audio& audio = Stage::GetScene().Get<Audio>();
  audio.SetBusVolume(Audio::kMusicBus, StoredVolume(MUSIC_VOLUME_KEY));
  audio.SetBusVolume(Audio::kEffectsBus, StoredVolume(SFX_VOLUME_KEY));
}

void AudioManager::Store(std::string_view key, float volume) {
  Preferences& preferences = GetScene().Get<Preferences>();
  preferences.SetFloat(key, volume);
  preferences.Flush();
  SetAll();
}

}  // namespace grimvale
