/*
 * Holds the rules by which the player's one record changes: experience and levels, battle pass,
 * hero state, location, season and bag size. The mutators follow one pattern: change the fields,
 * store the record, then raise static events where the interface or other systems need to know, so
 * listeners see values already saved. Counters that only grow use saturating addition and stay at
 * the int limit instead of wrapping. Settle brings values read from the store back into the ranges
 * that the rest of the code relies on.
 */
#include "game/data/saves/PlayerSaveData.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/BattlePassRewardSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

namespace {

// Rounds up, so a hero with a sliver of health is not stored as dead: a ratio of 0.001 becomes 1.
// Below 0 gives 0, but nothing caps the top, so 1.5 becomes 150.
int Percent(float ratio) { return std::max(0, CeilToInt(ratio * 100.f)); }

/// An end-game tier is the length of a chain of prerequisites, and each link of it but the first is an area that names some.
int DeepestEndGameTier() {
  // Counts such areas as if all of them formed a single chain. The result can exceed the longest
  // real chain but never fall short of it: three areas with prerequisites give 4.
  int linked = 0;
  for (const AreaData* area : AllRows<AreaData>()) linked += !Trim(area->Prerequisites).empty();
  return linked + 1;
}

bool SomeAreaIsInAct(int act) {
  return std::ranges::any_of(AllRows<AreaData>(), [act](const AreaData* area) { return area->Act == act; });
}

}  // namespace

void PlayerSaveData::Describe(Schema<PlayerSaveData>& schema) {
  schema.Field("GameVersion", &PlayerSaveData::GameVersion);
  schema.Field("LastOnline", &PlayerSaveData::LastOnline);
  schema.Field("playerName", &PlayerSaveData::playerName);
  schema.Field("DailyExperience", &PlayerSaveData::DailyExperience);
  schema.Field("BattlePassExperience", &PlayerSaveData::BattlePassExperience);
  schema.Field("currentExperience", &PlayerSaveData::currentExperience);
  schema.Field("currentLevel", &PlayerSaveData::currentLevel);
  schema.Field("UpgradeLevel", &PlayerSaveData::UpgradeLevel);
  schema.Field("DeathDefianceUsed", &PlayerSaveData::DeathDefianceUsed);
  schema.Field("ReviveCount", &PlayerSaveData::ReviveCount);
  schema.Field("HeroArmor", &PlayerSaveData::HeroArmor);
  schema.Field("HeroHealth", &PlayerSaveData::HeroHealth);
  schema.Field("HeroMana", &PlayerSaveData::HeroMana);
  schema.Field("SelectedHero", &PlayerSaveData::SelectedHero);
  schema.Field("CurrentLocation", &PlayerSaveData::CurrentLocation);
  schema.Field("currentAct", &PlayerSaveData::currentAct);
  schema.Field("currentTier", &PlayerSaveData::currentTier);
  schema.Field("missionLevel", &PlayerSaveData::missionLevel);
  schema.Field("joinedSeason", &PlayerSaveData::joinedSeason);
  schema.Field("isBlackListed", &PlayerSaveData::isBlackListed);
  schema.Field("Email", &PlayerSaveData::Email);
  schema.Field("HighestEndGameTier", &PlayerSaveData::HighestEndGameTier);
  schema.Field("InventorySpaceLevel", &PlayerSaveData::InventorySpaceLevel);
  schema.Field("AreaCompletion", &PlayerSaveData::AreaCompletion);
}

std::shared_ptr<PlayerSaveData> PlayerSaveData::GetPlayerSaveData() {
  return SaveHandler::Instance()->GetWithKey<PlayerSaveData>(keyRef);
}

std::shared_ptr<PlayerSaveData> PlayerSaveData::NewSave() {
  auto player = std::make_shared<PlayerSaveData>();
  player->playerName = GetRandomName();
  return player;
}

