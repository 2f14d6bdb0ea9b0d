#include "game/characters/enemies/Enemy_AbyssMech.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/world/modes/MapProp_TowerDefense.h"

namespace grimvale {

REGISTER_CLASS(Enemy_AbyssMech);

void Enemy_AbyssMech::Update() {
  Enemy::Update();
  if (IsDead) return;
  if (glm::length(Position()) < 1) return SelfDestruct();
  // A freeze or a stagger halts the agent, and there is no tree to set it going again.
  GetAgent()->SetStopped(false);
  MoveAgentWithDestionation(Vec3(0.f));
}

void Enemy_AbyssMech::SelfDestruct() {
  // The tower comes first, or the last robot's death would win the quest that its blast has lost.
  MapProp_TowerDefense::ChangeTowerHealth(-1);
  AttackMessage blast;
  blast.attacker = blast.defender = this;
  blast.attackerPosition = blast.defenderPosition = Position();
  KillGameActor(&blast);
}

}  // namespace grimvale
