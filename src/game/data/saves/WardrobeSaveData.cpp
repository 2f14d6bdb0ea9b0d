/*
 * Describes saved outfits and reads back the equipment in them. An outfit keeps keys and places
 * rather than the items themselves, so an item may have left the store since the outfit was saved.
 * Both getters therefore look up each key and return just the entries whose item is still there.
 */
#include "game/data/saves/WardrobeSaveData.h"

#include "engine/scene/Schema.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

namespace {

// Takes the entries by value, so the filter works on a copy and the outfit keeps its full list. Of
// three entries whose second item is gone, the first and third come back in that order. Record has
// to be named by the caller, as it picks the kind of item to look up; Entry is deduced.
template <class Record, class Entry>
std::vector<Entry> StillOwned(std::vector<Entry> entries) {
  std::erase_if(entries, [](const Entry& entry) { return !SaveHandler::Instance()->GetWithKey<Record>(entry.Key); });
  return entries;
}

}  // namespace

void WardrobeAttributesSaveData::Describe(Schema<WardrobeAttributesSaveData>& schema) {
  schema.Field("Key", &WardrobeAttributesSaveData::Key);
  schema.Field("ID", &WardrobeAttributesSaveData::ID);
  schema.Field("Level", &WardrobeAttributesSaveData::Level);
}

void WardrobeTetrisEquipmentSaveData::Describe(Schema<WardrobeTetrisEquipmentSaveData>& schema) {
  schema.Field("Key", &WardrobeTetrisEquipmentSaveData::Key);
  schema.Field("CooridnateData", &WardrobeTetrisEquipmentSaveData::CooridnateData);
}

void WardrobeUniqueEquipmentSaveData::Describe(Schema<WardrobeUniqueEquipmentSaveData>& schema) {
  schema.Field("Key", &WardrobeUniqueEquipmentSaveData::Key);
  schema.Field("EquippedPosition", &WardrobeUniqueEquipmentSaveData::EquippedPosition);
}

void WardrobeSaveData::Describe(Schema<WardrobeSaveData>& schema) {
  schema.Field("ID", &WardrobeSaveData::ID);
  schema.Field("SelectedHero", &WardrobeSaveData::SelectedHero);
  schema.Field("CachedAttributeSaveDatas", &WardrobeSaveData::CachedAttributeSaveDatas);
  schema.Field("CachedTetrisEquipmentSaveDatas", &WardrobeSaveData::CachedTetrisEquipmentSaveDatas);
  schema.Field("CachedUniqueEquipmentSaveDatas", &WardrobeSaveData::CachedUniqueEquipmentSaveDatas);
}

std::vector<WardrobeTetrisEquipmentSaveData> WardrobeSaveData::GetEquippedTetrisEquipments() const {
  return StillOwned<TetrisEquipmentSaveData>(CachedTetrisEquipmentSaveDatas);
}

std::vector<WardrobeUniqueEquipmentSaveData> WardrobeSaveData::GetEquippedUniques() const {
  return StillOwned<UniqueEquipmentSaveData>(CachedUniqueEquipmentSaveDatas);
}

}  // namespace grimvale
