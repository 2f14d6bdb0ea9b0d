/*
 * Gives the player items, runes, currency or experience from one line of words. The first word
 * picks the kind, and one that is none of the four keywords is read as a currency name. RowID and
 * Member turn words into table ids and enum values, and throw DriveError for an unknown one. One
 * frame runs after the gift.
 */
#include "drive/Command.h"
#include "engine/core/Strings.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/progression/items/ItemSystem.h"

namespace grimvale {
namespace {

/// The id of the row that the next word names, by id or by key.
template <class Row>
int RowID(Words& words) {
  const std::string word = words.Text();
  const std::optional<int> id = ParseInt(word);
  // A word that parses as a number is looked up by id alone, so "12" means the row with id 12, not
  // one whose key is "12".
  const Row* row = id ? FindRow<Row>(*id) : FindRow<Row>(word);
  if (!row) throw DriveError("there is no row " + word);
  return row->ID;
}

template <class Enum>
Enum Member(Words& words) {
  const std::string word = words.Text();
  if (const auto member = ParseEnum<Enum>(word)) return *member;
  throw DriveError("unknown name " + word);
}

// The number is read only after its name was taken, so an option left out yields the fallback and
// leaves the next words alone.
int Option(Words& words, std::string_view name, int otherwise) { return words.Take(name) ? words.Integer() : otherwise; }
int SelectedHero() { return PlayerSaveData::GetPlayerSaveData()->SelectedHero; }

void GivePiece(Words& words) {
  const int id = RowID<TetrisEquipmentData>(words);
  // Declarators are evaluated from left to right, so the words are read as tier, rarity, count;
  // keep this order in step with the usage text.
  const int tier = Option(words, "tier", 0), rarity = Option(words, "rarity", 0), count = Option(words, "count", 1);
  std::shared_ptr<TetrisEquipmentSaveData> piece;
  // Only the last piece is kept in the variable: with "count 3", three are made, and the affix and
  // the grid place go to the third. A count of zero or less leaves it null, which the next check
  // reports.
  for (int i = 0; i < count; i++) piece = ItemSystem::GetNewEquipment(id, tier, rarity, 1, true, true);
  if (!piece) throw DriveError("no piece was made");
  if (words.Take("affix")) {
    const std::string key = words.Text();
    if (!FindRow<AffixData>(key)) throw DriveError("there is no affix " + key);
    piece->SavedAffixes.push_back(AffixSave::Roll(key, AffixSaveType::Explicit));
  }
  if (!words.Take("at")) return;
  const int x = words.Integer(), y = words.Integer();
  // The piece takes its place on the grid before the event is raised, so listeners find it already
  // there.
  piece->EquipToGrid(x, y, SelectedHero());
  InventoryController_Tetris::OnEquipmentCollectionChanged.Raise();
}

void GiveUnique(Words& words) {
  const int id = RowID<UniqueEquipmentData>(words);
  const auto item = ItemSystem::GetNewUniqueEquipment(id, Option(words, "sockets", 0), true, true);
  if (words.Take("on")) item->SetToEquip(Member<EquipmentPosition>(words), SelectedHero());
}

}  // namespace

DRIVE_COMMAND(
    give,
    "CURRENCY N, or: piece ROW [tier N] [rarity N] [count N] [affix KEY] [at X Y], or: unique ROW [sockets N] [on SLOT], or: "
    "rune ROW [count N], or: experience N, to the chosen hero, who gains at most one level by it; a ROW is an id or a key, and "
    "\"at\" and \"on\" put it on") {
  if (words.Take("piece")) {
    GivePiece(words);
  } else if (words.Take("unique")) {
    GiveUnique(words);
  } else if (words.Take("experience")) {
    HeroSaveData::Selected()->ChangeExperience(words.Integer());
  } else if (words.Take("rune")) {
    const int id = RowID<RuneData>(words);
    RuneSaveData::GetOrCreateRuneSaveData(id)->ChangeAmount(Option(words, "count", 1));
  } else {
    // The currency is read in a statement before the amount, which keeps the words in the order
    // CURRENCY N.
    const auto wallet = CurrencySaveData::GetCurrencySave(Member<CurrencyType>(words));
    wallet->ChangeAmount(words.Integer());
  }
  driver.Frames(1);
}

}  // namespace grimvale
