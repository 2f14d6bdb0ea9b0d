#pragma once

#include "game/characters/skills/AnimatedSkill.h"

namespace grimvale {

/// Holds an animation for a fixed time, whatever its length.
class SkillController_ChannelingAttack : public AnimatedSkill {
 public:
  static void Describe(Schema<SkillController_ChannelingAttack>& schema);

  void StartSkill() override;
  void DoActionPointEvents() override;
  void Release() override;

  /// Raised when the channel ends, also by its carrier's death.
  Event<> ReleaseEvents;

 private:
  void Interrupt() override;

  /// Game seconds from the start of the cast.
  float channelDuration = 5;
};

/// The channel during which every eyeball fires its beam.
class SkillController_StylizedAnimationBase_ThousandEyesInvoke : public AnimatedSkill {
 public:
  static void Describe(Schema<SkillController_StylizedAnimationBase_ThousandEyesInvoke>& schema);

  /// Calls on the eyes even when the cast is refused.
  void DoAction() override;
  void StartSkill() override;
  void Release() override;

  static inline Event<> OnThousandInvokeSkillUsed, OnThousandInvokeSkillEnd;
  static inline bool thousandEyeIsInvoking = false;

 private:
  void Interrupt() override;
  void EndInvocation();

  /// Game seconds from the start of the cast.
  float channelDuration = 4;

  bool isInvoking = false;
};

}  // namespace grimvale
