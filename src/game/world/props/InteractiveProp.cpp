/*
 * Gives a prop a floating button that is made hidden at the start, shown and hidden as the player
 * enters and leaves the trigger, and tied to DoInteraction. Subclasses override DoInteraction to
 * decide what happens. Setting `triggered` there ends the offer, as the chest does; leaving it
 * unset lets the prop be used again.
 */
#include "game/world/props/InteractiveProp.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/world/props/InteractiveButton.h"

namespace grimvale {

/// Opens once, and gives what `InteractionActions` is bound to.
class InteractiveProp_TreasureChest : public InteractiveProp {
 public:
  static void Describe(Schema<InteractiveProp_TreasureChest>& schema) {
    schema.Extends<InteractiveProp>();
    schema.Field("animator", &InteractiveProp_TreasureChest::animator);
    schema.Field("dropPoint", &InteractiveProp_TreasureChest::dropPoint);
    schema.Field("InteractionActions", &InteractiveProp_TreasureChest::InteractionActions);
    schema.Operation("DropPieces", &InteractiveProp_TreasureChest::DropPieces);
  }

  // Offered to the schema as an operation, so that an event such as InteractionActions can be
  // bound to it with a count.
  void DropPieces(int count) { StartRoutine(DropItemManager::DelayedDropItems(count, dropPoint->Position())); }

 private:
  void DoInteraction() override {
    // Set before the actions are raised, so the trigger can no longer bring the button back while
    // they run.
    triggered = true;
    InteractionActions.Raise();
    animator->Play("Open");
    // The chest hides the button itself, because ShowButtonFor does nothing once `triggered` is
    // set, not even on exit.
    clonedInteractiveButton->Object().SetActive(false);
  }

  Ref<Animator> animator;
  Ref<GameObject> dropPoint;
  Event<> InteractionActions;
};

REGISTER_CLASS(InteractiveProp);
REGISTER_CLASS(InteractiveProp_TreasureChest);

void InteractiveProp::Describe(Schema<InteractiveProp>& schema) {
  schema.Field("interactiveButtonPrefab", &InteractiveProp::interactiveButtonPrefab);
}

void InteractiveProp::Start() {
  // Without a template there is no button, and so no click that could reach DoInteraction.
  // Overrides called from the button can rely on it being there.
  if (!interactiveButtonPrefab) return;
  clonedInteractiveButton = &GetScene().Instantiate(*interactiveButtonPrefab);
  clonedInteractiveButton->SetTarget(&Object());
  // DoInteraction is virtual, so a click reaches the subclass's version.
  clonedInteractiveButton->OnSuccess.Subscribe(this, &InteractiveProp::DoInteraction);
  clonedInteractiveButton->Object().SetActive(false);
}

void InteractiveProp::Destroyed() {
  // The button is created without a parent and would otherwise outlive its prop.
  if (clonedInteractiveButton) clonedInteractiveButton->Object().Destroy();
}

void InteractiveProp::ShowButtonFor(const Collider& visitor, bool shown) {
  if (visitor.Object().tag == "Player" && !triggered && clonedInteractiveButton)
    clonedInteractiveButton->Object().SetActive(shown);
}

}  // namespace grimvale
