/*
 * Handles drops that carry a table row or its id instead of a currency. Bind has to come before
 * Initialize, which takes the icon from the bound data, and Collect later grants the item from the
 * same data. Equipment and uniques test their bag twice, in PickUpCheck and again in Collect.
 */
#include "game/progression/drops/DropItemEquipment.h"

#include "engine/audio/Audio.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/cards/EquipmentColorManager.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/progression/drops/DropItemLabel.h"
#include "game/progression/items/ItemSystem.h"

namespace grimvale {
namespace {

constexpr int kUniqueItemRarity = 4;

// Runs after the base Initialize, which would otherwise overwrite this icon and colour with the
// ones from the schema.
void Dress(DropItemLabel* label, const Sprite* icon, int rarity) {
  if (!label) return;
  label->SetIconSprite(icon);
  label->SetTextColor(EquipmentColorManager::GetLabelColor(rarity));
}

}  // namespace

REGISTER_CLASS(DropItem_Equipment);
REGISTER_CLASS(DropItem_Unique);
REGISTER_CLASS(DropItem_Rune);

void DropItem_Equipment::Describe(Schema<DropItem_Equipment>& schema) {
  schema.Extends<DropItem>();
  schema.Field("legendaryBeam", &DropItem_Equipment::legendaryBeam);
  schema.Field("legendarySFX", &DropItem_Equipment::legendarySFX);
  schema.Field("normalItemSFX", &DropItem_Equipment::normalItemSFX);
}

void DropItem_Equipment::Bind(int newId, int newTier, int newRarity) {
  id = newId;
  tier = newTier;
  rarity = newRarity;
  // The beam and the sound start at binding, thus as the piece appears and before it has a label.
  const bool legendary = rarity == GameValue::UniqueRarity;
  if (legendary) legendaryBeam->Play();
  GetScene().Get<Audio>().Play(legendary ? legendarySFX : normalItemSFX);
}

void DropItem_Equipment::Initialize(const std::string& prefix, int amn) {
  DropItem::Initialize(prefix, amn);
  const TetrisEquipmentData* row = FindRow<TetrisEquipmentData>(id);
  // An id without a row gives a null icon, which hides the icon but keeps the text.
  Dress(cloneDropItemLabel, row ? row->GetIcon() : nullptr, rarity);
}

bool DropItem_Equipment::PickUpCheck() { return !InventoryControllerBase::TetrisInventoryIsFull(); }

// The bag may have filled up during the flight. A refusal leaves flyToHero set, so Update keeps
// following the hero and comes back here until there is room.
void DropItem_Equipment::Collect() {
  // It asks again every frame, and only the first refusal shows the hint.
  if ((refused = InventoryControllerBase::TetrisInventoryIsFull(!refused))) return;
  DropItem::Collect();
  ItemSystem::GetNewEquipment(id, tier, rarity, 1, true, false);
  OnEquipmentPickUp.Raise(id);
}

// Only the address of the row is kept, so the row must outlive the drop.
void DropItem_Unique::Bind(const UniqueEquipmentData& uniqueEquipmentData, int rollSlots) {
  row = &uniqueEquipmentData;
  rolledRuneSlots = rollSlots;
}

void DropItem_Unique::Initialize(const std::string& prefix, int amn) {
  DropItem::Initialize(prefix, amn);
  Dress(cloneDropItemLabel, row->GetIcon(), kUniqueItemRarity);
}

bool DropItem_Unique::PickUpCheck() { return !InventoryControllerBase::UniqueInventoryIsFull(); }

void DropItem_Unique::Collect() {
  // The first refusal passes true and sets refused, so later frames pass false. Once there is
  // room, refused turns false and the collection goes on.
  if ((refused = InventoryControllerBase::UniqueInventoryIsFull(!refused))) return;
  DropItem::Collect();
  ItemSystem::GetNewUniqueEquipment(row->ID, rolledRuneSlots, true, true);
  OnUniquePickUp.Raise(1);
}

// runeData is read here only if there is a label, but Collect needs it in either case.
void DropItem_Rune::Initialize(const std::string& prefix, int amn) {
  DropItem::Initialize(prefix, amn);
  amount = amn;
  if (cloneDropItemLabel) cloneDropItemLabel->SetIconSprite(runeData->GetIcon());
}

void DropItem_Rune::Collect() {
  DropItem::Collect();
  ItemSystem::GetRune(runeData->ID);
}

}  // namespace grimvale