std::string PlayerSaveData::GetRandomName() {
  return StringExtension::Translate(fmt::format("DefaultName_{}", Rng().Range(1, DefaultNameCount + 1)));
}

int PlayerSaveData::GetCurrentBattlepassRankProgress() {
  const auto player = GetPlayerSaveData();
  // The remainder within the current tier: 130 experience at 50 per tier is tier 2 with 30 towards
  // the next.
  return player ? player->BattlePassExperience % BattlepassExperienceNeedPerTier : 0;
}

void PlayerSaveData::Settle() {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Each pair holds a pointer, so the field itself is corrected, and the name to report it by.
  // These counts have no upper limit of their own beyond what an int holds.
  for (auto [count, name] : {std::pair{&DailyExperience, "DailyExperience"},
                             {&BattlePassExperience, "BattlePassExperience"},
                             {&currentExperience, "currentExperience"},
                             {&currentLevel, "currentLevel"},
                             {&UpgradeLevel, "UpgradeLevel"},
                             {&HeroMana, "HeroMana"},
                             {&missionLevel, "missionLevel"},
                             {&AreaCompletion, "AreaCompletion"}})
    HoldWithin(*count, 0, kMax, name);
  // Portals and the travel map go no further than the last tier, and every act the player stands in is one that areas have.
  HoldWithin(currentTier, 0, LastTier, "currentTier");
  // Acts need not be consecutive numbers, so membership is tested instead of a range, and an act
  // without areas falls back to 0.
  if (!SomeAreaIsInAct(currentAct)) {
    WarnSettled("currentAct", std::to_string(currentAct), "0");
    currentAct = 0;
  }
  HoldWithin(HighestEndGameTier, 0, DeepestEndGameTier(), "HighestEndGameTier");
  // Armour is healed no further than its maximum. Health is not: a death defiance revives the hero with the percent that his
  // worn pieces add up to, and several of them pass 100, which stays until he is hit.
  HoldWithin(HeroArmor, 0, 100, "HeroArmor");
  HoldWithin(HeroHealth, 0, kMax, "HeroHealth");
  HoldWithin(SelectedHero, 0, LastHero, "SelectedHero");
  RefuseLongerThan(LongestName, playerName.size(), "bytes in playerName");
  HoldWithin(InventorySpaceLevel, 0, MaxInventorySpaceLevel, "InventorySpaceLevel");
  // Keeps GetReviveCost within an int: the limit is 214748363, which costs 2147483640, and one
  // more revive would overflow.
  HoldWithin(ReviveCount, 0, MaxReviveCount, "ReviveCount");
}

void PlayerSaveData::AddBattlePassExperience(int experience) {
  BattlePassExperience = AddSaturated(BattlePassExperience, experience);
  Store();
  // Runs on every gain, even when the tier stays the same. The tier is worked out after the
  // addition: 45 plus 10 makes 55, so tier 1 is asked for.
  BattlePassRewardSaveData::CreateNewSave(BattlePassTier());
}

void PlayerSaveData::ResetBattlepassExperience() {
  BattlePassExperience = 0;
  Store();
}

void PlayerSaveData::AddDailyExperience(int experience) {
  DailyExperience = AddSaturated(DailyExperience, experience);
  Store();
}

void PlayerSaveData::ResetDailyExperience() {
  DailyExperience = 0;
  Store();
}

void PlayerSaveData::GainExperience(int experience) {
  currentExperience = ToInt(static_cast<double>(currentExperience) + experience);
  // LevelUp stores and raises the events itself, so returning here avoids doing both twice. With
  // 90 experience, a gain of 30 and a need of 100, the level rises by one and 20 is left. A
  // remainder that already covers the next level waits for the next gain.
  if (currentExperience >= GameValue::GetLevelUpExperienceNeed(currentLevel)) return LevelUp();
  StoreAndRaise(OnExperienceChanged, OnSaveDataChanged);
}

