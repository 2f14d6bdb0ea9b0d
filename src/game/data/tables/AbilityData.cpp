/*
 * Binds the columns of an ability row to fields and interprets the textual ones on request. The
 * row keeps its cells as written, and the getters turn a name into its enum at each call, so
 * nothing parsed is stored that could fall out of step with the text. Conditions need two steps:
 * GetCondition says what to test, and GetConditionValue splits off the negation of its argument.
 */
#include "game/data/tables/AbilityData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/Icons.h"

namespace grimvale {

using namespace engine;

void AbilityData::Describe(Schema<AbilityData>& schema) {
  // The base's columns join these. The quoted names are what cells are matched against when a row
  // is read, so renaming one cuts the field off from its column, while renaming the member alone
  // does not.
  schema.Extends<IGameData>();
  schema.Field("ShowBuffView", &AbilityData::ShowBuffView);
  schema.Field("IconPath", &AbilityData::IconPath);
  schema.Field("IsControlImpairing", &AbilityData::IsControlImpairing);
  schema.Field("InitCondition", &AbilityData::InitCondition);
  schema.Field("InitConditionValue", &AbilityData::InitConditionValue);
  schema.Field("InitConditionTarget", &AbilityData::InitConditionTarget);
  schema.Field("RefreshTimerOnStack", &AbilityData::RefreshTimerOnStack);
  schema.Field("Trigger", &AbilityData::Trigger);
  schema.Field("StartConditionTarget", &AbilityData::StartConditionTarget);
  schema.Field("Condition", &AbilityData::Condition);
  schema.Field("ConditionValue", &AbilityData::ConditionValue);
  schema.Field("RequireAllConditions", &AbilityData::RequireAllConditions);
  schema.Field("DoAllFunctions", &AbilityData::DoAllFunctions);
  schema.Field("AbilityTarget", &AbilityData::AbilityTarget);
  schema.Field("AbilityFunction", &AbilityData::AbilityFunction);
  schema.Field("AbilityFunctionValue", &AbilityData::AbilityFunctionValue);
  schema.Field("EndTrigger", &AbilityData::EndTrigger);
  schema.Field("EndFunction", &AbilityData::EndFunction);
  schema.Field("EndFunctionValue", &AbilityData::EndFunctionValue);
  schema.Field("RefreshTimerOnDoAbility", &AbilityData::RefreshTimerOnDoAbility);
  schema.Field("IsDebug", &AbilityData::IsDebug);
  schema.Field("Duration", &AbilityData::Duration);
  schema.Field("MaxStack", &AbilityData::MaxStack);
  schema.Field("TickInterval", &AbilityData::TickInterval);
  schema.Field("CalculationType", &AbilityData::CalculationType);
  schema.Field("TextColor", &AbilityData::TextColor);
  schema.Field("Value", &AbilityData::Value);
  schema.Field("ValueSuffix", &AbilityData::ValueSuffix);
  schema.Field("Suffix", &AbilityData::Suffix);
  schema.Field("StatTag", &AbilityData::StatTag);
  schema.Field("StatusEffectPrefabPath", &AbilityData::StatusEffectPrefabPath);
  schema.Field("StatusEffectPosition", &AbilityData::StatusEffectPosition);
}

// Takes the text instead of reading a field, because InitConditionTarget, StartConditionTarget and
// AbilityTarget all hold such a name.
GameActorTarget AbilityData::GetGameActorType(std::string_view name) { return EnumCell<GameActorTarget>(name); }

// Inside the class the field Condition hides the enum of that name, hence the namespace in the
// body. Serves InitCondition as well.
grimvale::Condition AbilityData::GetCondition(std::string_view name) { return EnumCell<grimvale::Condition>(name); }

DynamicFunctionType AbilityData::GetDynamicFunctionType(std::string_view name) { return EnumCell<DynamicFunctionType>(name); }

grimvale::Trigger AbilityData::GetStartTrigger() const { return EnumCell<grimvale::Trigger>(Trigger); }

grimvale::Trigger AbilityData::GetEndTrigger() const { return EnumCell<grimvale::Trigger>(EndTrigger); }

grimvale::StatusEffectPosition AbilityData::GetStatusEffectPosition() const {
  return EnumCell<grimvale::StatusEffectPosition>(StatusEffectPosition);
}

// "!Freeze" gives negated with "Freeze", and "Freeze" gives the same value without negation. Just
// one "!" in the very first place counts, and nothing is trimmed: after a leading space the "!"
// stays part of the value. A blank cell gives an empty argument that is not negated.
ConditionArgument AbilityData::GetConditionValue(std::string_view input) {
  if (IsBlank(input)) return {};
  const bool negated = input.starts_with('!');
  return {negated, std::string(input.substr(negated ? 1 : 0))};
}

// The folder is left empty because IconPath already contains it.
const Sprite* AbilityData::GetIcon() const { return LoadIcon("", IconPath); }

}  // namespace grimvale
