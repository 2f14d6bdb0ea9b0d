#include <set>

#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/combat/abilities/AttackAbilityHandler.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/equipment/worn/TetrisEquipment.h"
#include "game/equipment/worn/uniques/UniqueWeapon.h"

// The damage formula reads an "Ultimate" row as a unique weapon's and a "Skill" row as a grid piece's, and refuses such a row
// from any other attacker. Here the attacker of a template's attacks, and the giver of the statuses that their hits give, is
// the nearest actor above them; a shot's template has none, since whoever fires it deals its hits.
namespace grimvale {
namespace {

/// What is wrong with `attacker` dealing `row`, or nothing.
std::optional<std::string_view> Misfit(const GameActor& attacker, const AttackData& row) {
  if (row.HasTag(StringConst::Ultimate) && !dynamic_cast<const UniqueWeapon*>(&attacker)) return "only a unique weapon";
  if (row.HasTag(StringConst::Skill) && !dynamic_cast<const TetrisEquipment*>(&attacker)) return "only a grid piece";
  return {};
}

/// The attack rows that an ability deals through its giver, also by the abilities that it gives on.
void RowsDealtBy(const std::string& key, std::set<std::string>& seen, std::vector<const AttackData*>& rows) {
  if (!seen.insert(key).second) return;
  for (const AbilityData* ability : AllRows<AbilityData>()) {
    if (ability->Key != key) continue;
    for (const auto& [function, value] : {std::pair{ability->AbilityFunction, ability->AbilityFunctionValue},
                                          std::pair{ability->EndFunction, ability->EndFunctionValue}}) {
      if (function == "GiveAbility") RowsDealtBy(value, seen, rows);
      if (const AttackData* row = function == "TakeDamage" ? FindRow<AttackData>(value) : nullptr) rows.push_back(row);
    }
  }
}

void Report(const std::string& file, const Attack& attack, const AttackData& row, std::string_view through) {
  const GameActor* attacker = attack.Object().GetComponentInParent<GameActor>();
  if (!attacker) return;
  if (const auto misfit = Misfit(*attacker, row)) {
    LogError("{}: {} deals \"{}\"{}, which {} may deal", file, attack.Object().PathName(), row.Key, through, *misfit);
  }
}

}  // namespace

CONTENT_CHECK(Attackers) {
  Assets& assets = scene.GetAssets();
  for (const ContentFile* file : assets.files.Under("templates")) {
    if (file->ReadJson().Find("abstract")) continue;
    const GameObject* original = assets.FindTemplate(file->name);
    if (!original) continue;
    for (const Attack* attack : original->GetComponentsInChildren<Attack>(Inactive::Include)) {
      if (const AttackData* row = attack->GetAttackData()) Report(file->path, *attack, *row, "");
    }
    for (const AttackAbilityHandler* grant : original->GetComponentsInChildren<AttackAbilityHandler>(Inactive::Include)) {
      if (!grant->GetAttack()) continue;
      std::set<std::string> seen;
      std::vector<const AttackData*> rows;
      RowsDealtBy(grant->SourceKey(), seen, rows);
      for (const AttackData* row : rows)
        Report(file->path, *grant->GetAttack(), *row, fmt::format(" by \"{}\"", grant->SourceKey()));
    }
  }
}

}  // namespace grimvale
