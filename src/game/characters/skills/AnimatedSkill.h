#pragma once

#include "game/characters/skills/SkillController_StylizedAnimationBase.h"
#include "game/combat/actions/StylizedAnimationEvent.h"

namespace grimvale {

struct AttackMessage;

/// An animation-driven skill that ends with its carrier's life, so that a pooled body comes back without it.
class AnimatedSkill : public SkillController_StylizedAnimationBase {
 public:
  void SetOwner(GameActor* actor) override;

 protected:
  /// The carrier has died, been stunned or left the scene. Undoes whatever a running cast has set up, and reports to nobody.
  virtual void Interrupt();
  /// Plays the animation with these callbacks; an empty one leaves its phase out.
  void PlayAnimation(std::function<void()> atActionPoint, std::function<void()> atEndPoint = {});
  void Disabled() override { Interrupt(); }

 private:
  void CarrierDied(AttackMessage*) { Interrupt(); }
};

}  // namespace grimvale
