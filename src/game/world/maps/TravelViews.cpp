/*
 * Shows an act's map in three settings: a waypoint popup with tier and act tabs, a popup for the
 * current act alone, and an overlay that stands while a dungeon is built. All of them get their
 * map from AreaView::Spawn, given a parent, a tier and an act. In the waypoint popup a click is
 * first checked against the save data and then goes through Show, which redraws the tabs and
 * replaces the map. The tier on display is kept in LevelManager's CachedTier, so act clicks and
 * tab colours are judged by the tier being looked at, not the one being played.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/interface/PopUpView.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/maps/AreaView.h"

namespace grimvale {

/// The parts of one act's tab.
class ActButton : public Component {
 public:
  static void Describe(Schema<ActButton>& schema) {
    schema.Field("button", &ActButton::button);
    schema.Field("actHighlight", &ActButton::actHighlight);
    schema.Field("actText", &ActButton::actText);
  }

  Ref<Button> button;
  Ref<GameObject> actHighlight;
  Ref<Text> actText;
};

/// The waypoint's view: choose a tier and an act, and then an area on its map.
class AreaSwitchController : public PopUpView {
 public:
  static void Describe(Schema<AreaSwitchController>& schema) {
    schema.Extends<PopUpView>();
    schema.Field("actButtons", &AreaSwitchController::actButtons);
    schema.Field("normalButton", &AreaSwitchController::normalButton);
    schema.Field("nightmareButton", &AreaSwitchController::nightmareButton);
    schema.Field("hellButton", &AreaSwitchController::hellButton);
    schema.Field("buttonHighlights", &AreaSwitchController::buttonHighlights);
    schema.Field("areaViewContainer", &AreaSwitchController::areaViewContainer);
    schema.Field("endGameButton", &AreaSwitchController::endGameButton);
    schema.Field("endGameActHighlight", &AreaSwitchController::endGameActHighlight);
  }

 private:
  // Answers for the tier in CachedTier, so that must be set before the call. A tier without a save
  // record counts as not reached for any act.
  static bool IsReached(int act) {
    const auto record = LevelSaveData::Find(LevelManager::instance->CachedTier);
    return record && record->GetCurrentActSaveData(act);
  }

  void Start() override {
    PopUpView::Start();
    // These number the tabs in list order: normal is 0, nightmare 1 and hell 2. Each handler
    // captures its own copy, so later increments do not change it.
    int tier = 0, act = 0;
    for (Button* tab : {normalButton, nightmareButton, hellButton})
      tab->onClick.Subscribe(this, [this, tier = tier++] { SwitchTier(tier); });
    for (ActButton* tab : actButtons) tab->button->onClick.Subscribe(this, [this, act = act++] { SwitchAct(act); });
    // The end-game act has its own button but passes the same IsReached check as the others.
    endGameButton->onClick.Subscribe(this, [this] { SwitchAct(LevelManager::endGameActID); });
    // Opens on the place being played, without a check, and overwrites a CachedTier left from
    // browsing earlier.
    Show(LevelManager::instance->currentTier, LevelManager::instance->currentAct);
  }

  // A new tier opens at act 0, because the act on display may not be reached there. With act 3 of
  // tier 0 showing, a click on nightmare leads to Show(1, 0).
  void SwitchTier(int tier) { LevelSaveData::Find(tier) ? Show(tier, 0) : HintViewManager::PlayMessage("TierNotReached"); }
  void SwitchAct(int act) {
    IsReached(act) ? Show(LevelManager::instance->CachedTier, act) : HintViewManager::PlayMessage("ActNotReached");
  }

  void Show(int tier, int act) {
    // Must come before the loop over the act tabs, since IsReached reads CachedTier; set later,
    // the tabs would be coloured for the previous tier.
    LevelManager::instance->CachedTier = tier;
    for (int i = 0; i < std::ssize(buttonHighlights); i++) buttonHighlights[i]->SetActive(i == tier);
    for (int i = 0; i < std::ssize(actButtons); i++) {
      // An act number beyond the list matches no tab, so all these highlights go dark.
      actButtons[i]->actHighlight->SetActive(i == act);
      actButtons[i]->actText->SetColor(IsReached(i) ? kWhite : Color{0.5f, 0.5f, 0.5f});
    }
    endGameActHighlight->SetActive(act > LevelManager::lastActID);
    // Removes the map of the previous choice, which would otherwise stay in the container beside
    // the new one.
    areaViewContainer->DestroyChildren();
    AreaView::Spawn(*areaViewContainer, tier, act, true);
  }

  /// By act, and the highlights by tier.
  std::vector<Ref<ActButton>> actButtons;
  std::vector<Ref<GameObject>> buttonHighlights;
  Ref<Button> normalButton, nightmareButton, hellButton, endGameButton;
  Ref<GameObject> areaViewContainer, endGameActHighlight;
};

/// The map of the current act alone.
class AreaView_AreaSelect : public PopUpView {
 public:
  static void Describe(Schema<AreaView_AreaSelect>& schema) {
    schema.Extends<PopUpView>();
    schema.Field("areaViewContainer", &AreaView_AreaSelect::areaViewContainer);
  }

 private:
  void Start() override {
    PopUpView::Start();
    // Reads currentTier rather than CachedTier, so browsing in the waypoint popup does not alter
    // what this one shows.
    AreaView::Spawn(*areaViewContainer, LevelManager::instance->currentTier, LevelManager::instance->currentAct, true);
  }

  Ref<GameObject> areaViewContainer;
};

/// Covers each build with the act's map.
class AreaViewManager : public Component {
  void Enabled() override {
    Listen(LevelManager::OnDungeonCreateStarted, &AreaViewManager::SpawnAreaView);
    Listen(LevelManager::OnDungeonCreated, &AreaViewManager::ClearAreaView);
  }

  void SpawnAreaView() {
    // Two builds may start without a finished one between them; clearing first keeps the earlier
    // overlay from being left behind when the reference is overwritten.
    ClearAreaView();
    const LevelManager& levels = *LevelManager::instance;
    GameObject& layer = UIController::GetRectTransformWithLayer(12)->Object();
    clonedAreaView = &AreaView::Spawn(layer, levels.currentTier, levels.currentAct, false).Object();
    // The overlay is only there to be seen, so it takes no pointer input.
    clonedAreaView->AddComponent<CanvasGroup>().takesPointer = false;
  }

  // Does nothing when no overlay has been spawned, as on the first build.
  void ClearAreaView() {
    if (clonedAreaView) clonedAreaView->Destroy();
  }

  Ref<GameObject> clonedAreaView;
};

REGISTER_CLASS(ActButton);
REGISTER_CLASS(AreaSwitchController);
REGISTER_CLASS(AreaView_AreaSelect);
REGISTER_CLASS(AreaViewManager);

}  // namespace grimvale
