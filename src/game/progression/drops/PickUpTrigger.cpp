#include "game/progression/drops/PickUpTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/progression/drops/DropItem.h"
#include "game/progression/drops/DropItemManager.h"

namespace grimvale {
namespace {

/// A hero is about 1.2 wide, drawn at his scale. Any nearer, and he must all but step on his loot; any further, and he takes
/// what lies round a corner or behind the enemies he has not fought yet.
constexpr float kShortestReach = 2, kLongestReach = 4;

}  // namespace

REGISTER_CLASS(PickUpTrigger);

void PickUpTrigger::Describe(Schema<PickUpTrigger>& schema) {
  schema.Field("gameActor", &PickUpTrigger::gameActor);
  schema.Field("reach", &PickUpTrigger::reach);
  schema.Field("checkInterval", &PickUpTrigger::checkInterval);
}

void PickUpTrigger::Created() {
  if (auto* sphere = Object().GetComponent<SphereCollider>()) sphere->SetRadius(reach);
}

void PickUpTrigger::Validate(const Json& fields, Reader&) {
  const SphereCollider* sphere = Object().GetComponent<SphereCollider>();
  if (!sphere || !sphere->IsTrigger())
    fields.Fail("needs a trigger SphereCollider on its own object, which it sizes to its reach");
  if (reach < kShortestReach || reach > kLongestReach)
    fields.Fail(fmt::format("\"reach\" is {}; from {} to {} a drop is gathered as the hero passes it", reach, kShortestReach,
                            kLongestReach));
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
