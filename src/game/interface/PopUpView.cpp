/*
 * Can stop time while a pop-up is enabled, and passes opening and closing on to UIController.
 * PopUpUIHandler asks it for a pop-up by template name, and a close button makes it go back one
 * step. The button handlers are attached in Start.
 */
#include "game/interface/PopUpView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/UIController.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(PopUpView);
REGISTER_CLASS(PopUpUIHandler);

void PopUpView::Describe(Schema<PopUpView>& schema) {
  schema.Field("closeButtons", &PopUpView::closeButtons);
  schema.Field("pauseGame", &PopUpView::pauseGame);
  schema.Operation("CloseView", &PopUpView::CloseView);
  schema.Operation("StartLevelHandler", &PopUpView::StartLevelHandler);
}

void PopUpView::Enabled() {
  if (pauseGame) GetTime().scale = 0;
}

void PopUpView::Disabled() {
  if (pauseGame) GetTime().scale = 1;
}

void PopUpView::Start() {
  for (const auto& button : closeButtons) button->onClick.Subscribe(this, &PopUpView::CloseView);
}

// Closes whatever UIController finds newest, which need not be this view.
void PopUpView::CloseView() { UIController::PressBack(); }

void PopUpView::StartLevelHandler() {
  const AreaData* here = LevelManager::CurrentArea();
  // With no current area, or no row for the next one, nothing is built, but the view still goes
  // back.
  if (const AreaData* next = here ? FindRow<AreaData>(here->NextAreaData) : nullptr)
    LevelManager::instance->BuildArea(*next, true);
  UIController::PressBack();
}

// Flushes the queue of the whole scene, not only this view's lists.
void PopUpView::RebuildLayout() { GetScene().Get<LayoutQueue>().Flush(); }

void PopUpUIHandler::Describe(Schema<PopUpUIHandler>& schema) {
  schema.Field("button", &PopUpUIHandler::button);
  schema.Field("popupPath", &PopUpUIHandler::popupPath);
  schema.Field("index", &PopUpUIHandler::index);
  schema.Field("fadeOtherUIs", &PopUpUIHandler::fadeOtherUIs);
  schema.Operation("OpenPopUpView", &PopUpUIHandler::OpenPopUpView);
}

void PopUpUIHandler::Start() {
  // The button is optional; OpenPopUpView can also be called as a schema operation.
  if (button) button->onClick.Subscribe(this, &PopUpUIHandler::OpenPopUpView);
}

void PopUpUIHandler::OpenPopUpView() { UIController::PopupUI(popupPath, index, fadeOtherUIs); }

}  // namespace grimvale
