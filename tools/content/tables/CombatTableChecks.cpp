/*
 * Checks the rows of the combat tables against what the game does with them: divisors above zero,
 * texts and templates that must exist, and cells that must parse. Each row type has its own
 * overload of Check, and the content check at the end runs them all over their tables. It then
 * asks for the rows that must be there, which checks of single rows cannot notice.
 */
#include "content/tables/TableCheck.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/GameObject.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/EliteData.h"
#include "game/data/tables/HeroData.h"
#include "game/data/tables/SkillData.h"
#include "game/data/text/GameDataValue.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/Stage.h"

namespace grimvale {

namespace {

constexpr int kDummyID = 1000;

void Check(const CharacterData& row) {
  Expect(row.Health > 0, row, "Health", "it is a divisor: keep it above 0");
  Expect(row.MovementSpeed > 0, row, "MovementSpeed", "it is a divisor: keep it above 0");
  Expect(IsOneOf(row.TargetTag, {"Hero", "Enemy"}), row, "TargetTag", "use Hero or Enemy");
  // Each entry of the list is judged by itself, so one wrong tag is reported even between right
  // ones.
  for (const std::string_view tag : ListEntries(row.AttackTargets))
    Expect(IsOneOf(tag, {"Hero", "Enemy"}), row, "AttackTargets", "use Hero or Enemy");
  // The dummy is the exception to the rule below: its BioMass has to be exactly 0, where that of
  // any other enemy must be above 0.
  if (row.ID == kDummyID) {
    Expect(row.BioMass == 0 && !row.CanTurnElite, row, "BioMass", "the dummy weighs nothing and never turns elite");
  } else if (row.TargetTag == "Enemy") {
    Expect(row.BioMass > 0, row, "BioMass", "an enemy needs some, or it spawns without end");
  }
  if (row.Unique) ExpectTerm(row, "Unique", "Character/" + row.Key);
}

void Check(const HeroData& row) {
  // A hero and his character share an ID, so this finds the other half of the same hero.
  const CharacterData* character = FindRow<CharacterData>(row.ID);
  Expect(character && character->TargetTag == "Hero", row, "ID", "CharacterData has no hero with this ID");
  Require(character && !character->PrefabPath.empty(), "CharacterData", "the template of " + row.Key);
  for (const std::string attribute : {"Vitality", "Strength", "Dexterity", "Intelligence", "Agility"}) {
    ExpectReadable(row, attribute, [&] {
      const std::string cell = HeroData::GetAttributeScalingString(attribute, row.ID);
      // Entries that can be parsed are counted against entries that were written. If only one of
      // two parses, 1 differs from 2 and the cell is reported.
      const size_t gains = HeroData::ExtratAttributeEntryToData(cell).size();
      Expect(gains == Split(cell, ';').size(), row, attribute, "write Tag(value,CalculationType[,divisor]) entries");
      const std::string description = StringExtension::TranslateOr("UpgradeView_" + attribute + "_Desc");
      // Fills the description with one empty text per entry and looks for arguments left over. A
      // description with three arguments and a cell with two entries leaves one, which is too few;
      // more entries than arguments are accepted.
      const bool tooFew =
          StringExtension::HasFormatArguments(StringExtension::Format(description, std::vector<std::string>(gains)));
      Expect(!tooFew, row, attribute, "the attribute's description has more arguments than this cell has entries");
    });
  }
}

/// Whether the effect, or something below it, plays a sound as it shows.
bool IsHeard(const GameObject& effect) {
  // Inactive children count too, so a sound on a part that is switched on later is also found.
  const auto sources = effect.GetComponentsInChildren<SoundSource>(Inactive::Include);
  return std::ranges::any_of(sources, [](const SoundSource* source) { return source->sound && source->playOnEnable; });
}

void Check(const AttackData& row) {
  Require(!row.HitFXPrefab.empty(), "AttackData", "the HitFXPrefab of " + row.Key);
  const GameObject* effect = Stage::GetAssets().FindTemplate(row.HitFXPrefab);
  // An effect that does not exist passes here, since the rule for HitFXPrefab in TableCells
  // reports it.
  Expect(!effect || IsHeard(*effect), row, "HitFXPrefab", "every hit is heard: name an effect with a sound");
  // A maximum of 0 is allowed beside any minimum: 10 and 0 pass, while 10 and 5 do not.
  Expect(row.MaxDamage == 0 || row.MaxDamage >= row.MinDamage, row, "MaxDamage", "it is below MinDamage");
  Expect(row.Key != "SpikeFloorDamage" || !row.CanProcSkills, row, "CanProcSkills", "spikes have no attacker");
}

void Check(const AbilityData& row) {
  // Blank cells and whole numbers need no parsing, so only other values are tried as expressions.
  const bool literal = IsBlank(row.Value) || ParseInt(row.Value);
  if (!literal) ExpectReadable(row, "Value", [&] { GameDataValue::ParseInput(row.Value); });
  Expect(!row.Value.starts_with("{CombatUnit") || !IsOneOf(row.AbilityTarget, {"Attacker", "Defender"}), row, "Value",
         "a stat is read before there is an attacker or a defender");
  const std::vector<std::string> duration = Split(row.Duration, ';');
  // "3000" and "3000;MovementSpeed" pass; "abc" fails as no number, and three parts fail by their
  // count. The second part is not looked up here.
  Expect(row.Duration.empty() || (duration.size() <= 2 && ParseInt(duration[0])), row, "Duration",
         "write milliseconds, or milliseconds;StatTag");
  Expect(row.MaxStack != 0 || !IsOneOf(row.AbilityFunction, {"SetStatModifier", "Revive"}), row, "MaxStack",
         "the value is multiplied by the stack, so this must not be 0");
  // TableCells accepts any member of Trigger in this column, but only these can end an ability.
  Expect(IsOneOf(row.EndTrigger, {"", "None", "OnDoAbility", "OnDurationExpired", "OnConditionFail", "OnStartMoving"}), row,
         "EndTrigger", "this trigger ends nothing");
  Expect(!IsOneOf(row.Trigger, {"OnDoAbility", "OnDoAttack", "OnAbilityGiven", "OnGivenAbilityRemoved", "OnDestroy",
                                "OnDurationExpired", "OnConditionFail"}),
         row, "Trigger", "this trigger starts nothing");
  if (row.AbilityFunction == "SetAnimSpeed") {
    Expect(row.AbilityTarget == "AbilityReceiver", row, "AbilityTarget", "SetAnimSpeed must target AbilityReceiver");
    Expect(row.EndFunction == "RemoveAnimationSpeedModifier", row, "EndFunction",
           "SetAnimSpeed must end with RemoveAnimationSpeedModifier");
  }
  // Each of these abilities follows the stat named beside it. If it changed that stat as well,
  // every change would call for another.
  const bool recurses = (row.Key == "FeatherPacker" && IsOneOf(row.StatTag, {"MaxEquipLoad", "EquipLoad"})) ||
                        (row.Key == "Simplicity" && row.StatTag == "Mana") ||
                        (row.Key == "Adrenaline" && row.StatTag == "Health");
  Expect(!recurses, row, "StatTag", "the ability follows this stat, so it cannot change it too");
}

void Check(const SkillData& row) {
  Expect(row.Key != "HellHound_FireChain" || !row.PrefabPath.empty(), row, "PrefabPath", "the hound loads its chain from here");
  // A skill without an icon is an enemy's, which the player never reads about.
  if (row.IconPath.empty()) return;
  ExpectTerm(row, "Key", "Skills/" + row.Key + "_Name");
  ExpectTerm(row, "Key", "Skills/" + row.Key + "_Desc");
  // Expands the whole description, so that a value in it that cannot be read is found here and not
  // on the player's screen.
  ExpectReadable(row, "Key", [&] {
    GameDataValue::GetFullTranslatedGameDataValue(StringExtension::TranslateOr("Skills/" + row.Key + "_Desc"), nullptr, nullptr);
  });
}

void Check(const EliteData& row) {
  // The template's name is built from the key: a row "Fast" needs "EliteModifier_Fast".
  Expect(HasTemplate("EliteModifier_" + row.Key), row, "Key", "there is no template EliteModifier_" + row.Key);
}

}  // namespace

CONTENT_CHECK(CombatTables) {
  // The overload is chosen by the type of the row, so a table added to this list needs a Check of
  // its own above.
  ForEachRow<CharacterData, HeroData, AttackData, AbilityData, SkillData, EliteData>([](const auto& row) { Check(row); });
  RequireIDs<HeroData>(0, PlayerSaveData::LastHero);
  // The same number at both ends asks for this single row.
  RequireIDs<CharacterData>(kDummyID, kDummyID);
  RequireKeys<CharacterData>({"Eyeball", "AbyssMech"});
  // The rule for this key in Check runs only on rows that exist, so a missing row would go
  // unnoticed without this line.
  RequireKeys<AttackData>({"SpikeFloorDamage"});
  RequireKeys<AbilityData>({"Invincible", "DeathDefianceUsed", "WerebearBoost", "DuelistBoost"});
  RequireKeys<SkillData>({"HellHound_FireChain"});
  Require(!AllRows<EliteData>().empty(), "EliteData", "a row");
}

}  // namespace grimvale
