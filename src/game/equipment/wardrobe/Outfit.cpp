/*
 * Copies the selected hero's stat points, grid pieces and unique items into a stored preset,
 * compares the two, and dresses a hero from a preset again. Dressing runs in a fixed order: the
 * hero is selected, then points, pieces and uniques are restored one after the other, old ones off
 * before new ones on. Points and uniques come from the preset itself, but the pieces come from the
 * caller, who has already decided which of them fit.
 */
#include "game/equipment/wardrobe/Outfit.h"

#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/saves/WardrobeSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/UpgradeData.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

std::shared_ptr<HeroSaveData> SelectedHero() {
  return HeroSaveData::GetHeroSaveData(PlayerSaveData::GetPlayerSaveData()->SelectedHero);
}

// Replaces the points outright. The key is taken from the upgrade row, not from the preset, and an
// entry whose ID has no row is dropped: three saved entries with one unknown ID leave two stats.
void RestorePoints(HeroSaveData& hero, const WardrobeSaveData& preset) {
  hero.StatSaves.clear();
  for (const WardrobeAttributesSaveData& points : preset.CachedAttributeSaveDatas) {
    if (const UpgradeData* row = FindRow<UpgradeData>(points.ID)) hero.StatSaves.push_back({row->Key, row->ID, points.Level});
  }
  hero.Store();
}

void RestorePieces(HeroSaveData& hero, const std::vector<Outfit::PlacedPiece>& pieces) {
  // The hero's own pieces come off first, so that their cells are free before the new ones are
  // laid down.
  for (const auto& piece : hero.GetEquippedTetrisEquipments()) piece->SetToUnEquip(hero.ID);
  for (const auto& [piece, anchor] : pieces) {
    if (const int wearer = piece->GetEquippedHeroID(); wearer >= 0 && !piece->IsBroken()) piece->SetToUnEquip(wearer);
    piece->EquipToGrid(anchor.x, anchor.y, hero.ID);
  }
}

void RestoreUniques(HeroSaveData& hero, const WardrobeSaveData& preset) {
  for (const auto& item : hero.GetEquippedUniques()) item->SetToUnEquip(hero.ID, false);
  for (const WardrobeUniqueEquipmentSaveData& entry : preset.GetEquippedUniques()) {
    const auto item = SaveHandler::Instance()->GetWithKey<UniqueEquipmentSaveData>(entry.Key);
    // The search covers every hero's save, so a unique that someone else wears leaves him before
    // this hero gets it.
    for (const auto& other : SaveHandler::Instance()->GetAll<HeroSaveData>()) {
      if (std::ranges::count(other->EquippedUniqueKeys, entry.Key) > 0) other->UnEquipUnique(*item);
    }
    hero.EquipUnique(*item);
    // Written after EquipUnique, so that the preset's position is the one that gets stored.
    item->equipmentPosition = entry.EquippedPosition;
    item->Store();
  }
}

}  // namespace

void Outfit::Keep(int index) {
  const auto hero = SelectedHero();
  const auto preset = WardrobeSaveData::Make(index);
  preset->SelectedHero = hero->ID;
  for (const HeroStatSaveData& stat : hero->StatSaves)
    preset->CachedAttributeSaveDatas.push_back({stat.Key, stat.ID, stat.Level});
  for (const auto& piece : hero->GetEquippedTetrisEquipments())
    preset->CachedTetrisEquipmentSaveDatas.push_back({piece->KEY, piece->cooridnateData});
  for (const auto& item : hero->GetEquippedUniques())
    preset->CachedUniqueEquipmentSaveDatas.push_back({item->KEY, item->equipmentPosition});
  preset->Store();
}

bool Outfit::CurrentMatchesWardrobe(const WardrobeSaveData& preset) {
  const auto hero = SelectedHero();
  const auto hasPoints = [&](const WardrobeAttributesSaveData& points) {
    const HeroStatSaveData* stat = hero->GetHeroStat(points.Key);
    return stat && stat->Level == points.Level;
  };
  const auto isSame = [](const auto& worn, const auto& entry) { return worn->KEY == entry.Key; };
  // The hero is checked first. The equal calls also fail when the lengths differ, so one item more
  // or less counts as a mismatch.
  return hero->ID == preset.SelectedHero && std::ranges::all_of(preset.CachedAttributeSaveDatas, hasPoints) &&
         std::ranges::equal(hero->GetEquippedTetrisEquipments(), preset.GetEquippedTetrisEquipments(), isSame) &&
         std::ranges::equal(hero->GetEquippedUniques(), preset.GetEquippedUniques(), isSame);
}

void Outfit::PutOn(const WardrobeSaveData& preset, const std::vector<PlacedPiece>& pieces) {
  const auto hero = HeroSaveData::GetHeroSaveData(preset.SelectedHero);
  // Must be worked out before ChangeHero, because SelectedHero reads the selection that ChangeHero
  // replaces. The preset's hero must have a save, as it is dereferenced below.
  const bool isAnother = hero != SelectedHero();
  PlayerSaveData::GetPlayerSaveData()->ChangeHero(hero->ID);
  RestorePoints(*hero, preset);
  RestorePieces(*hero, pieces);
  RestoreUniques(*hero, preset);
  // Raised last, so that listeners find the new hero fully dressed.
  if (isAnother) LevelManager::OnHeroChanged.Raise();
}

}  // namespace grimvale
