/*
 * Ties each row type to the generic loader through one list, ALL_TABLES, which drives the
 * instantiation of RowType::Of, the loading and the check on the number of tables. A RowType
 * carries the type's name and functions that create, fill and write a row, so the loader can
 * handle rows as IGameData without knowing their types. A new table needs its header and an entry
 * in the list.
 */
#include "engine/core/TypeName.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/BattlePassRewardsData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/DropItemsData.h"
#include "game/data/tables/EliteData.h"
#include "game/data/tables/EnemyGroupData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/GetItemsData.h"
#include "game/data/tables/HeroData.h"
#include "game/data/tables/MissionData.h"
#include "game/data/tables/RuneData.h"
#include "game/data/tables/RunewordData.h"
#include "game/data/tables/SkillData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/data/tables/UnreadTables.h"
#include "game/data/tables/UpgradeData.h"
#include "game/services/clock/GameTimerData.h"

// In the order of loading.
// clang-format off
#define ALL_TABLES(X) \
  X(CharacterData) X(AttackData) X(TetrisEquipmentData) X(AffixData) X(UniqueEquipmentData) \
  X(RuneData) X(RunewordData) X(HeroData) X(AbilityData) X(SkillData) \
  X(AreaData) X(EnemyGroupData) X(QuestData) X(GetItemsData) X(DropItemsData) \
  X(UpgradeData) X(GameTimerData) X(EndGameAreaData) X(BattlePassRewardsData) X(MissionData) \
  X(DailyMissionData) X(SurvivalDungeonData) X(EliteData)
// clang-format on

namespace grimvale {

using namespace engine;

namespace {

// Finds the field by the cell's name and lets its codec write at the field's offset within the
// row. A name without a field leaves the row untouched and returns false, so the caller can tell.
bool ReadCell(const ClassInfo& info, void* row, const JsonMember& cell) {
  const FieldInfo* field = info.FindField(cell.name);
  Reader reader;
  if (field) field->codec->read(static_cast<char*>(row) + field->offset, cell.value, reader);
  return field != nullptr;
}

}  // namespace

template <class T>
const RowType& RowType::Of() {
  // One instance for each T, made on the first call and kept, so the returned reference stays
  // valid. The casts back to T come before the address is taken, because the offsets count from
  // the start of T; the row must really be a T.
  static const RowType type{
      TypeName(typeid(T)),
      []() -> std::unique_ptr<IGameData> { return std::make_unique<T>(); },
      [](IGameData& row, const JsonMember& cell) { return ReadCell(ClassOf<T>(), &static_cast<T&>(row), cell); },
      [](const IGameData& row) { return ClassOf<T>().Write(&static_cast<const T&>(row)); },
  };
  return type;
}

#define INSTANTIATE(T) template const RowType& RowType::Of<T>();
// The template's body is visible in this file alone, so other files can link just to the types
// instantiated here.
ALL_TABLES(INSTANTIATE)

void GameDataManager::LoadAllTables() {
#define LOAD(T) Load(RowType::Of<T>(), #T, false);
  ALL_TABLES(LOAD)
}

#define COUNT(T) +1
// Expands to 0 +1 +1 and so on, which is summed before the comparison; the 23 entries must match
// kTableCount.
static_assert(GameDataManager::kTableCount == 0 ALL_TABLES(COUNT));

}  // namespace grimvale
