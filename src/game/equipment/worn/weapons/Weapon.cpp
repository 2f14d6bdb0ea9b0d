/*
 * Drives an attack from the animator's state. AttackStart rearms the timed events and PlayAttack
 * restarts the animation; Update then strikes once at the attack point, raises the later events,
 * and puts the weapon back in its circle when the state is left. The flag triggered carries this
 * from frame to frame: PlayAttack clears it and the strike sets it.
 */
#include "game/equipment/worn/weapons/Weapon.h"

#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/data/formulas/GameValue.h"

namespace grimvale {
namespace {

constexpr float kHitStopSeconds = 0.3f;

}  // namespace

REGISTER_CLASS(Weapon);
REGISTER_CLASS(TetrisEquipment_StandStillBase);

void Weapon::Describe(Schema<Weapon>& schema) {
  schema.Extends<Equipment>();
  schema.Field("animator", &Weapon::animator);
  schema.Field("attackPoint", &Weapon::attackPoint);
  schema.Field("normalizedTimeEvents", &Weapon::normalizedTimeEvents);
  schema.Operation("AnimationPause", &Weapon::AnimationPause);
}

void Weapon::Validate(const Json& fields, Reader& reader) {
  ActiveEquipment::Validate(fields, reader);
  if (!animator) fields.Fail("a weapon needs an animator");
  if (attackPoint >= 1) fields.Fail("an attackPoint of 1 or more is never reached");
}

void Weapon::AttackStart(Vec3 targetPosition) {
  for (NormalizedTimeEvent& event : normalizedTimeEvents) event.Triggered = false;
}

void Weapon::Face(Vec3 point) const { Object().SetRotation(LookRotation(Flat(Normalized(point - Position())))); }

void Weapon::PlayAttack(Vec3 targetPosition) {
  // Without this a restart in mid-attack would never strike, because Update strikes only while
  // triggered is false.
  triggered = false;
  Face(targetPosition);
  animator->Play(CharacterActor::ANIMSTATENAME_ATTACK, 0, 0.f);
}

void Weapon::AnimationPause() {
  animationPaused = true;
  // A second pause during the first starts the 0.3 s again.
  animationPausedTime = Now();
  animator->SetFloat(CharacterActor::anim_ANIMSPEED, 0);
}

void Weapon::Update() {
  const AnimatorStateInfo state = animator->CurrentState();
  const bool attacking = state.IsName(CharacterActor::ANIMSTATENAME_ATTACK);
  // Not wrapped round: a long frame may carry the state to its end, which is past every point too.
  const float time = state.normalizedTime;
  // With an attackPoint of 0.5 and frames at 0.46 and 0.53, the strike comes at 0.53.
  if (attacking && !triggered && time >= attackPoint) {
    triggered = true;
    DoDamagePoint();
  }
  if (triggered && attacking) {
    for (NormalizedTimeEvent& event : normalizedTimeEvents) event.RaiseIfPassed(time);
  } else if (triggered) {
    // Reached in every frame until the next PlayAttack, so both calls must bear repeating.
    ReturnToCircle();
    DoEndPoint();
  }
  if (animationPaused && Now() > animationPausedTime + kHitStopSeconds) {
    animationPaused = false;
    animator->SetFloat(CharacterActor::anim_ANIMSPEED, 1);
  }
}

void Weapon::ReturnToCircle() const {
  if (Object().Parent() != equippedTransform.Get()) Object().SetParent(equippedTransform);
  Object().SetLocalRotation(kNoRotation);
}

// Chance is in thousandths and bonus in percent. Damage of 80 to 120, a chance of 250 and a bonus
// of 50 give 100 * (0.75 + 0.25 * 1.5) = 112.5. No attack rate enters it.
float Weapon::GetAverageDPSDamage() const {
  const auto [least, most] = GameValue::GetMinMaxDamage(*EquipmentData, *SaveDataBase, *combatUnit);
  const float chance = static_cast<float>(owner->Final(StringConst::CriticalChance)) / 1000.f;
  const float bonus = static_cast<float>(owner->Final(StringConst::CriticalDamage)) / 100.f;
  return static_cast<float>(least + most) * 0.5f * ((1.f - chance) + chance * (bonus + 1.f));
}

}  // namespace grimvale
