#pragma once

#include "game/characters/skills/SkillControllerBase.h"

namespace grimvale {

class ActionEvent_BulletLauncherBase;
class AttackSingleTarget;

/// Hits the owner's target at once, wherever he stands. It costs nothing and never reports that it is done.
class SkillController_SingleTarget : public SkillControllerBase {
 public:
  static void Describe(Schema<SkillController_SingleTarget>& schema);

  void StartSkill() override;

 private:
  Ref<AttackSingleTarget> attack;
  /// Shown at the target for a second. Optional.
  Ref<GameObject> attackPFXPrefab;
};

/// Fires a launcher at once. It costs nothing and never reports that it is done.
class SkillController_EquipmentBulletLauncher : public SkillControllerBase {
 public:
  static void Describe(Schema<SkillController_EquipmentBulletLauncher>& schema);

  void StartSkill() override;

 private:
  /// Unless given, the one on the same object.
  Ref<ActionEvent_BulletLauncherBase> bulletLauncher;
};

}  // namespace grimvale
