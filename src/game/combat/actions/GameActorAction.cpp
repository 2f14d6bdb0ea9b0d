/*
 * Gives actions their actor, which comes either from the template or from a later SetOwner call.
 */
#include "game/combat/actions/GameActorAction.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

REGISTER_CLASS(GameActorAction);
REGISTER_CLASS(CharacterAction);
REGISTER_CLASS(EquipmentAction);
REGISTER_CLASS(WeaponNormalizedTimeEvent);

void GameActorAction::Describe(Schema<GameActorAction>& schema) {
  schema.Extends<GameAction>();
  schema.Field("owner", &GameActorAction::owner);
}

// Overwrites whatever the template named, even with null.
void GameActorAction::SetOwner(GameActor* actor) { owner = actor; }

void CharacterAction::Describe(Schema<CharacterAction>& schema) {
  schema.Extends<GameActorAction>();
  schema.Field("characterActor", &CharacterAction::characterActor);
}

void CharacterAction::SetOwner(GameActor* actor) {
  // A non-character leaves the field null, so a later call can still fill it.
  if (!characterActor) characterActor = actor ? actor->AsCharacter() : nullptr;
}

// SetOwner does not fill `owner` here, so it wins only when it was set separately. Null when both
// are unset.
GameActor* CharacterAction::OwnerOrCharacter() const { return owner ? owner.Get() : characterActor.Get(); }

void EquipmentAction::Describe(Schema<EquipmentAction>& schema) {
  schema.Extends<GameActorAction>();
  schema.Field("equipment", &EquipmentAction::equipment);
}

}  // namespace grimvale
