/*
 * Turns ability table rows into parsed rules grouped by key, works out the number behind a rule,
 * and steps the registered abilities once per update. Init fills the groups that both key lookups
 * read, so it has to come before them. Abilities join and leave the stepped list through their own
 * isProcessed flag, and Update walks that list unless Paused is set or the time scale is 0 or
 * less.
 */
#include "game/combat/abilities/AbilityManager.h"

#include "engine/scene/Schema.h"
#include "game/combat/abilities/Ability.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/text/GameDataValue.h"

namespace grimvale {

REGISTER_CLASS(AbilityManager);

void AbilityManager::Describe(Schema<AbilityManager>& schema) {
  schema.Instance(Instance);
  schema.Operation("Resume", &AbilityManager::Resume);
}

void AbilityManager::Init() {
  Instance = this;
  groupedAbilityDictionary.clear();
  // A rule keeps a reference to its row instead of a copy, so the table rows must stay in place
  // for as long as a rule is held.
  for (const AbilityData* row : AllRows<AbilityData>())
    groupedAbilityDictionary[row->Key].push_back(std::make_shared<AbilityRule>(*row));
}

const AbilityRules* AbilityManager::GetGroupAbilityList(std::string_view key) const {
  if (const auto found = groupedAbilityDictionary.find(key); found != groupedAbilityDictionary.end()) return &found->second;
  LogError("No such key in the groupedAbilityDictionary, key: {}, please check is data sheet synced", key);
  return nullptr;
}

const AbilityData& AbilityManager::GetAbilityDataWithKey(std::string_view key) const {
  // front() relies on Init, which creates a key's list only to push a rule into it.
  return groupedAbilityDictionary.at(std::string(key)).front()->row;
}

int AbilityManager::GetAbilityValue(const AbilityRule& rule, GameActor* gameActor, const AffixSave* affixSave) {
  using Source = AbilityRule::ValueSource;
  switch (rule.valueSource) {
    case Source::Literal: return rule.literalValue;
    case Source::CombatUnit: return gameActor ? gameActor->Final(rule.valueKey) : 0;
    case Source::CombatUnitOwner: return gameActor && gameActor->owner ? gameActor->owner->Final(rule.valueKey) : 0;
    case Source::MissingHealthRatio: {
      const CharacterActor* character = gameActor ? gameActor->AsCharacter() : nullptr;
      return character ? CeilToInt(character->GetHealthRemainRatio() * 100.f) : 0;
    }
    case Source::AffixSaveData: {
      // The affix row is looked up under the ability row's own key, so the two tables must share
      // it. Without a saved roll or a matching row the value is 0.
      const AffixData* affix = affixSave ? FindRow<AffixData>(rule.row.Key) : nullptr;
      return affix ? affix->GetRolledMinMaxValue(*affixSave) : 0;
    }
    case Source::GameSpecialValue:
      if (const auto value = ParseInt(GameDataValue::GetGameSpecialValue(rule.valueKey, rule.valueProperty))) return *value;
      throw std::invalid_argument(rule.row.Value + " is not a whole number");
    case Source::Malformed: GameDataValue::ParseInput(rule.row.Value);
  }
  return 0;
}

void AbilityManager::AddAbilityToProcess(Ability& ability) {
  // The flag lets an ability in once however often it is added, so it is not stepped twice in a
  // frame. The list's shared pointer also keeps it alive until it is removed.
  if (!std::exchange(ability.isProcessed, true)) Abilities.push_back(ability.shared_from_this());
}

void AbilityManager::RemoveAbilityToProcess(Ability& ability) {
  if (std::exchange(ability.isProcessed, false)) std::erase(Abilities, ability.shared_from_this());
}

void AbilityManager::Resume() {
  for (const auto& ability : Abilities) ability->Resume();
  TimePaused = Paused = false;
}

void AbilityManager::Update() {
  if (Paused) return;
  if (GetTime().scale <= 0) return PauseTime();
  // When the scale goes 1, 0, 1, the first running frame resumes the abilities and then steps them
  // in that same frame.
  if (TimePaused) Resume();
  // One that leaves the list makes the next miss this frame.
  for (size_t i = 0; i < Abilities.size(); i++) Abilities[i]->Process();
}

}  // namespace grimvale
