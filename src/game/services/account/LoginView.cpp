/*
 * Signs the player in to an existing account or sends a mail for resetting its password. Login
 * stores the identifier from the reply, closes the view, starts loading the cloud save and then
 * raises OnLoginSuccess. Failures end in a hint or a log line and leave the view open for another
 * try.
 */
#include "game/services/account/LoginView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/Cloud.h"
#include "game/shell/GameManager.h"

namespace grimvale {

REGISTER_CLASS(LoginView);

void LoginView::Describe(Schema<LoginView>& schema) {
  schema.Extends<AccountBindBase>();
  schema.Field("loginButton", &LoginView::loginButton);
  schema.Field("forgotPasswordButton", &LoginView::forgotPasswordButton);
}

void LoginView::Start() {
  AccountBindBase::Start();
  loginButton->onClick.Subscribe(this, &LoginView::Login);
  forgotPasswordButton->onClick.Subscribe(this, &LoginView::SendPasswordResetEmail);
}

Task<> LoginView::Login() {
  if (!isCloudInitialized) co_return LogWarning("Cloud not initialized yet");
  LogInfo("Login: Cloud is initialized, proceeding with login.");
  // Both are copied before the wait, so later edits to the fields do not change the running
  // request.
  const std::string email = EnteredEmail(), password = passwordInputField->GetText();
  if (email.empty() || password.empty()) co_return LogError("Email and password cannot be empty.");

  UIController::ShowGeneralBlackScreen(true);
  try {
    const Json account =
        co_await Cloud::Get().Ask({.operation = backend::Operation::SignIn, .email = email, .password = password});
    LogInfo("User logged in successfully: {}", account.At("identifier").AsString());
    // The identifier is stored first, so it is in place when the cloud save is loaded and when
    // listeners hear of the login.
    Cloud::Get().StoreIdentifier(account.At("identifier").AsString());
    UIController::PressBack();
    GameManager::Instance->LoadCloudSaveData();
    OnLoginSuccess.Raise();
  } catch (const CloudError& error) {
    HandleAuthError(error);
  } catch (const std::exception& error) {
    LogError("Login failed: {}", error.what());
  }
  // Both handlers fall through to this line, so the screen is lifted after a failure as well.
  UIController::ShowGeneralBlackScreen(false);
}

// Needs the address alone and ignores the password field. The hint to look for the mail is played
// only after the request has succeeded.
Task<> LoginView::SendPasswordResetEmail() {
  const std::string email = EnteredEmail();
  if (email.empty()) co_return HintViewManager::PlayMessage("PleaseEnterEmail");
  try {
    co_await Cloud::Get().Ask({.operation = backend::Operation::SendPasswordReset, .email = email});
    HintViewManager::PlayMessage("CheckYourEmail");
  } catch (const CloudError& error) {
    LogError("Failed to send password reset email: {}", error.what());
  }
}

}  // namespace grimvale
