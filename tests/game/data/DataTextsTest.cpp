/*
 * Checks the text that players read, from a raw table cell to the finished line with its colour
 * and size tags. The fixture fills small tables and a matching set of texts; the tests then expand
 * single placeholders, whole affix descriptions and mission lines. Expected strings are compared
 * in full, so a change to a tag, a rounding or a space shows up here.
 */
#include "game/combat/stats/CombatUnit.h"
#include "game/data/DataFixture.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/MissionData.h"
#include "game/data/tables/SkillData.h"
#include "game/data/text/GameDataValue.h"

namespace grimvale {
namespace {

struct DataTexts : DataFixture {
  DataTexts() {
    // The duration cell holds milliseconds followed by a tag. The tests expect the first part in
    // whole seconds, so 3500 reads as 3.
    Rows<AbilityData>(R"([{"Key": "Bleed", "Duration": "3500;Tag", "MaxStack": 4, "Value": "12"}])");
    Rows<AttackData>(R"([{"Key": "Zap", "MinDamage": 80, "MaxDamage": 120}])");
    // The second skill has no entry in the texts below, which produces the marked missing name in
    // the placeholder test.
    Rows<SkillData>(R"([{"Key": "Zap", "AttackData": "Zap", "ElementalType": "fire"}, {"Key": "Mute"}])");
    Rows<AffixData>(R"([
      {"Key": "Crit", "AffixKey": "Crit", "Available": true, "AffixType": "Stat", "StatTag": "CriticalChance", "MinValue": 10, "MaxValue": 125,
       "Suffix": "‰", "TierRequirement": 3},
      {"Key": "Blow", "AffixKey": "CrushingBlow", "Available": true, "AffixType": "Stat", "MaxValue": 10},
      {"Key": "Spell", "AffixKey": "Spell", "Available": true, "AffixType": "Spell", "MaxValue": 10, "Suffix": "%"}, {"Key": "Old"}])");
    // In an affix description {0} stands for the name and {1} for the rolled value. The last entry
    // mixes {0} with placeholders that look into other tables.
    Texts(R"j({"Skills/Zap_Name": "Zap", "Affixes/Crit_Name": "Crit", "Affixes/Crit_Desc": "+{1} {0}",
               "Affixes/CrushingBlow_Name": "Blow", "Affixes/CrushingBlow_Desc": "{0}", "Affixes/Spell_Name": "Spell",
               "Affixes/Spell_Desc": "{0}{AbilityData(Bleed:Duration)}{AffixSaveData(Spell:Value)}{CombatUnit(Armor:Value)}"})j");
  }
};

