#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/UIController.h"
#include "game/services/Cloud.h"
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
  }

 private:
  void Enabled() override {
    Listen(GameManager::BroadCastAnyHandlerLoaded, &SplashScreen::SetView);
    Listen(ServerStatusChecker::OnServerCheckUpCompleted, &SplashScreen::ShowStartButton);
    Listen(GameManager::OnSaveDataCloned, &SplashScreen::SetUDID);
    Listen(LoginView::OnLoginSuccess, &SplashScreen::HideStartPanel);
  }

  void Start() override {
    loadingBarBase->SetActive(true);
    GameManager::Instance->LoadCrashReporting();
    HideStartPanel();
    startButton->onClick.Subscribe(this, &SplashScreen::StartButtonClicked);
    loginButton->onClick.Subscribe(this, &SplashScreen::ShowLoginView);
    SetUDID();
  }

  void SetView(const std::string& typeName, float progress) {
    loadingBarBase->SetActive(true);
    loadHandlerText->SetText(typeName);
    fillBar->SetFillAmount(progress);
  }

  void ShowStartButton() { startPanel->SetActive(true); }
  void HideStartPanel() { startPanel->SetActive(false); }
  void ShowLoginView() { UIController::PopupUI(named::LoginView, 12, true); }

  /// A device that has an identifier can only start with it.
  void SetUDID() {
    const std::string guid = Cloud::Get().StoredIdentifier();
    playerUDID->SetText(guid.empty() ? "--- --- ---" : guid);
    loginButton->Object().SetActive(guid.empty());
  }

  void StartButtonClicked() {
    GameManager::Instance->LoadCloudSaveData();
    startButton->Object().SetActive(false);
    loginButton->Object().SetActive(false);
  }

  /// The record type that loaded last, and the stored identifier.
  Ref<Text> loadHandlerText, playerUDID;
  Ref<GameObject> startPanel, loadingBarBase;
  Ref<Button> startButton, loginButton;
  Ref<Image> fillBar;
};

REGISTER_CLASS(SplashScreen);

}  // namespace grimvale
