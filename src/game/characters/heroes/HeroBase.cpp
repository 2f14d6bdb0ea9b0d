/*
 * Carries the behaviour that heroes share: setting up stats, fighting, taking hits and keeping
 * weapons in orbit. Initialize settles the maxima and the equipment before it fills the current
 * values from them. After that Update ticks the weapon cycles, charges mana and regenerates about
 * once a second, while LateUpdate arranges the weapons around him. Both kinds of hit record their
 * time through NoteHit, and that record holds back the shield's return. Subclasses supply what he
 * wears by overriding the InvokeRefresh hooks.
 */
#include "game/characters/heroes/HeroBase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/views/StatsBarHero.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/equipment/worn/TetrisEquipment.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/device/PlayOneShotSound.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr int kBaseMaxMana = 300;
constexpr float kDodgeHop = 0.6f, kDodgeSeconds = 0.12f;
/// The seconds without a hit after which the shield begins to return.
constexpr float kCalmSeconds = 4;
/// The least time between two reminders that no enemy is in reach.
constexpr float kRefusalSeconds = 2;

// A point on the ground plane: 0 degrees gives (1, 0, 0), 90 gives (0, 0, 1).
Vec3 OnUnitCircle(float degrees) { return {std::cos(Radians(degrees)), 0, std::sin(Radians(degrees))}; }

}  // namespace

REGISTER_CLASS(HeroBase);
REGISTER_CLASS(HeroIceMage);

void HeroBase::Describe(Schema<HeroBase>& schema) {
  schema.Extends<CharacterActor>();
  schema.Field("weaponContainer", &HeroBase::weaponContainer);
  schema.Field("equipmentContainer", &HeroBase::equipmentContainer);
  schema.Field("skillsContainer", &HeroBase::skillsContainer);
  schema.Field("weaponCircleRadius", &HeroBase::weaponCircleRadius);
  schema.Field("pickUpRadius", &HeroBase::pickUpRadius);
  schema.Field("weakChargingPFX", &HeroBase::weakChargingPFX);
  schema.Field("chargingPFX", &HeroBase::chargingPFX);
  schema.Field("maxManaPFX", &HeroBase::maxManaPFX);
  schema.Field("manaLeechPFX", &HeroBase::manaLeechPFX);
  schema.Field("lifeLeechPFX", &HeroBase::lifeLeechPFX);
  schema.Field("recoverStaminaFX", &HeroBase::recoverStaminaFX);
  schema.Field("recoverStaminaSFX", &HeroBase::recoverStaminaSFX);
  schema.Field("walkSmoke", &HeroBase::walkSmoke);
  schema.Field("OnMaxManaReached", &HeroBase::OnMaxManaReached);
  schema.Field("On100ManaCharged", &HeroBase::On100ManaCharged);
  schema.Field("OnSkillCast", &HeroBase::OnSkillCast);
  schema.Field("OnSkillRefused", &HeroBase::OnSkillRefused);
  schema.Operation("ReleaseAttackState", &HeroBase::ReleaseAttackState);
}

void HeroBase::Initialize(int lv) {
  CharacterActor::Initialize(lv);
  if (clonedStatsBar) clonedStatsBarHero = clonedStatsBar->GetComponent<StatsBarHero>();
  GetStat(StringConst::PickUpRadius).Register(this, &HeroBase::RefreshPickUpRadius);
  GetStat(StringConst::MaxMana).SetBaseValue(kBaseMaxMana).Register(this, &HeroBase::RefreshManaView);
  GetStat(StringConst::MaxShield).Register(this, &HeroBase::RefreshShieldView);

  // Points, equipment and uniques can raise the maxima, so they are applied before Shield and
  // Armor are filled from MaxShield and MaxArmor below. In the other order he would start without
  // the share that his equipment adds.
  InvokeRefreshStats();
  InvokeRefreshEquipments();
  InvokeRefreshUniques();

  GetStat(StringConst::Mana).Register(this, &HeroBase::RefreshManaView);
  // The base value is set before the view is registered on this stat, so the explicit refreshes
  // below draw the first state.
  GetStat(StringConst::Shield).SetBaseValue(Final(StringConst::MaxShield)).Register(this, &HeroBase::RefreshShieldView);
  GetStat(StringConst::Armor).SetBaseValue(Final(StringConst::MaxArmor)).Register(this, &HeroBase::RefreshArmorView);
  RefreshArmorView();
  RefreshManaView();
  RefreshShieldView();

  const auto player = PlayerSaveData::GetPlayerSaveData();
  // The save remembers this across heroes, so one who is built anew gets the ability again.
  if (player && player->DeathDefianceUsed) AddAbility("DeathDefianceUsed", this, this);
}

void HeroBase::Attack() {
  for (WeaponAttackCycleHandler& cycle : weaponCyclers) cycle.Tick();
}

void HeroBase::BindSkillController(SkillControllerBase* controller) { ultimateSkillController = controller; }

void HeroBase::CastSkill() {
  if (!LevelManager::instance || !LevelManager::instance->MapIsReady || !ultimateSkillController) return;
  const SkillData* skill = ultimateSkillController->GetSkillData();
  if (!skill) return;
  // Taken before InitSkill, so that OnSkillCast reports the state from which the cast began.
  // InitSkill is called even when this is false; only the event depends on it.
  const bool ready = ultimateSkillController->CanCastSKill();
  if (skill->RequireTarget && !Target) {
    if (ready) RefuseSkill();
    return;
  }
  ultimateSkillController->InitSkill();
  if (ready) OnSkillCast.Raise();
}

