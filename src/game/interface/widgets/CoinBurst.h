#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Icons that scatter from a point and then fly to the head-up display, on real time.
struct IconBurst {
  /// Makes the icons under `parent`, at a position in the world.
  void Play(GameObject& parent, Vec3 start) const;

  const GameObject& icon;
  int count;
  /// In logical units.
  float radius;
  /// An index into the fly destinations.
  int destination;
  Ease burstEase, flyToEase;
};

/// A burst with settings of its own, from where its object stands.
class CoinBurst : public Component {
 public:
  static void Describe(Schema<CoinBurst>& schema);

  void PlayResponse();

 private:
  /// The icon's template.
  Ref<GameObject> diamondSprite;
  int burstCount = 0;
  float burstRadius = 0;
  /// An index into the fly destinations.
  int flyToDestination = 0;
  Ease burstEaseType = Ease::Linear, flyToEaseType = Ease::Linear;
};

}  // namespace grimvale
