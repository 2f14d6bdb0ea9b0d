#pragma once

#include "game/characters/skills/SkillController_CharacterActorBase.h"

namespace grimvale {

/// An ultimate that is paid for at once, and that keeps a nearby target for its hero. Its row's Cooldown must be 0.
class MeleeUltimate : public SkillController_CharacterActorBase {
 protected:
  void LateUpdate() override;
  void Validate(const Json& fields, Reader& reader) override;
  /// Pays the mana, unless the skill may not be cast.
  bool TryPay();
  virtual bool PicksTargets() const { return true; }
};

}  // namespace grimvale
