/*
 * Exposes a sound, its volume and a play operation to content, and forwards each play to the
 * scene's Audio. Sources that share a sound therefore share Audio's gap test, and a source without
 * a sound stays silent.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(SoundSource);

void SoundSource::Describe(Schema<SoundSource>& schema) {
  schema.Field("sound", &SoundSource::sound);
  schema.Field("volume", &SoundSource::volume);
  schema.Field("playOnEnable", &SoundSource::playOnEnable);
  schema.Operation("PlaySound", &SoundSource::Play);
}

void SoundSource::Play() { GetScene().Get<Audio>().Play(sound, volume); }

void SoundSource::Enabled() {
  if (playOnEnable) Play();
}

}  // namespace engine
