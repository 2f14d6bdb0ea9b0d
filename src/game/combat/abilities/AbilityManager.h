#pragma once

#include <memory>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class Ability;
class GameActor;
struct AbilityData;
struct AbilityRule;
struct AffixSave;

using AbilityRules = std::vector<std::shared_ptr<const AbilityRule>>;

/// Groups the ability table by key, and steps the abilities that watch a clock or a condition while game time runs.
class AbilityManager : public Component {
 public:
  // Sources that a row's value can name.
  static constexpr const char *CombatUnit = "CombatUnit", *CombatUnitOwner = "CombatUnitOwner";
  static constexpr const char* MissingHealthRatio = "MissingHealthRatio";

  static void Describe(Schema<AbilityManager>& schema);

  /// Call it once the tables are loaded.
  void Init();
  /// The rows of a key in table order; nothing, with an error, for an unknown key.
  const AbilityRules* GetGroupAbilityList(std::string_view key) const;
  /// The first row of a key. Throws for an unknown one.
  const AbilityData& GetAbilityDataWithKey(std::string_view key) const;
  /// A missing actor's stats and health read 0.
  static int GetAbilityValue(const AbilityRule& rule, GameActor* gameActor, const AffixSave* affixSave = nullptr);

  void AddAbilityToProcess(Ability& ability);
  void RemoveAbilityToProcess(Ability& ability);

  /// Lasts only while the time scale stays at 0.
  void PauseTime() { TimePaused = true; }
  /// Also restarts every distance count, so that a warp is no walk.
  void Resume();
  void SetPauseState(bool paused) { Paused = paused; }

  static inline Ref<AbilityManager> Instance;
  bool TimePaused = false;
  /// Nothing is stepped before the first Resume.
  bool Paused = true;

 private:
  void Update() override;

  StringMap<AbilityRules> groupedAbilityDictionary;
  std::vector<std::shared_ptr<Ability>> Abilities;
};

}  // namespace grimvale
