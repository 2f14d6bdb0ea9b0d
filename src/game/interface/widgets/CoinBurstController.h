#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "game/data/tables/ItemType.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Shows a reward flying from what granted it to its place in the head-up display.
class CoinBurstController : public Component {
 public:
  static void Describe(Schema<CoinBurstController>& schema);

  /// Starts at the world position of an interface object; the radius is in logical units. A type without an icon shows nothing.
  void PlayCoinBurst(ItemType itemType, Vec3 startPosition, int count, float radius);

  static inline Ref<CoinBurstController> Instance;

 private:
  void Created() override { Instance = this; }
  /// The icon's template and the index of its destination.
  std::pair<const GameObject*, int> FlightOf(ItemType itemType) const;

  Ease burstEaseType = Ease::Linear, flyToEaseType = Ease::Linear;
  /// The icons' templates.
  Ref<GameObject> coinPrefab, gemPrefab, shardPrefab, weaponMaterialPrefab, experiencePrefab, staminaPrefab, gearPrefab,
      tierUpCharmPrefab;
};

}  // namespace grimvale
