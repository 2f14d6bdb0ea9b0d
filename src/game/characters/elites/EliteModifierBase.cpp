/*
 * Sets up hazards that deal damage in their own name. SetOwner on an environment damager arms its
 * separate actor at the elite's level, then makes that actor, and not the elite, the owner of the
 * attack.
 */
#include "game/characters/elites/EliteModifierBase.h"

#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/attacks/Attack.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

void ArmHazard(GameActor& actor, int level) {
  actor.Initialize(level);
  actor.CreateDummyCombatUnit();
  actor.SetCampID(Enemy::kCampID);
  actor.IsUntouchable = true;
  // A currentAct of 2 adds 3. Act 0, or no level manager at all, still adds 1.
  actor.GetCombatUnit()->AddStat(StringConst::Attack, (LevelManager::instance ? LevelManager::instance->currentAct : 0) + 1);
}

void EliteModifierBase::LeaveBody() { Object().SetParent(&PoolingSystem::instance->Object()); }

REGISTER_CLASS(EliteModifier_EnvironmentDamager);

void EliteModifier_EnvironmentDamager::Describe(Schema<EliteModifier_EnvironmentDamager>& schema) {
  schema.Field("attack", &EliteModifier_EnvironmentDamager::attack);
  schema.Field("attackGameActor", &EliteModifier_EnvironmentDamager::attackGameActor);
}

void EliteModifier_EnvironmentDamager::SetOwner(GameActor* actor) {
  EliteModifierBase::SetOwner(actor);
  // The level is read from the elite here, so this override needs an actor, where the base also
  // takes null.
  ArmHazard(*attackGameActor, actor->level);
  attack->SetOwner(attackGameActor);
}

}  // namespace grimvale
