/*
 * Turns events from the start-up into what the first screen shows. Loading moves the bar,
 * StartWait sets the waiting text, and the finished server check opens the start panel. From there
 * the player either starts, which loads the cloud save through GameManager, or opens the login
 * view, whose success closes the panel. The stored identifier decides whether login is offered.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/UIController.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/Cloud.h"
#include "game/services/StartWait.h"
#include "game/services/TemplateNames.h"
#include "game/services/account/LoginView.h"
#include "game/shell/GameManager.h"
#include "game/shell/ServerStatusChecker.h"

namespace grimvale {

/// The first view: the way in once the server has agreed, and the bar that fills as the save loads.
class SplashScreen : public Component {
 public:
  static void Describe(Schema<SplashScreen>& schema) {
    schema.Field("loadHandlerText", &SplashScreen::loadHandlerText);
    schema.Field("startPanel", &SplashScreen::startPanel);
    schema.Field("startButton", &SplashScreen::startButton);
    schema.Field("loginButton", &SplashScreen::loginButton);
    schema.Field("playerUDID", &SplashScreen::playerUDID);
    schema.Field("loadingBarBase", &SplashScreen::loadingBarBase);
    schema.Field("fillBar", &SplashScreen::fillBar);
    schema.Field("waitText", &SplashScreen::waitText);
    schema.Field("waitDetailText", &SplashScreen::waitDetailText);
  }

 private:
  void Enabled() override {
    Listen(GameManager::BroadCastAnyHandlerLoaded, &SplashScreen::SetView);
    Listen(ServerStatusChecker::OnServerCheckUpCompleted, &SplashScreen::ShowStartButton);
    Listen(GameManager::OnSaveDataCloned, &SplashScreen::SetUDID);
    Listen(LoginView::OnLoginSuccess, &SplashScreen::HideStartPanel);
    Listen(StartWait::OnChanged, &SplashScreen::ShowWait);
  }

  void Start() override {
    loadingBarBase->SetActive(true);
    GameManager::Instance->LoadCrashReporting();
    // The panel stays closed until OnServerCheckUpCompleted opens it.
    HideStartPanel();
    startButton->onClick.Subscribe(this, &SplashScreen::StartButtonClicked);
    loginButton->onClick.Subscribe(this, &SplashScreen::ShowLoginView);
    // Shows an identifier that is already stored; OnSaveDataCloned calls this again later, when
    // there may be a new one.
    SetUDID();
  }

  // The type name is shown untranslated, unlike the term in ShowWait, and the progress goes to the
  // bar unchanged.
  void SetView(const std::string& typeName, float progress) {
    loadingBarBase->SetActive(true);
    loadHandlerText->SetText(typeName);
    fillBar->SetFillAmount(progress);
  }

  /// Why the start waits, until it goes on by itself.
  void ShowWait(const std::string& term, const std::string& detail) {
    // An empty term means that the wait is over: the text is hidden and its last words are left in
    // place.
    waitText->Object().SetActive(!term.empty());
    if (term.empty()) return;
    waitText->SetText(StringExtension::Translate(term));
    waitDetailText->SetText(detail);
  }

  void ShowStartButton() { startPanel->SetActive(true); }
  void HideStartPanel() { startPanel->SetActive(false); }
  void ShowLoginView() { UIController::PopupUI(named::LoginView, 12, true); }

  /// A device that has an identifier can only start with it.
  void SetUDID() {
    const std::string guid = Cloud::Get().StoredIdentifier();
    playerUDID->SetText(guid.empty() ? "--- --- ---" : guid);
    // With no identifier the placeholder is shown and login is offered; with one, login is hidden.
    loginButton->Object().SetActive(guid.empty());
  }

  void StartButtonClicked() {
    GameManager::Instance->LoadCloudSaveData();
    // Hidden so that a second press cannot start the load again.
    startButton->Object().SetActive(false);
    loginButton->Object().SetActive(false);
  }

  /// The record type that loaded last, and the stored identifier.
  Ref<Text> loadHandlerText, playerUDID;
  /// Hidden while nothing waits.
  Ref<Text> waitText, waitDetailText;
  Ref<GameObject> startPanel, loadingBarBase;
  Ref<Button> startButton, loginButton;
  Ref<Image> fillBar;
};

// LoadStartingContent looks for this class by name on the root of the SplashScreen template and
// reports a problem when it is absent.
REGISTER_CLASS(SplashScreen);

}  // namespace grimvale
