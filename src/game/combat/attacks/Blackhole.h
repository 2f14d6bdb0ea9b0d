#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "game/combat/actors/IOwnerSettable.h"
#include "game/services/Engine.h"

namespace grimvale {

class CharacterActor;
struct AttackMessage;
struct ExternalForce;

/// Pulls the foes near it toward itself, each once. Its owner must have an owner, as a weapon does: his camp is spared.
class Blackhole : public Component, public IOwnerSettable {
 public:
  static void Describe(Schema<Blackhole>& schema);

  void SetOwner(GameActor* gameActor) override;

 private:
  void Enabled() override { startLifeTime = Now(); }
  void Disabled() override { ExternalForceCharacterPairs.clear(); }
  void Update() override;
  void Capture(CharacterActor& character);
  void RemoveGameActor(const AttackMessage* attackMessage);

  /// An acceleration, and the seconds for which each pull lasts.
  float pullPower = 10, duration = 2;
  /// How far it reaches, and for how many seconds it captures.
  float radius = 3, lifeTime = 2;

  Ref<GameActor> owner;
  std::unordered_map<Ref<GameActor>, std::shared_ptr<ExternalForce>> ExternalForceCharacterPairs;
  float startLifeTime = 0, lastTickedTime = 0;
};

}  // namespace grimvale
