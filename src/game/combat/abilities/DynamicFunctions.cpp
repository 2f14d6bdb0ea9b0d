/*
 * Parses the small call and list formats found in table cells, and carries out the checks and
 * actions they lead to. The Extract functions share ReadCall and differ in how they treat blanks
 * and a leading "!". The checks take actors that may be missing and mostly answer from a stat, a
 * held ability or a random draw, while the count check also hands back the actors it counted.
 * Malformed numbers and comparisons raise invalid_argument.
 */
#include "game/combat/abilities/DynamicFunctions.h"

#include <ranges>

#include "engine/core/Random.h"
#include "game/combat/abilities/Ability.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/pool/AssetManager.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/CharacterData.h"

namespace grimvale {
namespace {

constexpr float kExecutionEffectSeconds = 3;

std::optional<DynamicFunctions::Call> ReadCall(std::string_view input) {
  const size_t open = input.find('(');
  if (open == std::string_view::npos || !input.ends_with(')')) return {};
  // For "Add(x, y)" open is 3 and the size is 9, so four characters from index 4 are taken: "x,
  // y". The tests above ensure that the closing bracket comes after the opening one, so the length
  // cannot wrap below zero.
  const std::string_view inside = input.substr(open + 1, input.size() - open - 2);
  return DynamicFunctions::Call{std::string(input.substr(0, open)), Split(inside, ',')};
}

bool Compare(CompareType compareType, int found, int count) {
  switch (compareType) {
    case CompareType::EqualTo: return found == count;
    case CompareType::GreaterThan: return found > count;
    case CompareType::GreaterThanOrEqualTo: return found >= count;
    case CompareType::LessThan: return found < count;
    // CompareType::None ends up here too, so a cell must name a real comparison.
    default: throw std::invalid_argument("Invalid CompareType value (compareType)");
  }
}

}  // namespace

DynamicFunctions::Texts DynamicFunctions::SplitInput(std::string_view input) {
  // An empty cell gives no entries at all, whereas " ; " gives two empty strings.
  if (input.empty()) return {};
  Texts entries = Split(input, ';');
  for (std::string& entry : entries) entry = std::string(Trim(entry));
  return entries;
}

std::optional<DynamicFunctions::Call> DynamicFunctions::ExtractFunctionFormatFromString(std::string_view input) {
  std::optional<Call> call = ReadCall(input);
  if (!call) return {};
  // Dropping blanks shifts later arguments forward: "F(a, ,b)" leaves b at index 1, so positions
  // in the text cannot be relied on.
  std::erase_if(call->arguments, IsBlank);
  for (std::string& argument : call->arguments) argument = std::string(Trim(argument));
  return call;
}

std::optional<DynamicFunctions::Call> DynamicFunctions::ExtractConditionFormatFromString(std::string_view input) {
  // Only the very first character counts as negation. " !Has(a)" is read as not negated, with "
  // !Has" as its name.
  const bool negated = input.starts_with('!');
  std::optional<Call> call = ReadCall(input.substr(negated ? 1 : 0));
  if (call) call->negated = negated;
  return call;
}

float DynamicFunctions::RequireNumber(std::optional<float> number, std::string_view cell) {
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", cell));
  return *number;
}

std::vector<std::shared_ptr<StatModifier>> DynamicFunctions::ExtractDataEntryToStatModifiers(std::string_view data,
                                                                                             int attribute) {
  std::vector<std::shared_ptr<StatModifier>> modifiers;
  for (const AttributeGain& gain : ParseAttributeGains(data, attribute))
    modifiers.push_back(StatModifier::Create(gain.tag, gain.value, gain.calculationType));
  return modifiers;
}

// With "A;!B", an actor holding only B fails, while one holding neither passes through "!B". A
// missing target holds nothing, so it fails "A" but passes "!B".
bool DynamicFunctions::Condition_GameActorHasAbility(std::string_view key, const GameActor* target) {
  const std::string_view name = target ? std::string_view(target->Object().name) : "nobody";
  LogInfo("CHECKING ABILITY CONDITION: {} on target: {}", key, name);
  for (const auto part : std::views::split(key, ';')) {
    std::string_view entry = Trim(std::string_view(part.begin(), part.end()));
    const bool negated = entry.starts_with('!');
    entry.remove_prefix(negated ? 1 : 0);
    const bool holds = target && target->HasAbility(entry);
    LogInfo("Target {}{}ability: {}", name, holds ? " has " : " does not have ", entry);
    if (holds != negated) return true;
  }
  return false;
}

// The comparison is strict: 25 percent becomes 0.25, and a draw of exactly 0.25 fails.
bool DynamicFunctions::GetRollChance(float percent) { return Rng().Value() < percent / 100.f; }

bool DynamicFunctions::DoRollAgainstStats(Symbol key, const GameActor* gameActor) {
  // With a stat of 30, a draw of 29 passes and a draw of 30 fails. A missing actor counts as 0,
  // which no draw from 0 upwards can be below.
  return Rng().Range(0, 100) < (gameActor ? gameActor->Final(key) : 0);
}

bool DynamicFunctions::DoExecutionCheck(const AttackMessage& attackMessage) {
  const CharacterActor* defender = attackMessage.defender ? attackMessage.defender->AsCharacter() : nullptr;
  if (!defender) return false;
  const int threshold = attackMessage.attacker ? attackMessage.attacker->Final(StringConst::ExecutionThreshold) : 0;
  // Being exactly at the threshold counts: with 25, a defender at a ratio of 0.25 passes. Without
  // an attacker the threshold is 0, so only a defender with no health left does.
  if (defender->GetHealthRemainRatio() > static_cast<float>(threshold) / 100.f) return false;
  // The effect is decoration; when the asset is missing the check still returns true.
  if (const GameObject* prefab = AssetManager::LoadAsset("ExecutionFX")) {
    GameObject& effect = PoolingSystem::instance->GetObjectFromPool(*prefab, true);
    effect.SetPosition(defender->Position() + kUp);
    PoolingSystem::instance->ReturnObjectToPool(effect, kExecutionEffectSeconds, true);
  }
  return true;
}

// The entries {"Wolf", "LessThan", "3", "5000"} ask for fewer than 3 characters tagged Wolf within
// a range of 5, so two of them pass and three do not.
DynamicFunctions::ActorCount DynamicFunctions::GetGameActorCountCheck(const Texts& functionExtract, const GameActor& hero) {
  const auto compareType = RequiredEnumCell<CompareType>(functionExtract.at(1));
  const int count = static_cast<int>(RequireNumber(ParseInt(functionExtract.at(2)), functionExtract[2]));
  const float range = RequireNumber(ParseFloat(functionExtract.at(3)), functionExtract[3]) / 1000.f;
  std::vector<GameActor*> actors = GameActorContainer::GetAllGameActorWithInRange(hero, range);
  // Actors that are not characters, or that have no character row, have no tag to match and are
  // dropped before counting.
  std::erase_if(actors, [&](GameActor* actor) {
    const CharacterData* row = actor->AsCharacter() ? actor->AsCharacter()->GetCharacterData() : nullptr;
    return !row || row->TargetTag != functionExtract[0];
  });
  // The count has to be taken before the list is moved into the result. The list is returned even
  // when the comparison fails.
  const bool passed = Compare(compareType, static_cast<int>(actors.size()), count);
  return {passed, std::move(actors)};
}

void DynamicFunctions::DoEquipmentAction(GameActor& equipment) { equipment.PlayAbilityEquipmentActions(); }

void DynamicFunctions::DoKillGameActor(const Ability& ability, GameActor& target) {
  // The message lives on this stack frame, so whoever receives the pointer must copy it to use it
  // after the call.
  AttackMessage message{.attacker = ability.abilityGiver, .defender = &target};
  LogInfo("{}KILL{}", ability.GetKey(), target.Object().name);
  target.KillGameActor(&message);
}

std::pair<std::string, GameActor*> DynamicFunctions::DoAddAbility(const Texts& parameters, GameActor& gameActor) {
  // AbilityGiver here means the owner of gameActor. With {"Burn", "AbilityGiver", "Self"} the
  // owner gives Burn to gameActor; any other kind resolves to null and nothing is added.
  const auto resolve = [&](const std::string& name) -> GameActor* {
    const GameActorTarget kind = AbilityData::GetGameActorType(name);
    if (kind == GameActorTarget::Self) return &gameActor;
    return kind == GameActorTarget::AbilityGiver ? gameActor.owner.Get() : nullptr;
  };
  const std::string& key = parameters.at(0);
  GameActor *giver = resolve(parameters.at(1)), *receiver = resolve(parameters.at(2));
  if (!giver || !receiver) {
    LogInfo("AbilityOwner or AbilityReceiver is null, key: {}", key);
    return {};
  }
  receiver->AddAbility(key, giver, receiver);
  return {key, receiver};
}

}  // namespace grimvale
