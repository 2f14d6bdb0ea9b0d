#pragma once

#include "game/characters/skills/SkillControllerBase.h"

namespace grimvale {

/// A skill that a character casts with his own mana, and not while he is paused or dead. Any other owner casts it for free.
class SkillController_CharacterActorBase : public SkillControllerBase {
 public:
  static void Describe(Schema<SkillController_CharacterActorBase>& schema);

  void SetOwner(GameActor* actor) override;
  bool CanCastSKill() const override;
  void SetCharacterActorOverride(CharacterActor* character);

  /// The owner, when he is a character.
  Ref<CharacterActor> characterActor;
};

}  // namespace grimvale
