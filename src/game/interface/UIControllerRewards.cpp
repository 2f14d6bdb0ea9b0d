/*
 * Opens the reward view: items that arrive through OnGetItems are filtered by OpensView, then a
 * view is spawned on the reward layer, activated and bound to them.
 */
#include "game/interface/UIController.h"
#include "game/progression/rewards/GetItemView.h"
#include "game/services/TemplateNames.h"

namespace grimvale {

void UIController::Enabled() { Listen(GetItemHandler::OnGetItems, &UIController::SetGetItemView); }

// A missing template throws in SpawnRectTrasform; null means that the spawned object has no
// GetItemView.
GetItemView* UIController::SpawnItemView(std::string_view path) {
  GameObject* view = instance->SpawnRectTrasform(path);
  return view ? view->GetComponent<GetItemView>() : nullptr;
}

void UIController::SetGetItemView(const GameItems& items, int viewIndex) {
  if (!GetItemHandler::OpensView(items, viewIndex)) return;
  const Ref view = SpawnItemView(named::GetItemView_Chest);
  view->Object().SetActive(true);
  view->Bind(items);
}

}  // namespace grimvale
