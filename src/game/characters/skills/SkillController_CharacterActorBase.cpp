/*
 * Ties a skill to a character as well as to its owner. SetOwner derives the character from the
 * owner, SetCharacterActorOverride replaces him and leaves `owner` alone, and CanCastSKill judges
 * whichever was set last.
 */
#include "game/characters/skills/SkillController_CharacterActorBase.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

REGISTER_CLASS(SkillController_CharacterActorBase);

void SkillController_CharacterActorBase::Describe(Schema<SkillController_CharacterActorBase>& schema) {
  schema.Extends<SkillControllerBase>();
  schema.Field("characterActor", &SkillController_CharacterActorBase::characterActor);
}

void SkillController_CharacterActorBase::SetOwner(GameActor* actor) {
  owner = actor;
  characterActor = actor ? actor->AsCharacter() : nullptr;
}

void SkillController_CharacterActorBase::SetCharacterActorOverride(CharacterActor* character) { characterActor = character; }

bool SkillController_CharacterActorBase::CanCastSKill() const {
  // Comes first because CanPay reads the row, which IsReady has then confirmed.
  if (!IsReady()) return false;
  return !characterActor || (!characterActor->isPaused && !characterActor->IsDead && CanPay(characterActor));
}

}  // namespace grimvale
