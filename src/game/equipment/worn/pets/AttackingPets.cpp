/*
 * Drives the pets that fight. Update picks a target near the hero and then follows, walks or
 * attacks, and Attack calls the subclass's BeginAttack at most once per cooldown. What happens
 * next differs: a bite waits for an animation event, a launcher starts its skill at once, and the
 * bomber works by timers. The base keeps isAttacking and lastAttackTime, so subclasses need no
 * cooldown of their own.
 */
#include "game/equipment/worn/pets/AttackingPets.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/combat/actions/StylizedAnimationEvent.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/attacks/AttackShapes.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {
namespace {

/// How far from the hero a pet looks for enemies.
constexpr float kGuardRange = 8;
/// From the start of a throw, in seconds.
constexpr float kTossTime = 0.4f, kNewHeadTime = 1.3f;

}  // namespace

REGISTER_CLASS(Pet_AttackBase);
REGISTER_CLASS(Pet_Melee);
REGISTER_CLASS(Pet_Melee_HellHound);
REGISTER_CLASS(Pet_Bullet);
REGISTER_CLASS(PumpkinBomber);

void Pet_AttackBase::Update() {
  const HeroPlayer* hero = HeroPlayer::instance;
  if (!hero || !EquipmentData) return;
  // The search is centred on the hero, not on the pet, so a pet doesn't wander off after enemies
  // far from him. The reach of the attack below is measured from the pet.
  SetTarget(GameActorContainer::GetClosestCharacterActorWithinNavmeshPath(hero->Position(), kGuardRange, *hero));
  if (!Target) {
    FollowHero();
  } else if (Distance(Position(), Target->Position()) <= EquipmentData->GetAttackRange()) {
    Attack();
  } else {
    WalkTo(Target->Position());
  }
  // Checked after the attack, so the flag clears at the end of a frame. With a cooldown of 2 and
  // an attack at 10, it clears in the first update past 12, and the next attack can start one
  // update later.
  if (HasRested()) isAttacking = false;
}

void Pet_AttackBase::Attack() {
  // Comes before the cooldown check, so the pet stops and keeps turning to its target while it
  // rests. Target must be set.
  StandFacing(Target->Position());
  if (std::exchange(isAttacking, true)) return;
  lastAttackTime = Now();
  BeginAttack();
}

void Pet_Melee::Describe(Schema<Pet_Melee>& schema) {
  schema.Extends<Pet>();
  schema.Field("stylizedAnimation", &Pet_Melee::stylizedAnimation);
  schema.Field("attackSingleTarget", &Pet_Melee::attackSingleTarget);
}

void Pet_Melee::BeginAttack() {
  // Set anew for each attack, because DamagePoint removes it.
  stylizedAnimation->SetEventAction(AnimationEventType::ActionPoint, [this] { DamagePoint(); });
  stylizedAnimation->Play();
}

void Pet_Melee::DamagePoint() {
  // Removed even if the target is gone, so one attack bites at most once.
  stylizedAnimation->SetEventAction(AnimationEventType::ActionPoint, {});
  // Update picks the target again while the animation runs, so the bite lands on the current one,
  // or on nobody.
  if (!Target) return;
  attackSingleTarget->SetDefender(Target);
  attackSingleTarget->AttackHit(*this, *Target, Position());
}

void Pet_Melee_HellHound::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data,
                                CharacterActor& wearer) {
  Pet_Melee::Equip(std::move(save), data, wearer);
  const auto* chain = FindRow<SkillData>("HellHound_FireChain");
  // Without the row the pet is still equipped and bites. It just has no chain, which is why
  // UnEquip checks for null.
  if (!chain) return LogError("The skill \"HellHound_FireChain\" has no row");
  // Parented to the pool and not to the pet, so it doesn't go when the pet's object is destroyed,
  // and UnEquip destroys it separately.
  GameObject& object = GetScene().Instantiate(chain->PrefabPath, {&PoolingSystem::instance->Object()});
  clonedSkillController = object.GetComponent<SkillControllerBase>();
  // The owner is handed to all the parts before the skill starts.
  for (auto* part : object.GetComponentsInChildren<IOwnerSettable>()) part->SetOwner(this);
  clonedSkillController->InitSkill();
}

void Pet_Melee_HellHound::UnEquip() {
  Pet_Melee::UnEquip();
  if (clonedSkillController) clonedSkillController->Object().Destroy();
}

void Pet_Bullet::Describe(Schema<Pet_Bullet>& schema) {
  schema.Extends<Pet>();
  schema.Field("skillController_BulletLauncher", &Pet_Bullet::skillController_BulletLauncher);
}

void Pet_Bullet::BeginAttack() { skillController_BulletLauncher->InitSkill(); }

void PumpkinBomber::Describe(Schema<PumpkinBomber>& schema) {
  schema.Extends<Pet>();
  schema.Field("head", &PumpkinBomber::head);
}

void PumpkinBomber::BeginAttack() {
  animator->Play(CharacterActor::ANIMSTATENAME_ATTACK);
  // Both timers count from the start of the attack: the head goes at 0.4 and is back at 1.3, so it
  // is hidden for 0.9 seconds.
  CallLater(kTossTime, [this] { BombToss(); });
  CallLater(kNewHeadTime, [this] { ResetHead(); });
}

void PumpkinBomber::BombToss() {
  // Raised while the head is still shown; it is hidden right after.
  PlayAbilityEquipmentActions();
  head->SetActive(false);
}

}  // namespace grimvale
