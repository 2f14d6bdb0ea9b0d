/*
 * Chooses grid pieces by rarity, progress and weight, and puts them on the ground. Random drops
 * filter the table and roll among the matching rows, while DropSpecificEquipment checks the
 * requested piece and logs why it refuses one. Both end in SpawnPiece, which binds and labels the
 * drop. DelayedDropItems spreads a series of random drops over time.
 */
#include "engine/core/Random.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/drops/DropItemEquipment.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/services/TemplateNames.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

// The position in this array is the rarity, so the order matters. The weights add up to 100 and
// can be read as percentages.
constexpr std::array kRarityWeights{DropItemManager::commonItemDropWeight, DropItemManager::magicItemDropWeight,
                                    DropItemManager::rareItemDropWeight, DropItemManager::legendaryItemDropWeight};
constexpr int kRarityTotal = kRarityWeights[0] + kRarityWeights[1] + kRarityWeights[2] + kRarityWeights[3];
constexpr std::array kNumerals{"I", "II", "III", "IV", "V", "VI"};
constexpr int kVolleyLegendaryPercent = 15;

// A unique row accepts a single rarity and ignores its minimum and maximum; for other rows both
// ends are included.
bool ComesIn(const TetrisEquipmentData& row, int rarity) {
  return row.IsUnique ? rarity == GameValue::UniqueRarity : row.MinRarity <= rarity && rarity <= row.MaxRarity;
}

}  // namespace

void DropItemManager::SpawnPiece(int id, int tier, int rarity, Vec3 around, const std::string& label) {
  auto& drop = dynamic_cast<DropItem_Equipment&>(
      Spawn(named::DropItem_Equipment, NavmeshUltility::GenerateRandomPointAroundDonut(around, 0.5f, 1.5f, nullptr)));
  // Bind comes first because Initialize looks up the icon by id and the colour by rarity.
  drop.Bind(id, tier, rarity);
  drop.Initialize(label, 0);
}

void DropItemManager::DropTetrisEquipment(Vec3 spawnPoint, int rarity) {
  const int worldTier = LevelManager::instance->currentTier, act = LevelManager::instance->currentAct;
  const auto candidates = FilterRows<TetrisEquipmentData>([&](const TetrisEquipmentData& row) {
    // ComesIn alone would let an ordinary row through at UniqueRarity if its range reaches that
    // far. The last test keeps only unique rows there.
    return row.Available && row.RequiredAct <= act && row.RequiredTier <= worldTier && ComesIn(row, rarity) &&
           row.IsUnique == (rarity == GameValue::UniqueRarity);
  });
  if (candidates.empty()) return;
  const int tier = GameValue::GetTetrisEquipmentTierViaDrop(worldTier, act);
  const TetrisEquipmentData* row = RollTetrisEquipmentByWeight(candidates);
  // When no candidate has a positive weight, each is equally likely. The list cannot be empty at
  // this point.
  if (!row) row = candidates[Rng().Index(candidates.size())];
  // Tiers count from 0 but are shown from 1, so tier 2 reads "(3)".
  SpawnPiece(row->ID, tier, rarity, spawnPoint,
             fmt::format("{} ({})", StringExtension::Translate("Equipments/EquipmentName_" + row->Key), tier + 1));
}

void DropItemManager::DropSpecificEquipment(int equipmentId, int tier, int rarity, Vec3 spawnPoint) {
  const TetrisEquipmentData* row = FindRow<TetrisEquipmentData>(equipmentId);
  if (!row) return LogWarning("No EquipmentData found for ID: {}", equipmentId);
  // The range matches the six numerals, from which the label takes its tier.
  if (tier < 0 || tier > 5)
    return LogWarning("Invalid tier {} for equipment ID: {}. Tier must be between 0 and 5.", tier, equipmentId);
  if (rarity < 0 || rarity > 3)
    return LogWarning("Invalid rarity {} for equipment ID: {}. Rarity must be between 0 and 3.", rarity, equipmentId);
  if (!row->Available) return LogWarning("Equipment ID {} is not available for dropping.", equipmentId);
  if (!ComesIn(*row, rarity)) {
    return LogWarning("Rarity {} is not valid for equipment ID: {}. MinRarity: {}, MaxRarity: {}, IsUnique: {}", rarity,
                      equipmentId, row->MinRarity, row->MaxRarity, row->IsUnique);
  }
  SpawnPiece(row->ID, tier, rarity, spawnPoint,
             row->IsUnique ? row->Key : fmt::format("{} ({})", row->Key, GetRomanNeural(tier)));
}

Routine DropItemManager::DelayedDropItems(int dropCount, Vec3 dropPosition) {
  for (int i = 0; i < dropCount; i++) {
    // The hero is looked up again for each piece, as it may have been replaced during the wait.
    const NavMeshAgent* agent = HeroPlayer::instance ? HeroPlayer::instance->GetAgent() : nullptr;
    // SpawnPiece moves the piece by another 0.5 to 1.5 units from this point.
    const Vec3 position = NavmeshUltility::GenerateRandomPointAroundDonut(dropPosition, 1.5f, 3.f, agent);
    const bool lucky = Rng().Range(0, 100) < kVolleyLegendaryPercent;
    // The 15 percent chance is rolled for each piece but counts only for the first; if it fails,
    // that piece gets the ordinary roll too.
    DropTetrisEquipment(position, i == 0 && lucky ? GameValue::UniqueRarity : RollItemRarity());
    co_await Seconds{dropDelay};
  }
}

int DropItemManager::RollItemRarity() {
  int rarity = 0;
  // A roll of 95 loses 83 and then 10, and the remaining 2 is below 5, so the rarity is 2. The
  // highest roll, 99, ends with 1 at rarity 3, so the index stays inside the array.
  for (int roll = Rng().Range(0, kRarityTotal); roll >= kRarityWeights[rarity]; rarity++) roll -= kRarityWeights[rarity];
  return rarity;
}

const TetrisEquipmentData* DropItemManager::RollTetrisEquipmentByWeight(
    const std::vector<const TetrisEquipmentData*>& tetrisEquipmentDatas) {
  int total = 0;
  // Negative weights count as 0 here and in the search below; both sums must treat them alike.
  for (const TetrisEquipmentData* row : tetrisEquipmentDatas) total += std::max(row->DropWeight, 0);
  if (total == 0) return nullptr;
  const int roll = Rng().Range(0, total);
  int sum = 0;
  // With weights 5, 0 and 10, a roll of 5 passes the sums 5 and 5 and stops at 15, the third row.
  // A row of weight 0 is never picked. The roll is below the total, so the search finds a row and
  // the dereference holds.
  const TetrisEquipmentData* row = *std::ranges::find_if(
      tetrisEquipmentDatas, [&](const TetrisEquipmentData* each) { return (sum += std::max(each->DropWeight, 0)) > roll; });
  LogInfo("Rolled Equipment: {} with weight: {} (Roll: {}/{})", row->Key, row->DropWeight, roll, total);
  return row;
}

std::string DropItemManager::GetRomanNeural(int tier) {
  // A tier outside 0 to 5 gives "--" instead of reading past the array.
  return tier >= 0 && tier < std::ssize(kNumerals) ? kNumerals[tier] : "--";
}

}  // namespace grimvale