TEST_F(DataTexts, Placeholders) {
  CombatUnit piece, hero;
  piece.AddStat(StringConst::Armor, 7);
  hero.AddStat(StringConst::Mana, 95);
  // With 95 mana and a division of 10 there are 9 whole tens, and 9 times 3 gives the 27 expected
  // below.
  hero.AddStat(StringConst::Simplicity, 3);
  // The special value is worked out from this shared pointer, so it has to be set before the cases
  // run.
  GameDataValue::heroUnit = &hero;
  // Spaces around the parts of a placeholder are ignored. A key without a row, or a type name that
  // is not known, expands to nothing instead of failing.
  const std::pair<std::string, std::string> cases[] = {
      {"{AbilityData(Bleed:Duration)}", "<size=40><color=#49BBFF>3s</color></size>"},
      {"{AbilityData(Bleed:Value)}", "<size=40><color=#FFCD54>12</color></size>"},
      {"{AbilityData(Bleed:MaxStack)} x {AbilityData(Bleed:MaxStack)}", "4 x 4"},
      {"{ AbilityData ( Bleed : Key )}{AbilityData(Gone:Key)}", "Bleed"},
      {"{SkillData(Zap:Name)}", "<color=#49BBFF><size=40>[Zap]</size></color>"},
      {"{SkillData(Mute:Name)}", "<color=#49BBFF><size=40>[MISSING TRANSLATION AT SKILLS/Mute_NAME]</size></color>"},
      {"{SkillData(Zap:Damage)}", "<color=#c93c00ff>[80% - 120%]</color>"},
      {"{AffixSaveData(Crit:Value)}", "<color=#FFCD54>[10-125]‰</color>"},
      {"{GameSpecialValue(Simplicity:ManaDivision)}", "10"},
      {"{GameSpecialValue(Simplicity:Value)}", "<size=40><color=#FFCD54>27</color></size>"},
      {"{CombatUnit(Armor:Any)} {CombatUnitOwner(Mana:Any)}", "7 95"},
      {"{Skill Data(X:Name)}", ""},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(GameDataValue::GetFullTranslatedGameDataValue(text, &piece, &hero), expected);
  // The parser accepts one whole placeholder with a type, a key and a field. These lack a part,
  // have one too many, carry text after the brace, leave the key blank or miss the opening brace.
  for (const char* malformed : {"{0}", "{A(B)}", "{A(B:C:D)}", "{A(B:C)}x", "{A( :C)}", "A(B:C)}"}) {
    EXPECT_THROW(GameDataValue::ParseInput(malformed), std::invalid_argument) << malformed;
  }
}

TEST_F(DataTexts, AffixLines) {
  // Without a roll a null save is passed, which makes the line show the range in place of a value.
  const auto line = [](const std::string& key, std::optional<int> roll, bool details) {
    const AffixSave save{key, roll.value_or(0)};
    return AffixData::GetAffixDesc(key, nullptr, nullptr, roll ? &save : nullptr, details).text;
  };
  // The row's limits of 10 and 125 per mille are shown as percentages, and its tier requirement of
  // 3 counts from one as T4.
  const std::string range = "<color=#707070><size=30>(1.0%-12.5%)</size></color>",
                    tier = "<color=#707070><size=30>T4</size></color>";
  // 73 percent of the way from 10 to 125 is 93.95, shown without its fraction as 93.
  EXPECT_EQ(line("Crit", 73, false), " +<color=#FFCD54>93‰</color> Crit");
  EXPECT_EQ(line("Crit", 73, true),
            "<color=#707070>" + tier + " <size=30>(73%)</size></color> +<color=#FFCD54>93‰</color> Crit" + range);
  EXPECT_EQ(line("Crit", {}, true), tier + " +" + range + " Crit");
  // Half of the maximum of 10 gives the 5%. The armour value stays empty because no unit is
  // passed.
  EXPECT_EQ(line("Spell", 50, false),
            " <color=#49BBFF>[Spell]</color><color=#FFCD54>3</color><color=#FFCD54>5%</color><color=#FFCD54></color>");
  // This row has a key but is not marked available, and that is enough for the notice.
  EXPECT_EQ(line("Old", {}, false), "<color=#B43D3D>Old no longer exists in Ability Data.</color>");
  // Besides the text the call returns the bracketed word paired with its affix family, the two
  // things needed to make the word clickable.
  EXPECT_THAT(AffixData::GetAffixDesc("Blow", nullptr, nullptr),
              FieldsAre(" <color=#C94600>[Blow]</color>", ElementsAre(testing::Pair("CrushingBlow", "[Blow]"))));
}

TEST_F(DataTexts, MissionLines) {
  const std::string progress = "<size=40><color=#FFCD54>2</color></size><size=25>/5</size>";
  // A data ID can select a more specific panel text while the title stays general. In the
  // arguments, {0} or {1} left as it stands means that the objective does not fill that place.
  const struct {
    std::string objective, dataID, titleTerm, panelTerm, arguments;
  } cases[] = {
      {"DefeatEnemy", "", "DefeatEnemies", "DefeatEnemies", progress + "|"},
      {"DefeatEnemy", "Rat", "DefeatEnemies", "DefeatSpecificEnemies", progress + "|Rat"},
      {"ReachArea", "Moor", "ReachArea", "ReachArea", "The Moor|{1}"},
      {"FindWaypoint", "Moor", "FindWaypoint", "FindWaypoint", "Moor|{1}"},
      {"CollectGold", "", "CollectGold", "CollectGold", progress + "|{1}"},
      {"ConsumeMagicFind", "", "ConsumeMagicFind", "ConsumeMagicFind", progress + "|{1}"},
      {"CollectShards", "", "CollectShards", "CollectShards", progress + "|{1}"},
      {"PurchaseTetrisItem", "", "PurchaseTetrisItem", "PurchaseTetrisItem", "{0}|{1}"},
      {"ReturnToHome", "", "ReturnToHome", "ReturnToHome", "{0}|{1}"},
      {"FindAnUnique", "", "FindUnique", "FindAnUnique", "{0}|{1}"},
      {"FindALegendary", "", "FindALegendary", "FindALegendary", "{0}|{1}"},
      {"DefeatBoss", "", "DefeatBoss", "DefeatBoss", "{0}|{1}"},
      {"DefeatBoss", "King", "DefeatBoss", "DefeatSpecificBoss", "King|{1}"},
  };
  engine::Json texts;
  // The area has a translated name but the waypoint case still expects the bare ID, so the two
  // objectives must fill their text differently.
  texts.Set("AreaName_Moor", "The Moor");
  for (const auto& test : cases) {
    // Each text is its own term, so the output reveals which term was looked up.
    texts.Set("DailyMissionTitle_" + test.titleTerm, test.titleTerm);
    texts.Set("MissionPanel_" + test.panelTerm, test.panelTerm + " {0}|{1}");
  }
  Texts(texts.Dump());
  MissionSaveData save;
  save.CurrentValue = 2;
  MissionData mission;
  mission.TargetValue = 5;
  // Asked before any objective is set, to cover the fallback.
  EXPECT_EQ(mission.GetMissionObjectiveText(), "Missing Translation");
  for (const auto& test : cases) {
    // One mission serves every case, so both fields are written each time and no data ID is
    // carried over.
    mission.MissionObjective = test.objective;
    mission.DataID = test.dataID;
    EXPECT_EQ(mission.GetMissionObjectiveText(), test.titleTerm);
    EXPECT_EQ(mission.GetMissionObjectiveDesc(save), test.panelTerm + " " + test.arguments);
  }
}

}  // namespace
}  // namespace grimvale
