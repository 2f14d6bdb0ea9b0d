/*
 * Holds what the account panels share: a request at start that finds out whether the backend is
 * ready, the hints for failed requests and the reading of the address. The answer is kept in
 * isCloudInitialized, which binding and login test before they send anything.
 */
#include "game/services/account/AccountBindBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/TextField.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/Cloud.h"

namespace grimvale {

void AccountBindBase::Describe(Schema<AccountBindBase>& schema) {
  schema.Field("emailInputField", &AccountBindBase::emailInputField);
  schema.Field("passwordInputField", &AccountBindBase::passwordInputField);
}

Task<> AccountBindBase::InitializeCloud() {
  LogInfo("Accountbind Initializing Cloud...");
  try {
    co_await Cloud::Get().Ask({backend::Operation::Ready});
    // Set only after the reply has come; a CloudError leaves it false.
    isCloudInitialized = true;
    LogInfo("Cloud initialized successfully.");
  } catch (const CloudError& error) {
    LogError("Could not resolve Cloud dependencies: {}", error.what());
  }
}

void AccountBindBase::HandleAuthError(const CloudError& e) {
  switch (e.status) {
    case backend::Status::EmailAlreadyInUse: return HintViewManager::PlayMessage("EmailAlreadyRegisted");
    case backend::Status::InvalidEmail: return HintViewManager::PlayMessage("InvalidEmailFormat");
    case backend::Status::WeakPassword: return HintViewManager::PlayMessage("PasswordTooWeak");
    // No hint is played here, so a caller that wants the player to know must play one.
    default: return LogError("Login failed: {}", e.what());
  }
}

// An entry of blanks alone comes back empty and is caught by the callers' tests for empty input.
std::string AccountBindBase::EnteredEmail() const { return std::string(Trim(emailInputField->GetText())); }

}  // namespace grimvale
