/*
 * Replaces the usual trigger handling of a prop with a choice between entering at once and asking
 * for keys. For keys it can show a floating button and the entrance view side by side. The button
 * leads to DoInteraction once its own condition is met, and that call builds the area and shuts
 * the trigger for good.
 */
#include "game/world/props/DungeonEntrance.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/services/TemplateNames.h"
#include "game/world/dungeons/KeyDungeonEntranceView.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/props/InteractiveButton.h"

namespace grimvale {
namespace {

constexpr std::string_view kEntranceView = named::KeyDungeonEntranceView;
constexpr int kDialogLayer = 8;

}  // namespace

REGISTER_CLASS(DungeonEntrance);

void DungeonEntrance::Describe(Schema<DungeonEntrance>& schema) {
  schema.Extends<AreaSwitcher>();
  schema.Field("interactiveButtonPrefab", &DungeonEntrance::interactiveButtonPrefab);
}

// The base version is not called, so TriggerEvents is not raised here. An entrance without a bound
// area ignores the hero.
void DungeonEntrance::TriggerEntered(Collider& other) {
  if (triggered || !AreaData || other.Object().tag != "Player") return;
  if (!AreaData->RequireDungeonKey) return DoInteraction();
  if (interactiveButtonPrefab) ShowKeyButton();
  // A hero who is rebuilt on the spot enters again.
  if (UIController::IsShowing(kEntranceView) || !MayOpenView(ClearDistance())) return;
  if (GameObject* view = UIController::PopupUI(kEntranceView, kDialogLayer, true)) {
    view->GetComponent<KeyDungeonEntranceView>()->Bind(*AreaData);
  }
}

void DungeonEntrance::ShowKeyButton() {
  // One button serves all visits, which also keeps DoInteraction from being subscribed twice.
  if (!clonedInteractiveButton) {
    clonedInteractiveButton = &GetScene().Instantiate(*interactiveButtonPrefab);
    clonedInteractiveButton->SetTarget(&Object());
    clonedInteractiveButton->OnSuccess.Subscribe(this, &DungeonEntrance::DoInteraction);
  }
  clonedInteractiveButton->Object().SetActive(true);
  // The amount is set after activation, so it replaces whatever the template's own value put on
  // the label. A button of another kind has no amount to set.
  if (auto* keyButton = clonedInteractiveButton->GetComponent<InteractiveButton_UseCurrency>()) {
    keyButton->SetAmountNeed(AreaData->DungeonKeyNeed);
  }
}

void DungeonEntrance::TriggerExited(Collider& other) {
  if (!triggered && clonedInteractiveButton && other.Object().tag == "Player") clonedInteractiveButton->Object().SetActive(false);
}

void DungeonEntrance::DoInteraction() {
  // Nothing in this class clears the flag again, since TriggerExited does not call the base
  // version that would.
  triggered = true;
  LevelManager::instance->BuildArea(*AreaData, true);
}

void DungeonEntrance::Destroyed() {
  // The base removes the label. The button was created without a parent, so it has to be destroyed
  // separately.
  AreaSwitcher::Destroyed();
  if (clonedInteractiveButton) clonedInteractiveButton->Object().Destroy();
}

}  // namespace grimvale
