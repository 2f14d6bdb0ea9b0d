/*
 * Turns saved equipment and attribute points into worn objects and stat modifiers.
 * RefreshEquipments and RefreshUniques each strip what the last pass made, filter the saves, then
 * spawn and equip the rest through SpawnActor. RefreshStats works the same way on
 * upgradeModifiers: old ones are removed before new ones are created. Since equipment can grant
 * attributes, RefreshEquipments ends by recomputing the stats. RefreshStats and RefreshUniques
 * carry the health over as a ratio, because the maximum may change on the way.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/characters/heroes/HeroBase.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/HeroData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/data/tables/UpgradeData.h"
#include "game/equipment/worn/uniques/UniqueEquipment.h"
#include "game/equipment/worn/weapons/Weapon.h"

namespace grimvale {
namespace {

int SelectedHero() {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  return player ? player->SelectedHero : 0;
}

// Finds the row's template, clones it and initializes the clone, so callers can equip it at once.
// A missing template, or one without the wanted component, is logged and gives null.
template <class Kind>
Kind* SpawnActor(Scene& scene, const EquipmentData& data) {
  const GameObject* prefab = scene.GetAssets().FindTemplate(data.PrefabPath);
  const Kind* original = prefab ? prefab->GetComponent<Kind>() : nullptr;
  if (!original) {
    LogError("No equipment template at \"{}\"", data.PrefabPath);
    return nullptr;
  }
  Kind& actor = scene.Instantiate(*original);
  actor.Initialize(0);
  return &actor;
}

template <class Kind>
void UnEquipAll(std::vector<Ref<Kind>>& worn) {
  // The list is emptied before the first UnEquip, so anything that call sets off sees nothing
  // worn. A reference whose object is gone is skipped.
  for (Kind* item : std::exchange(worn, {})) {
    if (item) item->UnEquip();
  }
}

}  // namespace

void HeroBase::InvokeRefreshStats() {
  if (const auto record = HeroSaveData::GetHeroSaveData(SelectedHero())) RefreshStats(record->StatSaves);
}

void HeroBase::RefreshStats(const std::vector<HeroStatSaveData>& statSaves) {
  // Read before the modifiers go, since removing them can change MaxHealth. A hero at 50 of 100
  // whose maximum becomes 160 ends with 80.
  const float healthRatio = GetHealthRemainRatio();
  for (const auto& modifier : std::exchange(upgradeModifiers, {})) modifier->RemoveFromCombatUnit();

  for (const HeroStatSaveData& spent : statSaves) {
    // Without an upgrade row that has a StatTag, the level itself counts as the points.
    int points = spent.Level;
    if (const auto* upgrade = FindRow<UpgradeData>(spent.ID); upgrade && !upgrade->StatTag.empty()) {
      const Symbol tag(upgrade->StatTag);
      const int value = upgrade->GetPrimaryValuePerLevel(spent.Level);
      // Final is read before this attribute's own modifier exists and after the old ones were
      // removed, so it holds what other sources give and the value is added by hand. A value of 5
      // with 3 from equipment passes 8 points to GainFromAttribute.
      points = value + Final(tag);
      const CalculationType type = GameValue::GetCalculationType(upgrade->CalculationType);
      if (value != 0) upgradeModifiers.push_back(StatModifier::CreateOn(*combatUnit, tag, value, type));
    }
    GainFromAttribute(spent.Key, points);
  }
  // Equipment can give an attribute on which he never spent a point.
  for (const UpgradeData* upgrade : AllRows<UpgradeData>()) {
    // Attributes in statSaves already had their gains in the loop above, equipment included;
    // without this test they would gain twice.
    if (upgrade->StatTag.empty() || std::ranges::count(statSaves, upgrade->ID, &HeroStatSaveData::ID) > 0) continue;
    if (const int points = Final(Symbol(upgrade->StatTag)); points != 0) GainFromAttribute(upgrade->Key, points);
  }
  SetHealthToRatio(healthRatio);
}

void HeroBase::GainFromAttribute(std::string_view attribute, int points) {
  const std::string gains = HeroData::GetAttributeScalingString(attribute, GetCharacterData()->ID);
  for (const AttributeGain& gain : ParseAttributeGains(gains, points)) {
    // Kept in the same list as the attribute modifiers, so the next RefreshStats removes the gains
    // too.
    upgradeModifiers.push_back(StatModifier::CreateOn(*combatUnit, gain.tag, gain.value, gain.calculationType));
  }
}

void HeroBase::UnEquipPieces() {
  // The cycles and the active list refer to the same pieces as equipments, so they are dropped
  // before the pieces come off.
  weaponCyclers.clear();
  activeEquipments.clear();
  UnEquipAll(equipments);
}

void HeroBase::UnEquipUniques() { UnEquipAll(uniqueEquipments); }

void HeroBase::RefreshEquipments(const GridSaves& saves) {
  UnEquipPieces();
  const auto record = HeroSaveData::Find(SelectedHero());
  // Without a record he stays stripped, but the stats are still recomputed.
  if (!record) return InvokeRefreshStats();
  const HeroAttributes attributes(*record);
  for (const auto& save : saves) {
    const TetrisEquipmentData* data = save->GetData();
    // Worn are only available, unbroken pieces outside the bag. The next line also leaves out a
    // piece whose save was changed by rebalancing, and one whose requirements his attributes do
    // not meet.
    if (!data || !data->Available || save->Break || save->equipmentPosition == EquipmentPosition::Bag) continue;
    if (save->EquipmentBalancedUpdated(data).changed || !data->AttributeRequirementCheck(attributes, *save)) continue;
    if (TetrisEquipment* piece = SpawnTetrisEquipment(save, *data)) equipments.emplace_back(piece);
  }
  InvokeRefreshStats();
}

TetrisEquipment* HeroBase::SpawnTetrisEquipment(std::shared_ptr<TetrisEquipmentSaveData> save, const TetrisEquipmentData& data) {
  auto* piece = SpawnActor<TetrisEquipment>(GetScene(), data);
  if (!piece) return nullptr;
  // A piece in another position is spawned and returned without being equipped or joining a weapon
  // cycle.
  if (save->equipmentPosition == EquipmentPosition::Equipped) {
    auto* active = piece->GetComponent<ActiveEquipment>();
    // Weapons and shields go to the container that ArrangeWeaponsInCircle checks; the rest do not
    // circle. The parent is set before the local pose at the end, which is relative to it.
    piece->SetEquippedTransform(active ? weaponContainer : equipmentContainer);
    piece->Equip(std::move(save), data, *this);
    if (active) activeEquipments.emplace_back(active);
    if (auto* weapon = piece->GetComponent<Weapon>()) CycleOf(data).AddWeaponToGroup(*weapon);
  }
  piece->Object().SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
  return piece;
}

WeaponAttackCycleHandler& HeroBase::CycleOf(const TetrisEquipmentData& data) {
  // Rows are compared by address, so two weapons of the same table row share one cycle. Appending
  // to a deque leaves references to the earlier cycles valid.
  const auto found = std::ranges::find(weaponCyclers, &data, &WeaponAttackCycleHandler::GetEquipmentData);
  return found != weaponCyclers.end() ? *found : weaponCyclers.emplace_back(data);
}

void HeroBase::RefreshUniques(const UniqueSaves& saves) {
  const float healthRatio = GetHealthRemainRatio();
  UnEquipUniques();
  for (const auto& save : saves) {
    const UniqueEquipmentData* data = save->GetData();
    if (!data || !data->Available) {
      LogInfo("Unique:{} data is null or not available", save->id);
    } else if (save->equipmentPosition != EquipmentPosition::Bag && !save->EquipmentBalancedUpdated(data).changed) {
      if (UniqueEquipment* item = SpawnUnique(save, *data)) uniqueEquipments.emplace_back(item);
    }
  }
  SetHealthToRatio(healthRatio);
}

UniqueEquipment* HeroBase::SpawnUnique(std::shared_ptr<UniqueEquipmentSaveData> save, const UniqueEquipmentData& data) {
  auto* item = SpawnActor<UniqueEquipment>(GetScene(), data);
  if (!item) return nullptr;
  GameObject& object = item->Object();
  object.name = "Unique_" + data.Key;
  // Equip comes before the placing below, because it attaches some groups to the model. The save
  // is moved from here and must not be used afterwards.
  item->Equip(std::move(save), data, *this);
  // A weapon and headgear have found their place on the model, and a pet walks by itself.
  const EquipmentGroup group = data.GetEquipmentGroup();
  if (group == EquipmentGroup::Pets) {
    object.SetPosition(Position());
  } else if (group != EquipmentGroup::Weapon && group != EquipmentGroup::HeadGear) {
    object.SetParent(equipmentContainer);
    object.SetLocalPosition(Vec3(0));
  }
  return item;
}

}  // namespace grimvale
