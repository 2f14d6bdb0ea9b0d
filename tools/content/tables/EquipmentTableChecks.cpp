/*
 * Checks affix, equipment, rune and rune-word rows, and logs an error for a broken rule instead of
 * stopping. ForEachRow hands a row to the Check overload for its type, so a new table needs both
 * an overload and a place in the list at the end. The icon rule runs in a pass of its own because
 * it needs the scene's sprite library. The closing checks look at whole tables: IDs that must
 * exist, rune buttons, and drops for the first act. Tags tie the tables together, so an edit to an
 * affix can bring errors on equipment rows.
 */
#include "content/tables/TableCheck.h"
#include "engine/assets/Assets.h"
#include "engine/render/sprites/CellShape.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/RuneData.h"
#include "game/data/tables/RunewordData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/cards/PieceShape.h"
#include "game/equipment/runes/RuneView.h"

namespace grimvale {

namespace {

// Both pet IDs belong to the range, so it spans twelve rows. The messages below spell out the
// socket limit as "6" and "six" and must change along with kMaxSockets.
constexpr int kStarterWeaponID = 9, kFirstPetID = 600, kLastPetID = 611, kMaxSockets = 6;

bool Fits(const std::string& tags, const std::string& otherTags) {
  return EquipmentSaveData::HaveCrossReferenceTags(tags, otherTags);
}

// Rows that are unavailable, belong to a rune word or have no equipment tags are exempt from the
// blocking and tier rules below.
bool IsExplicit(const AffixData* row) { return row->Available && row->RunewordGroup.empty() && !row->EquipmentTags.empty(); }

// AbilityAndStat goes through both halves: the ability columns first, then the stat columns.
void CheckAffixEffect(const AffixData& row) {
  const auto isPieceOrOwner = [](std::string_view target) { return IsOneOf(target, {"Equipment", "EquipmentOwner"}); };
  Expect(row.GetAffixType() != AffixType::None, row, "AffixType", "an affix needs a type");
  if (IsOneOf(row.AffixType, {"Ability", "AbilityAndStat"})) {
    Expect(!row.AbilityKey.empty(), row, "AbilityKey", "name the ability");
    Expect(isPieceOrOwner(row.AddAbilityTarget), row, "AddAbilityTarget", "use Equipment or EquipmentOwner");
  }
  // A pure Ability row ends here, so its stat columns may stay empty.
  if (!IsOneOf(row.AffixType, {"Stat", "AbilityAndStat"})) return;
  Expect(!row.StatTag.empty(), row, "StatTag", "name the stat");
  Expect(isPieceOrOwner(row.StatModifierTarget), row, "StatModifierTarget", "use Equipment or EquipmentOwner");
  if (IsOneOf(row.StatTag, {"Vitality", "Strength", "Dexterity", "Intelligence", "Agility"})) {
    Expect(row.StatModifierTarget == "EquipmentOwner", row, "StatModifierTarget", "attributes count only on EquipmentOwner");
  }
  // These stats are the reverse of the attributes above: Strength on Equipment is an error, and so
  // is MinDamage on EquipmentOwner.
  if (IsOneOf(row.StatTag, {"WeaponDamage", "MinDamage", "MaxDamage", "UltimateDamage", "EquipmentDamage", "EliteDamage",
                            "MaxImpact", "CrushingBlow", "ExecutionThreshold"})) {
    Expect(row.StatModifierTarget == "Equipment", row, "StatModifierTarget", "this stat counts only on Equipment");
  }
  if (IsOneOf(row.StatTag, {"CriticalChance", "DodgeChance", "DivineProtection"}))
    Expect(row.Suffix == "‰", row, "Suffix", "this stat is in thousandths: use ‰");
}

void Check(const AffixData& row) {
  if (!row.Available) return;
  CheckAffixEffect(row);
  // Equal values pass, which allows an affix with a fixed value.
  Expect(row.MaxValue >= row.MinValue, row, "MaxValue", "it is below MinValue");
  for (const char* ending : {"_Name", "_Desc"})
    ExpectTerm(row, "AffixKey", AffixData::AffixTranslationCat + row.AffixKey + ending);
  if (IsOneOf(row.AffixKey, {"CrushingBlow", "MaxImpact"})) ExpectTerm(row, "AffixKey", "Affixes/" + row.AffixKey + "_Detail");
  // The description is built only to see whether it throws; the text itself is dropped.
  ExpectReadable(row, "AffixKey", [&] { AffixData::GetAffixDesc(row.Key, nullptr, nullptr); });

  for (const std::string_view blocked : ListEntries(row.BlockedKeys)) {
    const auto other = AffixData::GetEquipmentAffixDataByAffixKey(blocked);
    // Rows that are not explicit count as blocking back, so a family is judged by its explicit
    // rows alone.
    const auto blocksBack = [&](const AffixData* affix) {
      return !IsExplicit(affix) || ListHas(affix->BlockedKeys, row.AffixKey);
    };
    Expect(!other.empty(), row, "BlockedKeys", fmt::format("there is no family {}", blocked));
    // Blocking must be mutual: if A lists B, then each explicit row of B must list A. For an
    // unknown family all_of holds on the empty list, so only the error above appears.
    Expect(!IsExplicit(&row) || std::ranges::all_of(other, blocksBack), row, "BlockedKeys",
           fmt::format("{} must block this family too", blocked));
  }

  if (!IsExplicit(&row)) return;
  const auto family = AffixData::GetEquipmentAffixDataByAffixKey(row.AffixKey);
  // The emptiness test must come first, since front() on an empty family is undefined.
  Expect(!family.empty() && family.front()->RunewordGroup.empty(), row, "AffixKey",
         "a family's rune-word rows come after the others");
  // Only the family's first row goes on to the tiers, so a missing tier is reported once and not
  // again for each row of the family.
  if (family.empty() || family.front() != &row) return;
  // The highest tier is included: with a maximum of 3, the family needs rows for tiers 0, 1, 2 and
  // 3.
  for (int tier = 0; tier <= GameValue::MaxTetrisEquipmentTier; tier++) {
    const bool found =
        std::ranges::any_of(family, [&](const AffixData* affix) { return IsExplicit(affix) && affix->TierRequirement == tier; });
    Expect(found, row, "TierRequirement", fmt::format("its family has no row for tier {}", tier));
  }
}

void CheckEquipment(const EquipmentData& row) {
  Expect(!row.PrefabPath.empty(), row, "PrefabPath", "it cannot be worn without a template");
  Expect(!row.IconPath.empty(), row, "IconPath", "its card needs an icon");
  // Compares the entries that could be read with the entries written: two written and one read is
  // an error.
  Expect(row.GetAttributeScalings().size() == ListEntries(row.AttributeScaling).size(), row, "AttributeScaling",
         "write Target(Attribute,rate) entries");
  ExpectTerm(row, "Key", "Equipments/EquipmentName_" + row.Key);
}

// Unavailable pieces are exempt from all of these rules, unlike unique items.
void Check(const TetrisEquipmentData& row) {
  if (!row.Available) return;
  CheckEquipment(row);
  ExpectTerm(row, "Key", "Equipment/" + row.Key + "_Name");
  Expect(row.DropWeight > 0, row, "DropWeight", "it would never drop");
  Expect(row.MinRarity <= row.MaxRarity, row, "MaxRarity", "it is below MinRarity");
  Expect(row.GetEquipmentGroup() != EquipmentGroup::Weapon || row.EquipmentCooldown > 0, row, "EquipmentCooldown",
         "a weapon needs one");
  // The cells are parsed inside the callback, so a cell text that throws becomes an error on this
  // column and the remaining checks still run.
  ExpectReadable(row, "TertrisInfo", [&] {
    const std::vector<CooridnateData> cells = row.GetCoordinateDatas();
    // A repeated cell is found by counting: in (0,0), (0,-1), (0,-1) the last two each count 2, so
    // the test fails. Only y is limited; x may go either way.
    const bool downward =
        std::ranges::all_of(cells, [&](CooridnateData cell) { return cell.y <= 0 && std::ranges::count(cells, cell) == 1; });
    // The empty test guards front(), because all_of also holds for a list without cells.
    Expect(!cells.empty() && cells.front() == CooridnateData() && downward, row, "TertrisInfo",
           "start with (0,0), run down through negative y and repeat no cell");
  });
  if (row.ID == kStarterWeaponID) {
    const int needs = row.StrengthRequirement + row.DexterityRequirement + row.IntelligenceRequirement + row.AgilityRequirement;
    Expect(!row.IsUnique && row.MinRarity == 0 && needs == 0, row, "ID", "the starter weapon is common and requires nothing");
  }

  for (const std::string& family : row.GetImplicitKeys()) {
    // This takes every available row of the family, rune-word rows included, so each of them has
    // to share a tag with the piece.
    const auto rows = FilterRows<AffixData>([&](const AffixData& affix) { return affix.Available && affix.AffixKey == family; });
    const auto fits = [&](const AffixData* affix) { return Fits(row.EquipmentTags, affix->EquipmentTags); };
    Expect(!rows.empty(), row, "ImplicitAffixes", "there is no family " + family);
    Expect(std::ranges::all_of(rows, fits), row, "ImplicitAffixes",
           family + " shares no tag with it, so a fresh piece could not be worn");
  }
  // Six stats fill a piece, and a reroll needs one more.
  TetrisEquipmentSaveData bare;
  // The save data stands for a fresh piece of this row, so the count below comes from the game's
  // own selection of affixes and not from a copy of its rules.
  bare.id = row.ID;
  bare.SetNewEquipmentAffixes();
  const size_t stats = bare.GetApplicableExplicAffixes(0, row).size();
  Expect(stats >= 7, row, "EquipmentTags",
         fmt::format("only {} explicit affixes with different stats fit it; it needs 7", stats));
}

// A piece's icon is drawn at its native size over the piece's cells, so it must cover the piece's box.
void CheckIcon(const TetrisEquipmentData& row, SpriteLibrary& sprites) {
  // A missing sprite ends the check without an error here; only an icon that was found is
  // measured.
  const Sprite* icon = row.Available && !row.IconPath.empty() ? sprites.Find(EquipmentData::IconFolder + row.IconPath) : nullptr;
  if (!icon) return;
  const Int2 box = PieceShape(&row).Box();
  // The match is exact in both directions: a box of 2 by 3 cells needs an icon 2 cell sizes wide
  // and 3 high, and a larger one fails too.
  Expect(icon->Size() == Vec2(box) * CellShape::kCellSize, row, "IconPath",
         fmt::format("its icon needs a \"shape\" of {} by {} cells, like the piece's", box.x, box.y));
}

void Check(const UniqueEquipmentData& row) {
  // A random reward can pick any row, available or not.
  CheckEquipment(row);
  const EquipmentGroup group = row.GetEquipmentGroup();
  Expect(group != EquipmentGroup::None && group != EquipmentGroup::Rings, row, "EquipmentGroup", "there is no slot for it");
  // Equal limits pass and give a fixed number of sockets; a MaxSocket of 7 fails.
  Expect(row.MinSocket <= row.MaxSocket && row.MaxSocket <= kMaxSockets, row, "MaxSocket", "keep it between MinSocket and 6");
  // If several rows share an ID, only the one that the lookup returns is held to this. The hero is
  // named by the same number, so ID 3 needs the SpecificHero "3".
  if (FindRow<UniqueEquipmentData>(row.ID) == &row && row.ID >= 0 && row.ID <= 4) {
    Expect(group == EquipmentGroup::Weapon && row.SpecificHero == std::to_string(row.ID), row, "SpecificHero",
           "IDs 0 to 4 are the heroes' own weapons");
  }
  if (group == EquipmentGroup::Pets) ExpectTerm(row, "Key", "Equipments/PetDesc_" + row.Key);
  // Written as an implication: ID 605 needs the second icon, while 599 and 612 pass without it.
  Expect(row.ID < kFirstPetID || row.ID > kLastPetID || !row.AlternativeIconPath.empty(), row, "AlternativeIconPath",
         "a monthly pet needs one");
  for (const AffixData* affix : row.GetImplicitAffixes()) {
    Expect(Fits(row.EquipmentTags, affix->EquipmentTags), row, "ImplicitAffixes",
           affix->Key + " shares no tag with it, so a fresh item could not be worn");
  }
}

void Check(const RuneData& row) {
  // The bounds are tested before the index is used. With IDs 0, 1, 3 the last row fails, because 3
  // lies outside a table of three rows; a duplicate fails because its position holds another row.
  Expect(row.ID >= 0 && row.ID < std::ssize(AllRows<RuneData>()) && AllRows<RuneData>()[row.ID] == &row, row, "ID",
         "runes count up from 0, in order");
  Expect(row.IconPath == std::to_string(row.ID), row, "IconPath", "reward cards load the rune's ID");
}

void Check(const RunewordData& row) {
  const size_t runes = ListEntries(row.Runewords).size();
  Expect(runes >= 1 && runes <= kMaxSockets, row, "Runewords", "list one to six runes");
  // Collects the items that the rune word can go into, whether or not they can drop.
  const auto items =
      FilterRows<UniqueEquipmentData>([&](const EquipmentData& item) { return Fits(item.EquipmentTags, row.EquipmentTags); });
  Expect(!items.empty(), row, "EquipmentTags", "no unique item can take it");
  Expect(!row.GetRunewordAffixes().empty(), row, "Key", "no affix has it as RunewordGroup");
  for (const AffixData* affix : row.GetRunewordAffixes()) {
    const auto fits = [&](const EquipmentData* item) { return Fits(item->EquipmentTags, affix->EquipmentTags); };
    // Adding the rune word's affixes must not break the tag match, so each affix is tested against
    // each of those items. The error names the affix row, since the tags to correct are there.
    Expect(std::ranges::all_of(items, fits), *affix, "EquipmentTags", "an item that takes its rune word could no longer be worn");
  }
}

}  // namespace

CONTENT_CHECK(EquipmentTables) {
  // The generic lambda lets overload resolution pick the Check for each row type.
  ForEachRow<AffixData, TetrisEquipmentData, UniqueEquipmentData, RuneData, RunewordData>([](const auto& row) { Check(row); });
  ForEachRow<TetrisEquipmentData>(
      [&](const TetrisEquipmentData& row) { CheckIcon(row, scene.GetAssets().Shared<SpriteLibrary>()); });
  RequireIDs<RuneData>(0, 15);
  // The merge screen binds its rune buttons to the rows in table order, so a rune without a button cannot be made or seen.
  if (const GameObject* ladder = scene.GetAssets().FindTemplate("RuneMergeView")) {
    // Inactive buttons count too, so a button that the template keeps switched off is not reported
    // as missing.
    const size_t buttons = ladder->GetComponentsInChildren<RuneView>(Inactive::Include).size();
    if (buttons != AllRows<RuneData>().size()) {
      LogError("RuneMergeView has {} rune buttons for {} rows of RuneData: list one RuneButton in runeViews for each", buttons,
               AllRows<RuneData>().size());
    }
  }
  RequireIDs<TetrisEquipmentData>(kStarterWeaponID, kStarterWeaponID);
  RequireIDs<UniqueEquipmentData>(0, 4);
  RequireIDs<UniqueEquipmentData>(kFirstPetID, kLastPetID);
  Require(UniqueEquipmentData::GetAvaialbeUniqueEquipmentDatas(), "UniqueEquipmentData", "a row that can drop");
  // UniqueRarity itself is part of the loop, so each rarity needs at least one piece with no act
  // or tier requirement.
  for (int rarity = 0; rarity <= GameValue::UniqueRarity; rarity++) {
    const auto firstDrops = FilterRows<TetrisEquipmentData>([&](const TetrisEquipmentData& row) {
      // A unique piece counts for UniqueRarity alone, whatever its limits say. Another piece with
      // limits 1 and 3 counts for 1, 2 and 3, as far as these lie below UniqueRarity.
      const bool ofRarity = row.IsUnique ? rarity == GameValue::UniqueRarity
                                         : rarity < GameValue::UniqueRarity && row.MinRarity <= rarity && rarity <= row.MaxRarity;
      return ofRarity && row.Available && row.RequiredAct == 0 && row.RequiredTier == 0;
    });
    Require(!firstDrops.empty(), "TetrisEquipmentData", fmt::format("a piece of rarity {} for the first act", rarity));
  }
}

}  // namespace grimvale
