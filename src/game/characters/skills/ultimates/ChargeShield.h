#pragma once

#include "game/characters/skills/SkillController_StylizedAnimationBase.h"
#include "game/interface/input/IControllable.h"

namespace grimvale {

/// Charges straight ahead behind a hit box. It takes the gestures and ignores them, so it needs an object of its own.
class ChargeShield : public SkillController_StylizedAnimationBase, public IControllable {
 public:
  static void Describe(Schema<ChargeShield>& schema);

  bool CanCastSKill() const override { return !isCharging && SkillController_StylizedAnimationBase::CanCastSKill(); }
  void StartSkill() override;
  void DoActionPointEvents() override { DoDash(); }
  void Release() override;
  /// Cuts a running charge short.
  void EndSkill() override;

 private:
  bool ReleaseStopsCooldown() const override { return false; }
  void DoDash();
  void HideHitBox();

  /// Shown while he moves.
  Ref<GameObject> hitBox;
  /// How far he goes, and the seconds that it takes.
  float dashDistance = 7, dashSpeed = 0.35f;
  bool dashOverGap = false;
  Event<> DashStart;

  bool isCharging = false;
};

}  // namespace grimvale