void PlayerSaveData::LevelUp() {
  // Must come before the level changes, because the need is that of the level being left. Callers
  // are expected to have enough experience to pay it.
  currentExperience -= GameValue::GetLevelUpExperienceNeed(currentLevel);
  currentLevel = AddSaturated(currentLevel, 1);
  StoreAndRaise(OnSaveDataChanged, OnLevelUp, OnExperienceChanged);
}

// Leaves the experience untouched, unlike LevelUp, which pays for the level.
void PlayerSaveData::DebugAddlevel() {
  currentLevel = AddSaturated(currentLevel, 1);
  StoreAndRaise(OnLevelUp, OnExperienceChanged);
}

void PlayerSaveData::UpgradeLevelUp() {
  UpgradeLevel = AddSaturated(UpgradeLevel, 1);
  StoreAndRaise(OnSaveDataChanged);
}

void PlayerSaveData::AddInventorySpace() {
  // At the limit this stores the same level again. Settle holds the loaded level to 2000, so
  // adding 1 cannot overflow.
  InventorySpaceLevel = std::min(InventorySpaceLevel + 1, MaxInventorySpaceLevel);
  Store();
}

void PlayerSaveData::MissionComplete() {
  missionLevel = AddSaturated(missionLevel, 1);
  StoreAndRaise(OnMissionComplete, OnSaveDataChanged);
}

void PlayerSaveData::AddAreaCompletion() {
  AreaCompletion = AddSaturated(AreaCompletion, 1);
  Store();
}

void PlayerSaveData::ResetAreaCompletion() {
  AreaCompletion = 0;
  Store();
}

void PlayerSaveData::SaveCurrentHealth(float ratio) {
  HeroHealth = Percent(ratio);
  Store();
}

void PlayerSaveData::SaveCurrentArmor(float ratio) {
  HeroArmor = Percent(ratio);
  Store();
}

void PlayerSaveData::SaveCurrentMana(int mana) {
  HeroMana = mana;
  Store();
}

// Area, act and tier go into one store, so the saved three belong together. ChangeTier and
// ChangeAct each alter a single one of them.
void PlayerSaveData::SaveCurrentLocation(const AreaData& area, int tier) {
  CurrentLocation = area.Key;
  currentAct = area.Act;
  currentTier = tier;
  Store();
}

void PlayerSaveData::ResetDeathSave() {
  // The price of a revive depends on this count, so at 0 it is back to 10.
  ReviveCount = 0;
  DeathDefianceUsed = false;
  Store();
}

void PlayerSaveData::DeathResetLevel() {
  // The level itself is kept; only the progress towards the next one is lost.
  HeroHealth = currentExperience = 0;
  StoreAndRaise(OnExperienceChanged);
}

void PlayerSaveData::BindAccount(std::string email) {
  Email = std::move(email);
  Store();
}

void PlayerSaveData::SetName(std::string name) {
  playerName = std::move(name);
  StoreAndRaise(OnSaveDataChanged);
}

void PlayerSaveData::JoinSeason(int64_t season) {
  joinedSeason = season;
  StoreAndRaise(OnSaveDataChanged);
}

void PlayerSaveData::SeasonReset() {
  // Battle pass, upgrade level, mission level and bag size outlast the season. The level drops
  // without OnLevelUp, so listeners learn of it through the two events below.
  HeroHealth = currentExperience = currentLevel = HighestEndGameTier = 0;
  joinedSeason = 0;
  StoreAndRaise(OnSaveDataChanged, OnExperienceChanged);
}

void PlayerSaveData::SetSelectedHero(int heroID) {
  SelectedHero = heroID;
  StoreAndRaise(OnSaveDataChanged);
}

void PlayerSaveData::ChangeHero(int heroID) {
  SelectedHero = heroID;
  Store();
}

void PlayerSaveData::ChangeTier(int tier) {
  currentTier = tier;
  Store();
}

void PlayerSaveData::ChangeAct(int act) {
  currentAct = act;
  Store();
}

}  // namespace grimvale
