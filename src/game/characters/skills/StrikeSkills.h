#pragma once

#include "game/characters/skills/AnimatedSkill.h"

namespace grimvale {

class ActionEvent_BulletLauncherBase;
class Attack;

/// Strikes with an attack at the action point.
class SkillController_AOEAttack : public AnimatedSkill {
 public:
  static void Describe(Schema<SkillController_AOEAttack>& schema);

  void DoActionPointEvents() override;

 private:
  Ref<Attack> attack;
};

/// Fires a launcher at the action point.
class SkillController_BulletLauncher : public AnimatedSkill {
 public:
  static void Describe(Schema<SkillController_BulletLauncher>& schema);

  void DoActionPointEvents() override;

  Ref<ActionEvent_BulletLauncherBase> bulletLauncher;
};

/// The volley that a hero aims.
class SkillShot : public SkillController_BulletLauncher {};

/// Starts a looping animation, whose clip does the hitting. It never ends by itself: its carrier must play another state.
class SkillController_LoopingAttack : public AnimatedSkill {
 public:
  void StartSkill() override {
    PlayAnimation([this] { DoActionPointEvents(); });
  }
  void DoActionPointEvents() override { LogInfo("DO ACTION POINT EVENTS LOOPING ATTACK"); }
};

}  // namespace grimvale