// With the mana to cast and enemies in sight but none close enough to aim at, lifting the finger would do nothing at all. The
// player is told why, though not each time he lifts it while walking up to them.
void HeroBase::RefuseSkill() {
  // The wait is renewed only when the message is really shown. After a refusal at 10 s, a lift at
  // 11.5 s stays silent and one at 12 s speaks again; a lift with no enemy within kTargetHoldRange
  // uses up nothing.
  if (Now() < nextRefusal || !GameActorContainer::GetClosestCharacterActor(Position(), kTargetHoldRange, *this)) return;
  nextRefusal = Now() + kRefusalSeconds;
  OnSkillRefused.Raise();
  HintViewManager::PlayMessage(NoTargetInReach);
}

void HeroBase::SetSkillControllerOwner(SkillControllerBase& controller, GameActor* equipment) {
  // Inactive children are included, so parts that are switched on later already know their owner.
  for (auto* part : controller.Object().GetComponentsInChildren<IOwnerSettable>(Inactive::Include)) part->SetOwner(this);
  controller.SetAttacksOwner(equipment);
}

Vec3 HeroBase::GetRandomDirection() { return OnUnitCircle(Rng().Range(0.f, 360.f)); }

void HeroBase::Dodge(AttackMessage* attackMessage) {
  CharacterActor::Dodge(attackMessage);
  GameObject& model = animator->Object();
  // An earlier hop is cancelled so that two chains do not pull at the model together. Only the
  // model's local position moves, not the hero's own, and the second half ends at local zero
  // wherever the first was cut off.
  KillTweens(model);
  TweenLocalPosition(model, GetRandomDirection() * kDodgeHop, kDodgeSeconds)
      .WithEase(Ease::InQuad)
      .Then(TweenLocalPosition(model, Vec3(0), kDodgeSeconds))
      .Play();
}

void HeroBase::NoteHit() {
  damageTakenTime = Now();
  IsDamageTakenRecently = true;
}

void HeroBase::TakeDamage(AttackMessage* attackMessage) {
  // Noted before the base call, so whatever the damage sets off already finds
  // IsDamageTakenRecently true.
  NoteHit();
  CharacterActor::TakeDamage(attackMessage);
}

void HeroBase::TakeShieldDamage(AttackMessage* attackMessage) {
  NoteHit();
  // SetShield adds its amount, so a hit on the shield costs one point, whatever the message
  // carries.
  SetShield(-1);
}

void HeroBase::WarpTo(Vec3 destination) {
  // The smoke is laid by distance, and would mark the whole way.
  if (walkSmoke) walkSmoke->Stop();
  CharacterActor::WarpTo(destination);
  if (walkSmoke) StartRoutine(ResumeWalkSmoke());
  StopMovement();
}

Routine HeroBase::ResumeWalkSmoke() {
  // By the next frame the jump is over, and the smoke resumes from the destination.
  co_await NextFrame{};
  walkSmoke->Play();
}

void HeroBase::Update() {
  CharacterActor::Update();
  Attack();
  if (!combatUnit) return;
  ChargeMana();
  if (Now() > lastSecound + 1) {
    // Counting restarts from the present moment, not from the second that was due. A long frame
    // therefore brings one regeneration, not several: after a tick at 11.02 s the next comes once
    // 12.02 s has passed.
    lastSecound = Now();
    Regenerate();
  }
  if (Now() > dashStartTime + dashInvincibleTime) IsDashInvincible = false;
  // Cleared after Regenerate has run, so the first shield point comes with a later tick than the
  // one in this frame.
  if (Now() > damageTakenTime + kCalmSeconds) IsDamageTakenRecently = false;
}

void HeroBase::LateUpdate() {
  ArrangeWeaponsInCircle();
  for (ParticleSystem* effect : {chargingPFX.Get(), weakChargingPFX.Get()}) {
    // Set anew each frame, so the charging effects keep their world rotation while the hero turns.
    if (effect) effect->Object().SetRotation(kNoRotation);
  }
}

void HeroBase::ArrangeWeaponsInCircle() {
  float angle = 0;
  for (ActiveEquipment* piece : activeEquipments) {
    const Vec3 outward = OnUnitCircle(angle);
    // The angle advances before the test below, so a swinging weapon keeps its place free. Of four
    // pieces at 0, 90, 180 and 270 degrees, the third stays at 180 while the second is away.
    angle += 360.f / static_cast<float>(activeEquipments.size());
    // A blade in mid-swing has left the container.
    if (!piece || piece->Object().Parent() != weaponContainer.Get()) continue;
    piece->Object().SetPosition(Position() + outward * weaponCircleRadius);
    if (piece->FacesOutward()) piece->Object().SetRotation(LookRotation(outward));
  }
}

void HeroBase::Destroyed() {
  // Pieces and uniques come off first, while the hero they were equipped to has not yet gone
  // through the base teardown.
  UnEquipPieces();
  UnEquipUniques();
  CharacterActor::Destroyed();
}

}  // namespace grimvale
