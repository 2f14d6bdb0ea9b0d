/*
 * Offers Play as an operation for bindings; each call hands the configured sound to the audio
 * service of the component's scene.
 */
#include "game/services/device/PlayOneShotSound.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(PlayOneShotSound);

void PlayOneShotSound::Describe(Schema<PlayOneShotSound>& schema) {
  schema.Field("eventReference", &PlayOneShotSound::eventReference);
  schema.Operation("Play", &PlayOneShotSound::Play);
}

void PlayOneShotSound::Play() { GetScene().Get<Audio>().Play(eventReference); }

}  // namespace grimvale
