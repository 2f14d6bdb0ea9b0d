#pragma once

#include "game/combat/actions/GameAction.h"
#include "game/combat/actors/IOwnerSettable.h"

namespace grimvale {

class CharacterActor;

/// An action that belongs to an actor.
class GameActorAction : public GameAction, public IOwnerSettable {
 public:
  static void Describe(Schema<GameActorAction>& schema);

  void SetOwner(GameActor* actor) override;

  /// Given by the actor that lists the action, or named in the template.
  Ref<GameActor> owner;
};

/// An action that a moving, animated character performs.
class CharacterAction : public GameActorAction {
 public:
  static void Describe(Schema<CharacterAction>& schema);

  /// Takes the first character that it is given and keeps him. `owner` is left alone.
  void SetOwner(GameActor* actor) override;

  Ref<CharacterActor> characterActor;

 protected:
  /// The `owner` that the template names, or else the character.
  GameActor* OwnerOrCharacter() const;
};

/// An action of a piece of equipment.
class EquipmentAction : public GameActorAction {
 public:
  static void Describe(Schema<EquipmentAction>& schema);

  /// The piece that it belongs to.
  Ref<GameActor> equipment;
};

/// An action that a point of a weapon's animation starts.
class WeaponNormalizedTimeEvent : public GameActorAction {};

}  // namespace grimvale
