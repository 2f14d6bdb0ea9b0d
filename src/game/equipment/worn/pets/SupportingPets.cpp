/*
 * Holds the pets that help without chasing enemies. Their Equip first runs the common one, which
 * sets owner and save, and then adds a stat to the pet or to its wearer. Apart from the shaman,
 * which stops to drop totems, they do nothing each frame but follow the hero.
 */
#include "game/equipment/worn/pets/SupportingPets.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/bullets/Bullet.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/tables/EquipmentData.h"

namespace grimvale {
namespace {

/// The ring round the hero in which totems land.
constexpr float kNearestTotem = 6, kFurthestTotem = 8;

}  // namespace

REGISTER_CLASS(Pet_SupportBase);
REGISTER_CLASS(Pet_FollowHero);
REGISTER_CLASS(Pet_LuckyBunny);
REGISTER_CLASS(Pet_Shaman);

void Pet_FollowHero::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) {
  Pet::Equip(std::move(save), data, wearer);
  // This is the pet's own stat, and the wearer's attack stays as it is.
  GetStat(StringConst::Attack).SetBaseValue(data.MaxValue);
}

void Pet_LuckyBunny::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) {
  Pet::Equip(std::move(save), data, wearer);
  // Goes to the wearer, with a chance that depends on the level in the item's save.
  BoostWearer(StringConst::DivineProtection, GameValue::GetDivineProtectionChance(SaveDataBase->level));
}

void Pet_Shaman::Describe(Schema<Pet_Shaman>& schema) {
  schema.Extends<Pet>();
  schema.Field("totemBullet", &Pet_Shaman::totemBullet);
  schema.Field("valuePerLevel", &Pet_Shaman::valuePerLevel);
}

void Pet_Shaman::Equip(std::shared_ptr<EquipmentSaveData> save, const grimvale::EquipmentData& data, CharacterActor& wearer) {
  Pet::Equip(std::move(save), data, wearer);
  BoostWearer(StringConst::ShamanBuff, valuePerLevel * (level + 1));
  // Starts the cooldown at equipping, so the first totem comes only after a full wait.
  lastAttackTime = Now();
}

void Pet_Shaman::UnEquip() {
  Pet::UnEquip();
  if (owner) owner->GetStat(StringConst::ShamanBuff).RemoveAllModifiers();
}

void Pet_Shaman::Update() {
  if (!owner) return;
  // Follows the hero until the cooldown is over. The frame that launches a totem skips following.
  if (!HasRested()) return FollowHero();
  lastAttackTime = Now();
  animator->Play(CharacterActor::ANIMSTATENAME_ATTACK);
  // The ring is centred on the owner: a totem is aimed 6 to 8 away from him, wherever the pet
  // stands.
  const Vec3 place = NavmeshUltility::GenerateRandomPointAroundDonut(owner->Position(), kNearestTotem, kFurthestTotem, nullptr);
  PoolingSystem::LaunchBullet(*totemBullet, place, kNoRotation, this, true);
}

}  // namespace grimvale
