/*
 * Gives the animated cast something to set off: both DoActionPointEvents overrides run the
 * inherited step first and then start their attack or launcher. SkillShot and the looping attack
 * are only registered here; the first adds nothing to its base, and the second is written out in
 * its class.
 */
#include "game/characters/skills/StrikeSkills.h"

#include "engine/scene/Schema.h"
#include "game/combat/attacks/Attack.h"
#include "game/combat/bullets/BulletLaunchers.h"

namespace grimvale {

REGISTER_CLASS(SkillController_AOEAttack);
REGISTER_CLASS(SkillController_BulletLauncher);
REGISTER_CLASS(SkillShot);
REGISTER_CLASS(SkillController_LoopingAttack);

void SkillController_AOEAttack::Describe(Schema<SkillController_AOEAttack>& schema) {
  schema.Extends<AnimatedSkill>();
  schema.Field("attack", &SkillController_AOEAttack::attack);
}

void SkillController_AOEAttack::DoActionPointEvents() {
  AnimatedSkill::DoActionPointEvents();
  attack->InitAttack();
}

void SkillController_BulletLauncher::Describe(Schema<SkillController_BulletLauncher>& schema) {
  schema.Extends<AnimatedSkill>();
  schema.Field("bulletLauncher", &SkillController_BulletLauncher::bulletLauncher);
}

void SkillController_BulletLauncher::DoActionPointEvents() {
  AnimatedSkill::DoActionPointEvents();
  bulletLauncher->DoAction();
}

}  // namespace grimvale
