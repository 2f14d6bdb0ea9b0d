/*
 * Two skills that do all their work inside StartSkill, with no animation or routine to wait for.
 * The base's InitSkill calls them after it has checked the row, the cooldown and the mana and has
 * loaded the cooldown, so a cast that finds no target still uses it up.
 */
#include "game/characters/skills/InstantSkills.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/AttackShapes.h"
#include "game/combat/attacks/HitEffects.h"
#include "game/combat/bullets/BulletLaunchers.h"

namespace grimvale {

REGISTER_CLASS(SkillController_SingleTarget);
REGISTER_CLASS(SkillController_EquipmentBulletLauncher);

void SkillController_SingleTarget::Describe(Schema<SkillController_SingleTarget>& schema) {
  schema.Extends<SkillControllerBase>();
  schema.Field("attack", &SkillController_SingleTarget::attack);
  schema.Field("attackPFXPrefab", &SkillController_SingleTarget::attackPFXPrefab);
}

void SkillController_SingleTarget::StartSkill() {
  LogInfo("SINGLE TARGET SKILL STARTED");
  // A missing owner also gives null here, so the one test below guards both `*owner` and
  // `*target`.
  GameActor* target = owner ? owner->Target.Get() : nullptr;
  if (!target) return LogInfo("NO TARGET SELECTED FOR SINGLE TARGET SKILL");
  LogInfo("{} TARGET SELECTED FOR SINGLE TARGET SKILL", target->Object().name);
  attack->AttackHit(*owner, *target, Position());
  ShowEffect(attackPFXPrefab, target->Position(), 1);
}

void SkillController_EquipmentBulletLauncher::Describe(Schema<SkillController_EquipmentBulletLauncher>& schema) {
  schema.Extends<SkillControllerBase>();
  schema.Field("bulletLauncher", &SkillController_EquipmentBulletLauncher::bulletLauncher);
}

void SkillController_EquipmentBulletLauncher::StartSkill() {
  // Searched for only while the field is empty and then kept, so later casts reuse it.
  if (!bulletLauncher) bulletLauncher = GetComponent<ActionEvent_BulletLauncherBase>();
  bulletLauncher->DoAction();
}

}  // namespace grimvale
