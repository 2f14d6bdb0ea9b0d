/*
 * Swaps the hero's view for a bear while the skill runs, and launches a bullet at each of the
 * bear's stomps. Begin and Finish both go through ChangeShape, and Step passes the hero's movement
 * speed on to the bear's animator.
 */
#include "game/characters/skills/ultimates/Werebear.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/CharacterView.h"
#include "game/combat/bullets/Bullet.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {
namespace {

constexpr const char* kBoost = "WerebearBoost";

}  // namespace

REGISTER_CLASS(Werebear);
REGISTER_CLASS(WerebearAttackListener);

void Werebear::Describe(Schema<Werebear>& schema) {
  schema.Extends<SteeredSkill>();
  schema.Field("wereBear", &Werebear::wereBear);
  schema.Field("turnSpeed", &Werebear::turnSpeed);
}

void Werebear::Begin() { ChangeShape(true); }

void Werebear::Step() { wereBear->SetFloat(CharacterActor::anim_MOVEMENTANIMSPEED, characterActor->GetAnimationMovementSpeed()); }

void Werebear::Finish() { ChangeShape(false); }

void Werebear::ChangeShape(bool toBear) {
  wereBear->Object().SetActive(toBear);
  // The bear is hidden even when the hero is gone, which can happen when Finish calls this.
  if (!characterActor) return;
  CharacterActor& hero = *characterActor;
  hero.GetCharacterView()->Object().SetActive(!toBear);
  // Measured before the boost comes or goes, so that it is the share he had in the old shape. With
  // 339 of 400 health it is 84.
  const int percent = std::max(0, FloorToInt(hero.GetHealthRemainRatio() * 100));
  if (toBear) {
    hero.AddAbility(kBoost, &hero, &hero);
  } else {
    hero.RemoveAbility(kBoost);
  }
  hero.RestoreHealth(percent);
  // A living hero with 3 of 400 health has 0.75 percent, which rounds down to 0; this case keeps
  // him from being left with nothing.
  if (percent == 0 && !hero.IsDead) hero.SetHealth(1);
}

void WerebearAttackListener::Describe(Schema<WerebearAttackListener>& schema) {
  schema.Field("stomp1Position", &WerebearAttackListener::stomp1Position);
  schema.Field("stomp2Position", &WerebearAttackListener::stomp2Position);
  schema.Field("stompBullet", &WerebearAttackListener::stompBullet);
  schema.Operation("Stomp1", &WerebearAttackListener::Stomp1);
  schema.Operation("Stomp2", &WerebearAttackListener::Stomp2);
}

void WerebearAttackListener::SetOwner(GameActor* actor) { owner = actor; }

void WerebearAttackListener::Stomp(const GameObject& paw) {
  // The paw gives only the place. The direction is that of the listener's own object.
  if (owner) PoolingSystem::LaunchBullet(*stompBullet, paw.Position(), Object().Rotation(), owner, false);
}

}  // namespace grimvale
