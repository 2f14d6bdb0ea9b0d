/*
 * Turns an overlap test on the hurt box layer into a list of actors that can be hit. Each collider
 * found is traced to its actor through its HurtBox, then filtered by life and camp.
 */
#include "game/combat/attacks/HurtBoxQueries.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/actors/HurtBox.h"
#include "game/combat/attacks/Attack.h"

namespace grimvale {

GameActor* ActorOf(const Collider& collider) {
  const HurtBox* hurtBox = collider.GetComponent<HurtBox>();
  return hurtBox ? hurtBox->gameActor.Get() : nullptr;
}

std::vector<GameActor*> FindDefenders(Scene& scene, const Shape& shape, const GameActor* ally) {
  static const Layer hurtBoxes = Layer::Named(Attack::HurtBoxLayer);
  const std::vector<Collider*> colliders = scene.Get<Physics>().Overlap(shape, hurtBoxes);
  std::vector<GameActor*> defenders;
  defenders.reserve(colliders.size());
  for (const Collider* collider : colliders) {
    GameActor* actor = ActorOf(*collider);
    // Without an ally the camp test is skipped, so actors of every camp count.
    if (actor && !actor->IsDead && !(ally && actor->CampID == ally->CampID)) defenders.push_back(actor);
  }
  return defenders;
}

}  // namespace grimvale
