/*
 * Keeps music and volume state apart from the device, so calls made while there is no mixer still
 * count. Effects pass from Play through the gap test to the mixer and then to OnPlay's listeners,
 * device or not. OpenDevice hands the stored music and its volume to the new mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Closer than this, two starts of one sound only make it louder.
constexpr double kLeastGap = 0.045;

bool IsMusicBus(std::string_view bus) {
  if (bus != Audio::kMusicBus && bus != Audio::kEffectsBus)
    throw std::invalid_argument(fmt::format("there is no bus \"{}\"", bus));
  return bus == Audio::kMusicBus;
}

}  // namespace

Audio::Audio(Scene& scene) : scene(scene) {}
Audio::~Audio() = default;

void Audio::OpenDevice() {
  try {
    // When the constructor throws, nothing is assigned and the mixer stays null, which the other
    // methods test for.
    mixer = std::make_unique<Mixer>();
    mixer->SetMusicVolume(musicVolume);
    mixer->Loop(music);
  } catch (const std::exception& error) {
    LogWarning("{}", error.what());
  }
}

void Audio::Play(const Sound* sound, float volume) {
  if (!sound) return;
  const double now = scene.time.unscaledElapsed;
  const auto [last, isFirst] = lastStarts.try_emplace(sound, now);
  // The gap runs from the last accepted start, since a dropped one leaves the time alone: after a
  // start at 10.00, one at 10.03 is dropped and one at 10.05 plays.
  if (!isFirst && now - last->second < kLeastGap) return;
  last->second = now;
  if (mixer) mixer->Play(*sound, volume * effectsVolume);
  OnPlay.Raise(*sound);
}

void Audio::Play(std::string_view name, float volume) {
  const Sound* sound = scene.GetAssets().Find<Sound>(name);
  if (!sound) LogError("there is no sound \"{}\"", name);
  Play(sound, volume);
}

void Audio::PlayMusic(const Sound* track) {
  // The track is stored even without a mixer, for OpenDevice to start later. Asking for the
  // current track again does not restart it.
  if (std::exchange(music, track) != track && mixer) mixer->Loop(track);
}

float Audio::BusVolume(std::string_view bus) const { return IsMusicBus(bus) ? musicVolume : effectsVolume; }

void Audio::SetBusVolume(std::string_view bus, float volume) {
  (IsMusicBus(bus) ? musicVolume : effectsVolume) = Clamp01(volume);
  // Only music is adjusted while it plays; a new effects volume takes hold at the next Play.
  if (mixer) mixer->SetMusicVolume(musicVolume);
}

}  // namespace engine
