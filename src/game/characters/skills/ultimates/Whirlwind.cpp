/*
 * Spins the hero, either forward with a damage zone that follows him or on the spot with a
 * launcher that fires once. The moving kind detaches its effect in Begin, carries it along in Step
 * and takes it back in Finish.
 */
#include "game/characters/skills/ultimates/Whirlwind.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/attacks/AttackDamageOverTime.h"
#include "game/combat/bullets/BulletLaunchers.h"

namespace grimvale {
namespace {

constexpr int kSpinLayer = 1;

}  // namespace

REGISTER_CLASS(Whirlwind);
REGISTER_CLASS(LightningWhirlwind);

void Whirlwind::Describe(Schema<Whirlwind>& schema) {
  schema.Extends<SteeredSkill>();
  schema.Field("whirlwindGO", &Whirlwind::whirlwindGO);
  schema.Field("whirlwindPFX", &Whirlwind::whirlwindPFX);
  schema.Field("wwHitBox", &Whirlwind::wwHitBox);
}

void Whirlwind::Begin() {
  wwHitBox->Object().SetActive(true);
  whirlwindGO->SetParent(nullptr);
  // Puts the effect on the hero before it starts to play, without waiting for the next Update.
  Step();
  whirlwindPFX->Play();
  characterActor->animator->Play("Whirlwind", kSpinLayer, 0.f);
}

void Whirlwind::Step() { whirlwindGO->SetPosition(Position()); }

void Whirlwind::Finish() {
  // Only this line needs the hero; the effect must stop and come back even if he is gone.
  if (characterActor) characterActor->animator->Play(CharacterActor::ANIMSTATENAME_DEFAULT, kSpinLayer, 0.f);
  whirlwindPFX->Stop();
  wwHitBox->Object().SetActive(false);
  whirlwindGO->SetParent(&Object());
}

void Whirlwind::Destroyed() {
  // While detached it is no child of this object, and would outlive it.
  if (whirlwindGO) whirlwindGO->Destroy();
}

void LightningWhirlwind::Describe(Schema<LightningWhirlwind>& schema) {
  schema.Extends<SkillController_CharacterActorBase>();
  schema.Field("bulletLauncher", &LightningWhirlwind::bulletLauncher);
}

void LightningWhirlwind::StartSkill() {
  if (!TryPay()) return;
  // TryPay has already made sure that there is a character.
  characterActor->animator->Play("LightningWhirlwind", kSpinLayer, 0.f);
  bulletLauncher->DoAction();
}

}  // namespace grimvale
