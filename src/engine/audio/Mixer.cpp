/*
 * Wraps SDL_mixer: the constructor opens the device and a fixed set of voices, Play puts effects
 * on free voices, and Loop streams one piece of music. Effects are loaded at their first play and
 * kept until the mixer goes, because a playing voice reads from its chunk.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int kVoices = 24, kVoicesPerSound = 4, kFadeInMilliseconds = 700;
/// Leaves room for a fight's many voices before the mix clips, and keeps the music behind them.
constexpr float kEffectsLevel = 0.55f, kMusicLevel = 0.4f;

// MIX_MAX_VOLUME is 128, so an effect at full volume gets 0.55 * 128 = 70.4, rounded to 70.
int ToMixVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

/// The system's sound libraries print pages of their own when they find no card.
bool OpenQuietly() {
  // Keeps a duplicate of the error stream to restore afterwards. The redirection holds for the
  // whole process, so other threads' error output is lost meanwhile too.
  const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  dup2(errors, STDERR_FILENO);
  close(errors);
  close(nowhere);
  return opened;
}

}  // namespace

Mixer::Mixer() {
  if (!OpenQuietly()) throw std::runtime_error("There is no sound card, so the game is silent.");
  Mix_AllocateChannels(kVoices);
}

Mixer::~Mixer() {
  // Voices stop before their chunks are freed, and music and chunks are freed before the library
  // that owns them closes.
  Mix_HaltChannel(-1);
  music.reset();
  chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const Sound& sound, float volume) {
  const auto [entry, isNew] = chunks.try_emplace(&sound);
  // A failed load leaves a null entry, so the file is not tried again and later plays return
  // silently.
  if (isNew) entry->second.reset(Mix_LoadWAV(sound.file.c_str()), Mix_FreeChunk);
  int playing = 0, vacant = -1;
  // One pass finds a vacant voice, the highest-numbered one, and counts the voices already playing
  // this chunk.
  for (int voice = 0; voice < kVoices; voice++) {
    if (!Mix_Playing(voice)) vacant = voice;
    playing += Mix_Playing(voice) && Mix_GetChunk(voice) == entry->second.get();
  }
  if (!entry->second || vacant < 0 || playing >= kVoicesPerSound) return;
  Mix_Volume(vacant, ToMixVolume(volume * kEffectsLevel));
  Mix_PlayChannel(vacant, entry->second.get(), 0);
}

void Mixer::Loop(const Sound* track) {
  Mix_HaltMusic();
  Mix_Music* loaded = track ? Mix_LoadMUS(track->file.c_str()) : nullptr;
  music.reset(loaded, Mix_FreeMusic);
  // The -1 repeats without end.
  if (loaded) Mix_FadeInMusic(loaded, -1, kFadeInMilliseconds);
}

void Mixer::SetMusicVolume(float volume) { Mix_VolumeMusic(ToMixVolume(volume * kMusicLevel)); }

}  // namespace engine
