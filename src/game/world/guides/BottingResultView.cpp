/*
 * Shows the totals of an auto-play run as a list of lines, with the time it took and a button that
 * leads home. Start does all the reading from BottingManager, once, so the figures do not change
 * while the view is open. It also ends the run, which means that opening this view is what stops
 * auto-play.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"
#include "game/world/guides/BottingManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// One line of the result.
class BottingResultPanel : public Component {
 public:
  static void Describe(Schema<BottingResultPanel>& schema) {
    schema.Field("titleText", &BottingResultPanel::titleText);
    schema.Field("amountText", &BottingResultPanel::amountText);
  }

  void SetView(std::string title, std::string amount) {
    titleText->SetText(std::move(title));
    amountText->SetText(std::move(amount));
  }

 private:
  Ref<Text> titleText, amountText;
};

/// What auto-play collected, and the way home.
class BottingResultView : public Component {
 public:
  static void Describe(Schema<BottingResultView>& schema) {
    schema.Field("resultPanelPrefab", &BottingResultView::resultPanelPrefab);
    schema.Field("resultPanelContainer", &BottingResultView::resultPanelContainer);
    schema.Field("timeSpent", &BottingResultView::timeSpent);
    schema.Field("RespawnButton", &BottingResultView::RespawnButton);
  }

 private:
  // Needs a BottingManager that has already started, since its Instance is used without a check.
  void Start() override {
    BottingManager& run = *BottingManager::Instance;
    AddLine("Gold Earn", StringConst::GoldIcon, run.goldEarned);
    AddLine("Equipment Found", "", run.equipmentFound);
    AddLine("Unique Found", "", run.uniqueFound);
    AddLine("Shard Earn", "<sprite name=\"Shard\">", run.shardEarned);
    AddLine("Rune Earn", "", run.runeEarned);
    // The time runs from StartBotting to the opening of this view: a start at second 100 and an
    // opening at 250 give 150 seconds to format.
    timeSpent->SetText(StringExtension::GetDisplayTime(Now() - run.bottingStartTime));
    RespawnButton->onClick.Subscribe(this, &BottingResultView::Respawn);
    // While the run is on, Update goes on asking for this view and dragging the hero.
    run.StopBotting();
  }

  void AddLine(const char* title, const std::string& icon, int amount) {
    // The icon is markup set straight before the number, so an empty one leaves the bare amount,
    // such as "12".
    GetScene().Instantiate(*resultPanelPrefab, {resultPanelContainer}).SetView(title, icon + std::to_string(amount));
  }

  void Respawn() {
    Object().Destroy();
    LevelManager::instance->ReturnToHome();
  }

  Ref<BottingResultPanel> resultPanelPrefab;
  Ref<GameObject> resultPanelContainer;
  Ref<Text> timeSpent;
  Ref<Button> RespawnButton;
};

REGISTER_CLASS(BottingResultPanel);
REGISTER_CLASS(BottingResultView);

}  // namespace grimvale
