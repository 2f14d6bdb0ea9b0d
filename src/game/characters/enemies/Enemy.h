#pragma once

#include "game/combat/actors/CharacterActor.h"

namespace engine {
class BehaviorTree;
}

namespace grimvale {

class EliteModifierBase;
struct EliteData;

/// A hostile character. Trees drive it; its attack and health grow with its level and the world tier.
class Enemy : public CharacterActor {
 public:
  static constexpr int kCampID = 1;
  static constexpr const char *HPColor_Default = "#BE3333", *HPColor_Elite = "#8033BE";
  /// With an EliteData key, the name of a modifier's template.
  static constexpr const char* PREFIX_EliteModifier = "EliteModifier_";

  static void Describe(Schema<Enemy>& schema);

  void Initialize(int lv) override;
  bool IsEnemy() const override { return true; }
  using CharacterActor::SetHealth;
  void SetHealth() override;
  void SetEnemyAttack();

  /// Shows the bar, alerts and may stagger. A dead enemy ignores it.
  void TakeDamage(AttackMessage* attackMessage) override;
  void KillGameActor(AttackMessage* attackMessage) override;
  void SetToAlert(bool invokeOthers) override;
  /// Never passes the affix on. "Fear" suspends the trees.
  void AddAbility(std::string_view key, GameActor* giver, GameActor* receiver, const AffixSave* affixSave = nullptr) override;
  void RemoveAbility(std::string_view key) override;
  virtual void OnParried(GameActor* parrier);

  /// Makes it ordinary again, and above the first tier now and then an elite.
  void RollElite();
  /// With a modifier drawn from the elite table.
  void SetAsElite();
  /// Without a row it gets no modifier.
  void SetAsElite(const EliteData* modifier);

  void SetDropItems(bool on) { CanDropItems = on; }
  void SetTargetRing(bool shown);

  static int CalculateExperienceAward(int baseExperience, int heroLevel, int enemyLevel);
  static float GetHighLevelPenaltyFactor(int heroLevel);

  /// Once for each death, the dummy's included.
  static inline Event<Enemy*> OnEnemyKilled;

  bool CanDropItems = true, IsElite = false;

 protected:
  void Update() override;
  void SetTreesEnabled(bool on);
  void SetBarVisible(bool visible);

  std::vector<Ref<BehaviorTree>> behaviorTrees;

 private:
  void RollStagger();
  void DismissEliteModifier();
  void AwardExperience() const;
  void SetHealthBases(int health);
  void SetLook(float scale, const char* barColor);

  /// The mark that pops up over its bar when it is first alerted.
  Ref<GameObject> alertIndicatorPrefab;
  /// The ring that lies under it while it is targeted.
  Ref<GameObject> targetRing;

  Ref<EliteModifierBase> eliteModifier;
  bool behaviorTreeSetUp = false;
};

}  // namespace grimvale
