#pragma once

#include <vector>

#include "game/world/props/MapPropBase.h"

namespace grimvale {

class GameActor;

/// The tower that the robots march on. It shows its health, and points an arrow at each of them.
class MapProp_TowerDefense : public MapPropBase {
 public:
  static constexpr int MaxTowerHealth = 10;

  static void Describe(Schema<MapProp_TowerDefense>& schema);

  static void SetTowerHealth(int health);
  static void ChangeTowerHealth(int change);

  static inline int TowerHealth = 0;
  static inline Event<> OnTowerHealthChanged;
  /// For every change that leaves it with no health.
  static inline Event<> OnTowerDestroyed;

 private:
  struct Alert {
    Ref<GameActor> robot;
    Ref<GameObject> arrow;
  };

  void Enabled() override;
  void Start() override;
  void Update() override;
  void OnPlayerEnter() override {}
  void OnPlayerExit() override {}

  /// The arrow, which is 1 unit long on z.
  Ref<GameObject> alertIndicatorPrefab;
  std::vector<Alert> clonedAlertIndicators;
};

}  // namespace grimvale
