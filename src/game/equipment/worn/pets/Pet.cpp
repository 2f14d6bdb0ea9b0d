/*
 * Gives pets their movement: warping to the hero, walking after him and standing still to face a
 * point. Subclasses decide in their own Update which of these to use, and stamp lastAttackTime for
 * HasRested to measure from. WalkTo and StandFacing set the path and the walking animation
 * together, so that the two agree.
 */
#include "game/equipment/worn/pets/Pet.h"

#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/tables/EquipmentData.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

/// Where it arrives, from the hero: on his very spot he would hide it.
const Vec3 kBesideHero{-1.1f, 0, -1.1f};

}  // namespace

REGISTER_CLASS(Pet);

void Pet::Describe(Schema<Pet>& schema) {
  schema.Extends<Equipment>();
  schema.Field("agent", &Pet::agent);
  schema.Field("animator", &Pet::animator);
  schema.Field("followOffset", &Pet::followOffset);
  schema.Field("leashDistance", &Pet::leashDistance);
}

void Pet::Validate(const Json& fields, Reader& reader) {
  UniqueEquipment::Validate(fields, reader);
  if (!agent || !animator) fields.Fail("a pet needs an agent and an animator");
}

void Pet::Enabled() {
  UniqueEquipment::Enabled();
  // A new navmesh, dungeon or hero body can each leave the pet in the wrong place, so all three
  // bring it back to the hero.
  Listen(LevelManager::OnDungeonNavmeshCreated, &Pet::SetPosition);
  Listen(LevelManager::OnDungeonCreated, &Pet::SetPosition);
  Listen(HeroPlayer::OnHeroRebuilt, &Pet::SetPosition);
}

DamageSource Pet::GetDamageSource() const {
  return EquipmentData ? DamageSource{DamageSource::Kind::Pet, EquipmentData, SaveDataBase.get()} : DamageSource{};
}

void Pet::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) {
  UniqueEquipment::Equip(std::move(save), data, wearer);
  SetPosition();
  agent->stoppingDistance = 1;
}

void Pet::SetPosition() {
  if (HeroPlayer::instance) agent->Warp(HeroPlayer::instance->Position() + kBesideHero);
}

void Pet::FollowHero() {
  const HeroPlayer* hero = HeroPlayer::instance;
  if (!hero) return;
  // With the defaults, the goal is 3 behind the hero and the agent may stop 1 short of it, so it
  // ends up about 4 away, within the leash of 5. An offset well beyond the leash would keep it
  // from ever settling.
  if (Distance(Position(), hero->Position()) <= leashDistance) {
    StandFacing(hero->Position());
  } else {
    WalkTo(hero->Position() - hero->Object().Forward() * followOffset);
  }
}

void Pet::WalkTo(Vec3 destination) const {
  // Off the navmesh no path can be set, so the walking animation isn't started either.
  if (!agent->IsOnNavMesh()) return;
  agent->SetDestination(destination);
  animator->SetFloat(CharacterActor::anim_y, 1);
}

void Pet::StandFacing(Vec3 point) const {
  agent->ResetPath();
  animator->SetFloat(CharacterActor::anim_y, 0);
  // The point is taken at the pet's own height, so that it turns without tilting.
  Object().LookAt({point.x, Position().y, point.z});
}

// False until Equip has set the row. With a cooldown of 3 and a stamp of 10, it turns true just
// after 13.
bool Pet::HasRested() const { return EquipmentData && Now() > lastAttackTime + EquipmentData->GetEquipmentCooldown(); }

}  // namespace grimvale
