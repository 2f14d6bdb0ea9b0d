/*
 * Checks ability rows for combinations of cells that are valid one by one but cannot work
 * together. Each row passes through its trigger, its condition and its function in turn; the first
 * row of a key is also held to what the code expects of that key. Some rules look at all rows of a
 * key, since several rows can make up one ability.
 */
#include "content/tables/TableCheck.h"
#include "game/combat/abilities/AbilityRule.h"
#include "game/combat/abilities/DynamicFunctions.h"
#include "game/data/tables/AttackData.h"

namespace grimvale {
namespace {

// Whether at least one row with this key satisfies the predicate. It walks the whole table each
// time.
template <class Predicate>
bool AnyRowOf(std::string_view key, Predicate predicate) {
  return std::ranges::any_of(AllRows<AbilityData>(), [&](const AbilityData* row) { return row->Key == key && predicate(*row); });
}

void CheckTrigger(const AbilityData& row) {
  // These triggers need nobody to listen to. Any other trigger does, and so does ending on
  // OnStartMoving, whatever starts the ability.
  const bool listens = !IsOneOf(row.Trigger, {"", "None", "OnAbilityInit", "OnTick", "OnConditionPass"});
  if (listens || row.EndTrigger == "OnStartMoving") {
    Expect(!IsOneOf(row.StartConditionTarget, {"", "None", "Attacker", "Defender"}), row, "StartConditionTarget",
           "there is nobody to listen to");
  }
  Expect(row.Trigger != "OnDeath" || row.StartConditionTarget != "AbilityReceiver", row, "Trigger",
         "the dying lose their abilities first: use OnHealthReachesZero");
  // Every listening trigger counts as a hit except these three, so a new trigger that is no hit
  // has to be added here too.
  const bool onHit = listens && !IsOneOf(row.Trigger, {"OnGoldPickUp", "OnStartMoving", "OnStartStanding"});
  Expect(!onHit || row.AbilityTarget != "Equipment", row, "AbilityTarget", "after a hit this is nobody: use Self");
  // An OnTick row that targets the Attacker passes only if it, or another row of its key, has
  // DoAllFunctions set.
  Expect(onHit || row.DoAllFunctions || !IsOneOf(row.AbilityTarget, {"Attacker", "Defender"}) ||
             AnyRowOf(row.Key, std::mem_fn(&AbilityData::DoAllFunctions)),
         row, "AbilityTarget", "only a hit has an attacker and a defender");
  Expect(row.Trigger != "OnDamageTaken" || row.AbilityTarget != "EquipmentOwner", row, "AbilityTarget",
         "this is the attacker's owner: use AbilityReceiver");
  Expect(row.EndTrigger != "OnDurationExpired" || !row.Duration.empty(), row, "Duration", "without one it never expires");
}

void CheckCondition(const AbilityRule& rule) {
  const AbilityData& row = rule.row;
  if (IsOneOf(row.Condition, {"DeltaTime", "RollChance", "DistanceTraveled"}))
    Expect(rule.number.has_value(), row, "ConditionValue", "write a number");
  // A row started by OnTick or OnConditionPass may leave the duration empty; for any other trigger
  // these conditions need one.
  if (IsOneOf(row.Condition, {"DeltaTime", "OnUpdate"}) && !IsOneOf(row.Trigger, {"OnTick", "OnConditionPass"}))
    Expect(!row.Duration.empty(), row, "Duration", "only a timed ability is stepped");
  Expect(row.Condition != "DeltaTime" || row.Trigger != "OnConditionPass", row, "Trigger", "it would fire every frame: use None");
  if (rule.condition == Condition::GameActorCountCheck) {
    const auto entries = DynamicFunctions::SplitInput(rule.argument.value);
    // The number of entries is tested first, so the later ones are read only when there are
    // exactly four. A cell with three entries fails right there.
    Expect(entries.size() == 4 && EnumCell<CompareType>(entries[1]) != CompareType::None && ParseInt(entries[2]) &&
               ParseFloat(entries[3]),
           row, "ConditionValue", "write TargetTag;CompareType;count;range");
  }
  Expect(IsOneOf(row.InitCondition, {"", "None", "GameActorHasAbility", "RollAgainstStats"}), row, "InitCondition",
         "this condition is never tested before an ability is given");
  if (rule.initCondition != Condition::None) {
    // The target is read from the key's first row, not from this one. A later row with an
    // InitCondition can therefore fail because of a cell in the first.
    Expect(IsOneOf(FindRow<AbilityData>(row.Key)->InitConditionTarget, {"AbilityGiver", "AbilityReceiver"}), row,
           "InitConditionTarget", "the key's first row must name AbilityGiver or AbilityReceiver");
  }
}

void CheckFunction(const AbilityData& row) {
  const std::string& value = row.AbilityFunctionValue;
  Expect(!row.Value.starts_with("{AffixSaveData"), row, "Value", "an ability never sees its affix's roll: read a stat");
  Expect(!row.ShowBuffView || !row.IconPath.empty(), row, "IconPath", "a card needs an icon");
  if (row.AbilityFunction == "SetStatModifier") {
    Expect(!row.StatTag.empty(), row, "StatTag", "name the stat");
    Expect(row.AbilityTarget != "Defender", row, "AbilityTarget", "the one modifier moves from victim to victim: give a key");
  }
  if (row.AbilityFunction == "SetAnimSpeed") Expect(ParseFloat(value).has_value(), row, "AbilityFunctionValue", "write a number");
  if (row.AbilityFunction == "TakeDamage" && row.Trigger == "OnDamageTaken") {
    // An attack that does not exist passes, as there is no CanProcAbility to test. One that exists
    // must have it off, or the damage would trigger this same row again.
    const AttackData* attack = FindRow<AttackData>(value);
    Expect(!attack || !attack->CanProcAbility, row, "AbilityFunctionValue", "this attack would set the ability off again");
  }
}

/// What the code expects of the keys that it knows.
void CheckKnownKey(const AbilityData& first) {
  // Applies to one key only, and is met as soon as any row of that key fits. The error is placed
  // on the key's first row, whichever row was meant to fit.
  const auto expectRow = [&](std::string_view key, std::string_view rule, auto predicate) {
    Expect(first.Key != key || AnyRowOf(key, predicate), first, "Key", rule);
  };
  Expect(first.Key != "Fear" || first.IsControlImpairing, first, "IsControlImpairing", "bosses must refuse fear");
  // Both cells must be right in the same row; one row with the trigger and another with the
  // function would not do.
  expectRow("Invincible", "it must remove itself when it expires",
            [](const auto& row) { return row.EndTrigger == "OnDurationExpired" && row.EndFunction == "RemoveAbility"; });
  expectRow("WerebearBoost", "it must raise MaxHealth", [](const auto& row) { return row.StatTag == "MaxHealth"; });
  expectRow("Duelist", "it needs a GameActorCountCheck", [](const auto& row) { return row.Condition == "GameActorCountCheck"; });
  expectRow("Freeze", "it must bring MovementSpeed to 0", [](const auto& row) { return row.StatTag == "MovementSpeed"; });
  // Apart from the rule above, so the speed and the animation may be handled by two different rows
  // of Freeze.
  expectRow("Freeze", "it needs SetAnimSpeed 0",
            [](const auto& row) { return row.AbilityFunction == "SetAnimSpeed" && row.AbilityFunctionValue == "0"; });
}

}  // namespace

CONTENT_CHECK(Abilities) {
  for (const AbilityData* row : AllRows<AbilityData>()) {
    CheckTrigger(*row);
    CheckCondition(AbilityRule(*row));
    CheckFunction(*row);
    // Compares addresses, so it is true only for the row that a look-up by key returns. The known
    // keys are thus checked once each, not once per row.
    if (row == FindRow<AbilityData>(row->Key)) CheckKnownKey(*row);
  }
}

}  // namespace grimvale
