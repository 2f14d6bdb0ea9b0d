#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/data/EngineTypes.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

struct AreaData;

/// The account-wide progress. There is one such record, and every operation that changes it stores it.
class PlayerSaveData : public SaveRecord {
 public:
  static void Describe(engine::Schema<PlayerSaveData>& schema);
  std::string GetCategoryName() const override { return "PlayerSave/"; }

  static constexpr const char* keyRef = "Player";
  static constexpr int BattlepassExperienceNeedPerTier = 50;
  static constexpr int MaxLevel = 20;
  /// The default names are the terms "DefaultName_1" and up.
  static constexpr int DefaultNameCount = 20;
  /// The highest hero ID.
  static constexpr int LastHero = 4;
  /// The highest world tier, Hell.
  static constexpr int LastTier = 2;
  /// The last bag extension: each adds 5 places to both bags, and their views make every place, at about 1.5 KB each. At this
  /// level a bag of 10,015 places opens in a twentieth of a second more than an empty one and holds 16 MB more.
  static constexpr int MaxInventorySpaceLevel = 2000;
  /// A name is typed in 20 characters at most; a stored one of more bytes than this is damage.
  static constexpr size_t LongestName = 1000;
  /// The last revive whose cost can be counted.
  static constexpr int MaxReviveCount = (std::numeric_limits<int>::max() - 10) / 10;

  PlayerSaveData() { KEY = keyRef; }
  /// Nothing until it is loaded or first stored.
  static std::shared_ptr<PlayerSaveData> GetPlayerSaveData();
  /// A record with a random name, not stored yet.
  static std::shared_ptr<PlayerSaveData> NewSave();
  static std::string GetRandomName();
  static int GetReviveCost(int reviveCount) { return 10 + 10 * reviveCount; }

  /// Counts, levels and percentages read from the store lie within what the game can reach. A name longer than LongestName
  /// refuses the record.
  void Settle() override;

  int BattlePassTier() const { return BattlePassExperience / BattlepassExperienceNeedPerTier; }
  static int GetCurrentBattlepassRankProgress();
  /// Also makes sure that the tier now reached has its reward record.
  void AddBattlePassExperience(int experience);
  void ResetBattlepassExperience();
  void AddDailyExperience(int experience);
  void ResetDailyExperience();

  /// Gains at most one level.
  void GainExperience(int experience);
  void LevelUp();
  void DebugAddlevel();
  void UpgradeLevelUp();
  /// Stops at MaxInventorySpaceLevel.
  void AddInventorySpace();
  void MissionComplete();
  void AddAreaCompletion();
  void ResetAreaCompletion();

  // What the hero has left; a ratio is of the maximum.
  void SaveCurrentHealth(float ratio);
  void SaveCurrentArmor(float ratio);
  void SaveCurrentMana(int mana);
  void SaveCurrentLocation(const AreaData& area, int tier);
  void ResetDeathSave();
  void DeathResetLevel();
  /// Stores what the caller has changed.
  void Revive() { Store(); }

  void BindAccount(std::string email);
  void SetName(std::string name);
  void JoinSeason(int64_t season);
  void SeasonReset();
  void SetSelectedHero(int heroID);
  /// Like SetSelectedHero, but announces nothing.
  void ChangeHero(int heroID);
  void ChangeTier(int tier);
  void ChangeAct(int act);

  static inline engine::Event<> OnExperienceChanged, OnLevelUp, OnSaveDataChanged, OnMissionComplete;

  /// The game's version and the server's time, in Unix milliseconds, at the last start.
  std::string GameVersion;
  int64_t LastOnline = -1;
  std::string playerName;
  int DailyExperience = 0;
  int BattlePassExperience = 0;
  int currentExperience = 0;
  int currentLevel = 0;
  int UpgradeLevel = 0;
  bool DeathDefianceUsed = false;
  int ReviveCount = 0;
  /// Armour and health are percent of their maxima; mana is an amount.
  int HeroArmor = 0;
  int HeroHealth = 100;
  int HeroMana = 0;
  int SelectedHero = 0;
  /// The key of the area that the hero is in.
  std::string CurrentLocation;
  int currentAct = 0;
  int currentTier = 0;
  int missionLevel = 0;
  /// The end of the leaderboard season that the player has joined; 0 for none.
  int64_t joinedSeason = 0;
  bool isBlackListed = false;
  std::string Email;
  int HighestEndGameTier = 0;
  /// How many times the bag has been extended.
  int InventorySpaceLevel = 0;
  int AreaCompletion = 0;

 private:
  /// Stores the record, then raises the events in order.
  template <class... Events>
  void StoreAndRaise(const Events&... events) {
    Store();
    (events.Raise(), ...);
  }
};

}  // namespace grimvale
