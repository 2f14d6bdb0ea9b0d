/*
 * Keeps the tower's health in static state, so other code can change it without holding the prop,
 * and announces changes through static events. The prop listens to them itself to rewrite its
 * label. Apart from that, its update keeps the list of arrows in step with the robots that are
 * marching.
 */
#include "game/world/modes/MapProp_TowerDefense.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy_AbyssMech.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {
namespace {

/// The share of the way to its robot that an arrow covers.
constexpr float kArrowReach = 0.75f;

// A null actor fails the cast, so it counts as not marching.
bool IsMarching(const GameActor* actor) {
  return dynamic_cast<const Enemy_AbyssMech*>(actor) && !actor->IsDead && actor->Object().IsActive();
}

}  // namespace

REGISTER_CLASS(MapProp_TowerDefense);

void MapProp_TowerDefense::Describe(Schema<MapProp_TowerDefense>& schema) {
  schema.Extends<MapPropBase>();
  schema.Field("alertIndicatorPrefab", &MapProp_TowerDefense::alertIndicatorPrefab);
}

void MapProp_TowerDefense::SetTowerHealth(int health) {
  TowerHealth = health;
  OnTowerHealthChanged.Raise();
}

void MapProp_TowerDefense::ChangeTowerHealth(int change) {
  // Health stops at 0: 3 with a change of -5 leaves 0, not -2.
  TowerHealth = std::max(TowerHealth + change, 0);
  if (TowerHealth == 0) OnTowerDestroyed.Raise();
  OnTowerHealthChanged.Raise();
}

void MapProp_TowerDefense::Enabled() {
  Listen(OnTowerHealthChanged, [this] {
    if (clonedMapPropLabel) clonedMapPropLabel->SetLabelText(fmt::format("Health: {}", TowerHealth));
  });
}

void MapProp_TowerDefense::Start() {
  // The label has to exist before the health is set, because the listener skips a missing label.
  CreateLabel();
  SetTowerHealth(MaxTowerHealth);
}

void MapProp_TowerDefense::Update() {
  // Dropping the robots that no longer march comes first, so that the last loop can use the rest
  // without a check.
  std::erase_if(clonedAlertIndicators, [](const Alert& alert) {
    if (IsMarching(alert.robot)) return false;
    alert.arrow->Destroy();
    return true;
  });
  for (GameActor* actor : GameActorContainer::AllGameActors) {
    const auto pointsAtIt = [&](const Alert& alert) { return alert.robot.Get() == actor; };
    if (!IsMarching(actor) || std::ranges::any_of(clonedAlertIndicators, pointsAtIt)) continue;
    clonedAlertIndicators.push_back({actor, &GetScene().Instantiate(*alertIndicatorPrefab, &Object())});
  }
  for (const auto& [robot, arrow] : clonedAlertIndicators) {
    arrow->LookAt(robot->Position());
    // For a robot 8 units away the z scale is 0.75 * 8 = 6.
    arrow->SetLocalScale({1.f, 1.f, kArrowReach * glm::distance(Position(), robot->Position())});
  }
}

}  // namespace grimvale
