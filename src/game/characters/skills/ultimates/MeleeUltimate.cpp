/*
 * Takes an ultimate's mana up front and keeps the hero's target current: each LateUpdate drops one
 * that is dead or out of range, then looks for another while he has the mana to aim.
 */
#include "game/characters/skills/ultimates/MeleeUltimate.h"

#include "game/characters/heroes/HeroBase.h"
#include "game/combat/actors/GameActorContainer.h"

namespace grimvale {

void MeleeUltimate::Validate(const Json& fields, Reader& reader) {
  SkillController_CharacterActorBase::Validate(fields, reader);
  RequireNoCooldown(fields);
}

bool MeleeUltimate::TryPay() {
  if (!characterActor || !CanCastSKill()) return false;
  characterActor->SetMana(-GetSkillData()->ManaCost);
  return true;
}

void MeleeUltimate::LateUpdate() {
  if (!characterActor) return;
  CharacterActor& hero = *characterActor;
  if (hero.Target && (hero.Target->IsDead || Distance(Position(), hero.Target->Position()) > HeroBase::kTargetHoldRange)) {
    hero.SetTarget(nullptr);
  }
  // A hero who still has a target keeps it even if a nearer one turns up, since the search runs
  // only without one.
  if (hero.Target || !PicksTargets() || hero.Final(StringConst::Mana) < HeroBase::kAimingMana) return;
  hero.SetTarget(GameActorContainer::GetClosestCharacterActorWithinNavmeshPath(Position(), HeroBase::kTargetSearchRange, hero));
}

}  // namespace grimvale
