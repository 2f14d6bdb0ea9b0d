/*
 * Binds the columns of a mission row and builds its texts. The objective cell is parsed anew on
 * each request, and its value selects both the translation key and the arguments. Progress comes
 * from the save data passed in, while the target and the DataID come from the row.
 */
#include "game/data/tables/MissionData.h"

#include "engine/scene/Schema.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/Icons.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

using namespace engine;

namespace {

std::string PanelText(const std::string& ending) {
  return StringExtension::Translate(MissionData::TranslationGroup_Mission + ending);
}

std::string FormatPanelText(const std::string& ending, const std::vector<std::string>& arguments) {
  return StringExtension::Format(StringExtension::TranslateOr(MissionData::TranslationGroup_Mission + ending), arguments);
}

}  // namespace

void MissionData::Describe(Schema<MissionData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Available", &MissionData::Available);
  schema.Field("IconPath", &MissionData::IconPath);
  schema.Field("MissionObjective", &MissionData::MissionObjective);
  schema.Field("TargetValue", &MissionData::TargetValue);
  schema.Field("DataID", &MissionData::DataID);
  schema.Field("GetItemsData", &MissionData::GetItemsData);
  schema.Field("GetAmount", &MissionData::GetAmount);
  schema.Field("RewardType", &MissionData::RewardType);
  schema.Field("Experience", &MissionData::Experience);
}

grimvale::MissionObjective MissionData::GetMissionObjective() const {
  // The field hides the enum of the same name inside the struct, so the type needs its namespace.
  return EnumCellIgnoringCase<grimvale::MissionObjective>(MissionObjective);
}

ItemType MissionData::GetRewardType() const { return EnumCellIgnoringCase<ItemType>(RewardType); }

const Sprite* MissionData::GetIcon() const { return LoadIcon("DailyMissionIcons/", IconPath); }

std::string MissionData::GetMissionObjectiveText() const {
  const auto title = [](const std::string& ending) {
    return StringExtension::TranslateOr(TranslationGroup_DailyMission + ending);
  };
  switch (const auto objective = GetMissionObjective()) {
    using enum grimvale::MissionObjective;
    case None: return "Missing Translation";
    // This objective and the next have text keys that differ from their enum names. The others use
    // the name itself, so CollectGold reads "DailyMissionTitle_CollectGold".
    case DefeatEnemy: return title("DefeatEnemies");
    case FindAnUnique: return title("FindUnique");
    default: return title(EnumName(objective));
  }
}

std::string MissionData::GetMissionProgressText(const MissionSaveData& saveData) const {
  // Reaching an area has no count to show, so the raw area key stands in for the progress.
  if (GetMissionObjective() == grimvale::MissionObjective::ReachArea) return DataID;
  const std::string done = StringExtension::ColorChanged(std::to_string(saveData.CurrentValue), StringExtension::Yellow);
  // With 3 of 10 done this gives a yellow 3 at size 40, followed by "/10" at size 25.
  return StringExtension::SizeChange(done, 40) + StringExtension::SizeChange("/" + std::to_string(TargetValue), 25);
}

std::string MissionData::GetMissionObjectiveDesc(const MissionSaveData& saveData) const {
  const std::string progress = GetMissionProgressText(saveData);
  switch (const auto objective = GetMissionObjective()) {
    using enum grimvale::MissionObjective;
    case None: return {};
    // Both texts receive the same two arguments; without a DataID the second one is blank, and the
    // general text is chosen.
    case DefeatEnemy: return FormatPanelText(IsBlank(DataID) ? "DefeatEnemies" : "DefeatSpecificEnemies", {progress, DataID});
    // The key is turned into a display name first: a DataID of `Crypt` looks up "AreaName_Crypt".
    case ReachArea: return FormatPanelText("ReachArea", {StringExtension::Translate("AreaName_" + DataID)});
    case FindWaypoint: return FormatPanelText("FindWaypoint", {DataID});
    // These three share one form: the text named after the objective, with the progress as its
    // only argument.
    case CollectGold:
    case ConsumeMagicFind:
    case CollectShards: return FormatPanelText(EnumName(objective), {progress});
    case DefeatBoss: return IsBlank(DataID) ? PanelText("DefeatBoss") : FormatPanelText("DefeatSpecificBoss", {DataID});
    // Covers objectives without arguments. A new enum value lands here too and needs a
    // "MissionPanel_" text under its own name.
    default: return PanelText(EnumName(objective));
  }
}

std::string MissionData::GetMissionCompletedString() { return PanelText("Completed"); }

}  // namespace grimvale
