/*
 * Runs the cast cycle that the skills share: InitSkill asks CanCastSKill, marks the cast, loads
 * the cooldown and hands over to the virtual StartSkill, while Update counts the cooldown down and
 * reports its progress. The row named by `sourceKey` supplies both the cooldown and the mana cost.
 * Mana is only tested here, not taken.
 */
#include "game/characters/skills/SkillControllerBase.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/Attack.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/device/PlayOneShotSound.h"

namespace grimvale {

REGISTER_CLASS(SkillControllerBase);

void SkillControllerBase::Describe(Schema<SkillControllerBase>& schema) {
  schema.Extends<GameActorAction>();
  schema.Field("sourceKey", &SkillControllerBase::sourceKey);
  schema.Field("skillSound", &SkillControllerBase::skillSound);
  schema.Operation("InitSkill", &SkillControllerBase::InitSkill);
  schema.Operation("EndSkill", &SkillControllerBase::EndSkill);
}

void SkillControllerBase::Validate(const Json& fields, Reader&) {
  if (IsTableLoaded<SkillData>() && !FindRow<SkillData>(sourceKey)) {
    fields.Fail(fmt::format("\"sourceKey\" must name a SkillData row, and \"{}\" does not", sourceKey));
  }
}

void SkillControllerBase::RequireNoCooldown(const Json& fields) const {
  const SkillData* row = IsTableLoaded<SkillData>() ? FindRow<SkillData>(sourceKey) : nullptr;
  // Update counts down only while `isCasting` is set. If a skill clears it with 2 of 5 seconds
  // left, `cooldownElapsed` stays at 2 and IsReady stays false.
  if (row && row->Cooldown > 0) fields.Fail("its row's Cooldown must be 0, or the skill locks up after one cast");
}

const SkillData* SkillControllerBase::GetSkillData() const {
  // Only a row that was found is kept; after a failed search the next call searches again.
  if (!skillData) skillData = FindRow<SkillData>(sourceKey);
  return skillData;
}

void SkillControllerBase::InitSkill() {
  if (!CanCastSKill()) return;
  // Both values are set before StartSkill, so a skill that ends inside it can clear `isCasting`
  // without having it set again afterwards.
  isCasting = true;
  cooldownElapsed = static_cast<float>(GetSkillData()->Cooldown);
  StartSkill();
  if (skillSound) skillSound->Play();
}

bool SkillControllerBase::CanCastSKill() const { return IsReady() && CanPay(owner); }

// Needs a row, so callers test IsReady first. A cost of 0 or less passes even without a payer.
bool SkillControllerBase::CanPay(GameActor* payer) const {
  const int cost = GetSkillData()->ManaCost;
  return cost <= 0 || (payer && payer->Final(StringConst::Mana) >= cost);
}

void SkillControllerBase::SetAttacksOwner(GameActor* actor) {
  // Inactive objects are included, so an attack that is switched on later already has its
  // attacker.
  for (Attack* attack : Object().GetComponentsInChildren<Attack>(Inactive::Include)) attack->SetOwner(actor);
}

void SkillControllerBase::Update() {
  if (!isCasting || cooldownElapsed <= 0) return;
  cooldownElapsed -= DeltaTime();
  const auto cooldown = static_cast<float>(GetSkillData()->Cooldown);
  // With a cooldown of 4 and 1 second left this raises 0.75. The last step may take
  // `cooldownElapsed` below 0, so the final value can lie slightly above 1.
  OnCooldownTimeChanged.Raise((cooldown - cooldownElapsed) / cooldown);
}

}  // namespace grimvale
