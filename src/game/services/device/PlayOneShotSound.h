#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
struct Sound;
}  // namespace engine

namespace grimvale {

/// Plays one sound effect when it is told to.
class PlayOneShotSound : public Component {
 public:
  static void Describe(Schema<PlayOneShotSound>& schema);

  void Play();

 private:
  /// The effect's name.
  const Sound* eventReference = nullptr;
};

}  // namespace grimvale
