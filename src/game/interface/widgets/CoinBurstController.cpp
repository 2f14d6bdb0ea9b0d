/*
 * Maps a kind of reward to an icon template and a destination, and plays an IconBurst with them.
 * FlightOf makes the choice, and PlayCoinBurst creates the icons under this object with the two
 * eases shared by all rewards. Created sets the static instance, so a controller created later
 * takes the place of an earlier one.
 */
#include "game/interface/widgets/CoinBurstController.h"

#include "engine/scene/Schema.h"
#include "game/interface/widgets/CoinBurst.h"

namespace grimvale {

REGISTER_CLASS(CoinBurstController);

void CoinBurstController::Describe(Schema<CoinBurstController>& schema) {
  schema.Field("burstEaseType", &CoinBurstController::burstEaseType);
  schema.Field("flyToEaseType", &CoinBurstController::flyToEaseType);
  schema.Field("coinPrefab", &CoinBurstController::coinPrefab);
  schema.Field("gemPrefab", &CoinBurstController::gemPrefab);
  schema.Field("shardPrefab", &CoinBurstController::shardPrefab);
  schema.Field("weaponMaterialPrefab", &CoinBurstController::weaponMaterialPrefab);
  schema.Field("experiencePrefab", &CoinBurstController::experiencePrefab);
  schema.Field("staminaPrefab", &CoinBurstController::staminaPrefab);
  schema.Field("gearPrefab", &CoinBurstController::gearPrefab);
  schema.Field("tierUpCharmPrefab", &CoinBurstController::tierUpCharmPrefab);
}

// The numbers index the FlyDestinations that IconBurst::Play looks up, so the order there must
// match these cases. Rewards may share a place: gems, shards, gear and the tier-up charm all fly
// to 1.
std::pair<const GameObject*, int> CoinBurstController::FlightOf(ItemType itemType) const {
  switch (itemType) {
    case ItemType::Gold: return {coinPrefab, 0};
    case ItemType::Gems: return {gemPrefab, 1};
    case ItemType::Shards: return {shardPrefab, 1};
    case ItemType::Enchant_TierUpEquipment: return {tierUpCharmPrefab, 1};
    case ItemType::Gear: return {gearPrefab, 1};
    case ItemType::Stamina: return {staminaPrefab, 2};
    case ItemType::WeaponMaterial: return {weaponMaterialPrefab, 3};
    case ItemType::Experience: return {experiencePrefab, 4};
    // The empty pair holds a null icon, which PlayCoinBurst takes as nothing to show.
    default: return {};
  }
}

void CoinBurstController::PlayCoinBurst(ItemType itemType, Vec3 startPosition, int count, float radius) {
  const auto [icon, destination] = FlightOf(itemType);
  // A listed type whose template was not assigned is skipped by the same test.
  if (icon) IconBurst{*icon, count, radius, destination, burstEaseType, flyToEaseType}.Play(Object(), startPosition);
}

}  // namespace grimvale
