#pragma once

#include "game/characters/skills/AnimatedSkill.h"

namespace grimvale {

/// Faces the target during the wind-up, and then rushes straight ahead behind a hit box. It costs no mana.
class SkillController_DashAttack : public AnimatedSkill {
 public:
  static void Describe(Schema<SkillController_DashAttack>& schema);

  void StartSkill() override;
  void Release() override;
  void DoDash();
  void HideHitBox();

  /// From the start of the cast until the dash begins.
  bool Anticipation = false;
  Event<> DashStart;

 private:
  void Update() override;
  void Interrupt() override;

  /// Active only during the dash.
  Ref<GameObject> hitBox;
  /// Units, and the seconds that they take.
  float dashDistance = 0, dashSpeed = 0;
  /// Off, it refuses to dash across a gap.
  bool dashOverGap = false;
};

}  // namespace grimvale
