#pragma once

#include "game/world/props/MapPropBase.h"

namespace engine {
class ParticleSystem;
}

namespace grimvale {

class PlayOneShotSound;

/// Is found by coming near, and opens the travel map by stepping on its centre.
class WayPoint : public MapPropBase {
 public:
  static void Describe(Schema<WayPoint>& schema);

  /// At every entry, found before or not.
  static inline Event<> OnWayPointTriggered;

 private:
  void Start() override;
  void OnPlayerEnter() override;
  void OnPlayerExit() override {}
  void LightFires();

  std::vector<Ref<ParticleSystem>> fires;
  Ref<PlayOneShotSound> foundSFX;
};

}  // namespace grimvale
