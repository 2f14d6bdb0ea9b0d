#pragma once

namespace grimvale {

class GameActor;

/// Something that acts on behalf of an actor: an attack, an action, a piece of equipment.
class IOwnerSettable {
 public:
  virtual void SetOwner(GameActor* gameActor) = 0;

 protected:
  ~IOwnerSettable() = default;
};

}  // namespace grimvale
