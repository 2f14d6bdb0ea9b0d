#pragma once

#include "game/data/tables/IGameData.h"
#include "game/data/tables/ItemType.h"

namespace grimvale {

class MissionSaveData;

NAMED_ENUM(MissionObjective, None, DefeatEnemy, ReachArea, FindWaypoint, PurchaseTetrisItem, ReturnToHome, CollectGold,
           ConsumeMagicFind, FindAnUnique, CollectShards, FindALegendary, DefeatBoss);

/// A goal of the main line, or a daily one when its id is above 99999.
struct MissionData : IGameData {
  static void Describe(engine::Schema<MissionData>& schema);

  static constexpr const char* TranslationGroup_DailyMission = "DailyMissionTitle_";
  static constexpr const char* TranslationGroup_Mission = "MissionPanel_";

  grimvale::MissionObjective GetMissionObjective() const;
  bool IsDaily() const { return ID > 99999; }
  ItemType GetRewardType() const;
  const engine::Sprite* GetIcon() const;
  /// The title on a daily mission's card.
  std::string GetMissionObjectiveText() const;
  std::string GetMissionProgressText(const MissionSaveData& saveData) const;
  /// The line on the main mission's panel.
  std::string GetMissionObjectiveDesc(const MissionSaveData& saveData) const;
  static std::string GetMissionCompletedString();

  /// False leaves it out of the daily draw.
  bool Available = false;
  /// A sprite in "DailyMissionIcons/".
  std::string IconPath;
  /// A MissionObjective.
  std::string MissionObjective;
  /// The progress that completes it.
  int TargetValue = 0;
  /// The area key for ReachArea and FindWaypoint; for DefeatBoss the character key, or blank for any boss.
  std::string DataID;
  /// The key of its reward row; blank for no reward.
  std::string GetItemsData;
  /// The amount shown on the reward's icon.
  int GetAmount = 0;
  /// The ItemType shown as its reward.
  std::string RewardType;
  /// What a daily mission adds toward the daily chests.
  int Experience = 0;
};

}  // namespace grimvale
