#pragma once

#include <vector>

#include "game/world/props/MapPropBase.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace grimvale {

/// A wheel that takes gears from the hero while he stands at it, turns by what it holds, and slowly wears them out.
class MapProp_ElevatorGear : public MapPropBase {
 public:
  static void Describe(Schema<MapProp_ElevatorGear>& schema);

 private:
  void OnPlayerEnter() override { isTriggered = true; }
  void OnPlayerExit() override { isTriggered = false; }
  void Update() override;
  void ChangeGearCount(int change);

  /// The seconds between two gears taken, and between two worn out.
  float gearAddInterval = 0.5f, gearDeductInterval = 5;
  /// The most that it holds.
  int maxGearCount = 10;
  /// Turns about its own z.
  Ref<GameObject> gear;

  int gearCount = 0;
  bool isTriggered = false;
  float lastAddedGearTime = 0, lastDeductGearTime = 0;
};

/// Throws three or four pieces round the origin each time that the hero steps up to it.
class AbyssChest : public MapPropBase {
 public:
  static void Describe(Schema<AbyssChest>& schema);

 private:
  void OnPlayerEnter() override;
  void OnPlayerExit() override;

  /// Has the states "Open" and "Close".
  Ref<Animator> animator;
  Ref<ParticleSystem> openPFX;
};

/// Scrolls its object, and a copy behind it, as fast as the elevator moves.
class LoopingBackground : public Component {
 public:
  static void Describe(Schema<LoopingBackground>& schema);

  /// Each time that the object itself wraps round.
  Event<> OnLoop;

 private:
  void Start() override;
  void Update() override;
  /// True when it wrapped round.
  bool Scroll(GameObject& piece) const;

  /// Half the object's length along the direction.
  float halfMeasure = 5;
  Vec3 moveDirection = kUp;
  Ref<GameObject> clonedObject;
  Vec3 startPos{0.f};
};

/// Shows one of several chests.
class SetRandomTreasureChests : public Component {
 public:
  static void Describe(Schema<SetRandomTreasureChests>& schema);

  void Set();

 private:
  std::vector<Ref<GameObject>> treasureChests;
};

}  // namespace grimvale
