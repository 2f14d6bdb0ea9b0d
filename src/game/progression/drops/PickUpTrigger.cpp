#include "game/progression/drops/PickUpTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/progression/drops/DropItem.h"
#include "game/progression/drops/DropItemManager.h"

namespace grimvale {

REGISTER_CLASS(PickUpTrigger);

void PickUpTrigger::Describe(Schema<PickUpTrigger>& schema) {
  schema.Field("gameActor", &PickUpTrigger::gameActor);
  schema.Field("checkInterval", &PickUpTrigger::checkInterval);
}

void PickUpTrigger::TriggerEntered(Collider& other) {
  const Ref<DropItem> drop = other.GetComponent<DropItem>();
  if (!drop || drop->IsPickUpTriggered()) return;
  DropItemManager::RemoveFromAllItems(drop);
  if (!drop->PickUpCheck()) return;
  drop->PickUpAction(gameActor);
  if (std::ranges::count(dropItems, drop) == 0) dropItems.push_back(drop);
}

void PickUpTrigger::TriggerExited(Collider& other) { std::erase(dropItems, Ref(other.GetComponent<DropItem>())); }

void PickUpTrigger::PhysicsStep() {
  if (Now() - lastCheckTime < checkInterval) return;
  lastCheckTime = Now();
  std::erase_if(dropItems, [](const Ref<DropItem>& drop) { return !drop; });
  for (DropItem* drop : dropItems) drop->PickUpAction(gameActor);
}

}  // namespace grimvale
