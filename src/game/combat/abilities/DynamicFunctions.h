#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/stats/StatCells.h"
#include "game/services/Engine.h"

namespace grimvale {

class Ability;
class GameActor;
class StatModifier;
struct AttackMessage;

NAMED_ENUM(CompareType, None, EqualTo, GreaterThan, GreaterThanOrEqualTo, LessThan);

/// The small parsers and tests behind table-driven content. A missing actor has no stats and holds no ability.
struct DynamicFunctions {
  using Texts = std::vector<std::string>;
  struct Call {
    std::string name;
    Texts arguments;
    bool negated = false;
  };
  struct ActorCount {
    bool passed = false;
    std::vector<GameActor*> actors;
  };

  /// The trimmed entries of a ";" list, blank ones too.
  static Texts SplitInput(std::string_view input);
  /// Reads "Name(a, b)", trimming the arguments and dropping blank ones.
  static std::optional<Call> ExtractFunctionFormatFromString(std::string_view input);
  /// Reads "!Name(a,b)", leaving the arguments as they are.
  static std::optional<Call> ExtractConditionFormatFromString(std::string_view input);
  /// The number that was read from a cell. Throws when the cell held none.
  static float RequireNumber(std::optional<float> number, std::string_view cell);
  /// The modifiers are not attached.
  static std::vector<std::shared_ptr<StatModifier>> ExtractDataEntryToStatModifiers(std::string_view data, int attribute);
  static std::vector<AttributeScaling> ExtraDataEntryToAttributeScaling(std::string_view data) {
    return ParseAttributeScalings(data);
  }

  /// Whether any entry of "A;!B" holds.
  static bool Condition_GameActorHasAbility(std::string_view key, const GameActor* target);
  static bool GetRollChance(float percent);
  /// The stat is the chance in percent.
  static bool DoRollAgainstStats(Symbol key, const GameActor* gameActor);
  /// Whether the defender is within the attacker's execution threshold. It shows the effect, but kills nobody.
  static bool DoExecutionCheck(const AttackMessage& attackMessage);
  /// Counts the characters round the hero, by target tag, CompareType, count and range in thousandths.
  static ActorCount GetGameActorCountCheck(const Texts& functionExtract, const GameActor& hero);

  static void DoEquipmentAction(GameActor& equipment);
  static void DoKillGameActor(const Ability& ability, GameActor& target);
  /// By key, giver kind and receiver kind. Gives the key and the receiver, or nothing.
  static std::pair<std::string, GameActor*> DoAddAbility(const Texts& parameters, GameActor& gameActor);
};

}  // namespace grimvale
