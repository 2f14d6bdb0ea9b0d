#pragma once

#include "game/characters/skills/SkillController_CharacterActorBase.h"

namespace grimvale {

class StylizedAnimationEvent;

/// A skill that an animation drives: it is paid for at the action point, and released at the end point.
class SkillController_StylizedAnimationBase : public SkillController_CharacterActorBase {
 public:
  static void Describe(Schema<SkillController_StylizedAnimationBase>& schema);

  void StartSkill() override;
  /// Pays the mana.
  void DoActionPointEvents() override;
  /// Ends the cast and tells whoever started it.
  virtual void Release();

  Ref<StylizedAnimationEvent> stylizedAnimatedEvent;

 protected:
  void Validate(const Json& fields, Reader& reader) override;
  /// False for a skill whose Release leaves `isCasting` set and whose countdown goes on, so that its row may have a cooldown.
  virtual bool ReleaseStopsCooldown() const { return true; }
};

}  // namespace grimvale
