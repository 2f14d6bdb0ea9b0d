#pragma once

#include "game/combat/actions/GameActorAction.h"
#include "game/data/tables/SkillData.h"

namespace grimvale {

class PlayOneShotSound;

/// One active skill: it reads its row, decides whether it may be cast, and runs its cooldown.
class SkillControllerBase : public GameActorAction {
 public:
  static void Describe(Schema<SkillControllerBase>& schema);

  void DoAction() override { InitSkill(); }
  /// Casts the skill, if it may be cast.
  void InitSkill();
  /// Never true without a row.
  virtual bool CanCastSKill() const;
  virtual void StartSkill() {}
  virtual void DoActionPointEvents() {}
  virtual void EndSkill() {}
  /// Makes the actor the attacker of every attack below the controller.
  void SetAttacksOwner(GameActor* actor);
  /// The row of `sourceKey`, or nothing.
  const SkillData* GetSkillData() const;

  /// The key of its SkillData row.
  std::string sourceKey;
  /// The cooldown runs only while this is set.
  bool isCasting = false;
  /// Seconds left until the next cast.
  float cooldownElapsed = 0;
  /// From 0, just cast, to 1, ready.
  Event<float> OnCooldownTimeChanged;

 protected:
  void Update() override;
  void Validate(const Json& fields, Reader& reader) override;
  bool IsReady() const { return cooldownElapsed <= 0 && GetSkillData(); }
  bool CanPay(GameActor* payer) const;
  /// For skills that stop their countdown when they end: fails a template whose row would lock them up.
  void RequireNoCooldown(const Json& fields) const;

 private:
  /// Played at each cast.
  Ref<PlayOneShotSound> skillSound;

  mutable const SkillData* skillData = nullptr;
};

}  // namespace grimvale
