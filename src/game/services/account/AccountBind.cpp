/*
 * Turns the typed address and password into a cloud account and carries the player's save over to
 * it. BindAccount checks readiness and input, asks the backend for the account and hands the reply
 * to MoveSaveTo, which clones the save under the new identifier. The local save is marked as bound
 * only after the clone has succeeded. If the clone fails, RemoveAccount deletes the fresh account
 * in the background, so the address can be used again.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/Cloud.h"
#include "game/services/Stage.h"
#include "game/services/account/AccountBindBase.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

constexpr float kSecondsBetweenRemovals = 1;

// The name becomes the tail of a message key, so WeakPassword leads to
// "AccountBindFailed_WeakPassword" and a status not listed here to "AccountBindFailed_Unknown".
std::string KindName(backend::Status status) {
  using enum backend::Status;
  return status == EmailAlreadyInUse ? "EmailAlreadyInUse"
         : status == InvalidEmail    ? "InvalidEmail"
         : status == WeakPassword    ? "WeakPassword"
                                     : "Unknown";
}

/// An account without the save would only block its address. An outage is the likeliest reason for having one, so this outlasts
/// it.
Task<> RemoveAccount(std::string identifier) {
  // The delay stands in the loop's step, so the first try runs at once and each further one a
  // second after the last failure. The number of tries has no limit.
  for (;; co_await Stage::GetScene().Delay(kSecondsBetweenRemovals)) {
    try {
      co_await Cloud::Get().Ask({.operation = backend::Operation::DeleteAccount, .identifier = identifier});
      co_return;
    } catch (const CloudError& error) {
      // Only an outage is worth another try; a different status would come back the same, so it
      // leaves the loop.
      if (error.status != backend::Status::Unavailable) throw;
    }
  }
}

}  // namespace

/// The panel that makes an e-mail account and moves the save to it.
class AccountBind : public AccountBindBase {
 public:
  static void Describe(Schema<AccountBind>& schema) {
    schema.Extends<AccountBindBase>();
    schema.Field("accountBindButton", &AccountBind::accountBindButton);
    schema.Field("linkedEmailAddress", &AccountBind::linkedEmailAddress);
    schema.Field("guidText", &AccountBind::guidText);
    schema.Field("connectedButton", &AccountBind::connectedButton);
  }

 private:
  void Start() override {
    AccountBindBase::Start();
    accountBindButton->onClick.Subscribe(this, &AccountBind::BindAccount);
    const std::string email = PlayerSaveData::GetPlayerSaveData()->Email;
    // An address made of blanks counts as none, so such a save shows the input fields.
    DisplayLinkedEmail(Trim(email).empty() ? "" : email);
  }

  /// An empty address gives the look of a save that is not bound.
  void DisplayLinkedEmail(const std::string& email) {
    const bool linked = !email.empty();
    linkedEmailAddress->SetText("Linked Account: " + email);
    for (GameObject* part : {&linkedEmailAddress->Object(), &*connectedButton}) part->SetActive(linked);
    for (GameObject* part : {&emailInputField->Object(), &passwordInputField->Object(), &accountBindButton->Object()})
      part->SetActive(!linked);
    guidText->SetText(SaveHandler::Instance()->UserGuid());
  }

  Task<> BindAccount() {
    if (!isCloudInitialized) {
      LogWarning("Cloud not initialized yet");
      co_return HintViewManager::PlayMessage("AccountBindFailed_CloudNotReady");
    }
    LogInfo("BindAccount: Cloud is initialized, proceeding with account binding.");
    const std::string email = EnteredEmail(), password = passwordInputField->GetText();
    if (email.empty() || password.empty()) {
      LogError("Email and password cannot be empty");
      co_return HintViewManager::PlayMessage("AccountBindFailed_EmptyFields");
    }
    UIController::ShowGeneralBlackScreen(true);
    // With the button off, a second press cannot ask for another account while this request runs.
    accountBindButton->SetInteractable(false);
    try {
      co_await MoveSaveTo(
          co_await Cloud::Get().Ask({.operation = backend::Operation::CreateAccount, .email = email, .password = password}),
          email);
    } catch (const CloudError& error) {
      // This plays its own hint for three of the statuses and only logs the others, so the message
      // below is what the player sees for those.
      HandleAuthError(error);
      HintViewManager::PlayMessage("AccountBindFailed_" + KindName(error.status));
    } catch (const std::exception& error) {
      // Such as a reply that cannot be read: the panel must still come back, or the black screen would stay for good.
      LogError("Account bind unexpected error: {}", error.what());
      HintViewManager::PlayMessage("AccountBindFailed_Unexpected");
    }
    // The wait may have outlasted the button, so it is tested first. The black screen does not
    // belong to the panel and is lifted either way.
    if (accountBindButton) accountBindButton->SetInteractable(true);
    UIController::ShowGeneralBlackScreen(false);
  }

  // Both parameters are taken by value, because a coroutine keeps them in its own frame while it
  // waits; references could dangle.
  Task<> MoveSaveTo(Json account, std::string email) {
    const std::string identifier = account.At("identifier").AsString();
    LogInfo("Account created successfully: {}", identifier);
    try {
      co_await SaveHandler::Instance()->CloneSaveDataToNewUID(identifier, email);
    } catch (const std::exception& error) {
      LogError("Account bind unexpected error: {}", error.what());
      HintViewManager::PlayMessage("AccountBindFailed_Unexpected");
      // Not awaited, so the panel comes back at once even if the deletion has to be retried for a
      // long time.
      RemoveAccount(identifier);
      co_return;
    }
    // From here on the save has moved, so an error goes to BindAccount's handlers and no longer
    // deletes the account.
    PlayerSaveData::GetPlayerSaveData()->BindAccount(email);
    if (guidText) DisplayLinkedEmail(account.At("email").AsString());
    HintViewManager::PlayMessage("AccountBindSuccess");
  }

  Ref<Button> accountBindButton;
  Ref<Text> linkedEmailAddress, guidText;
  /// Shown once an account is linked.
  Ref<GameObject> connectedButton;
};

REGISTER_CLASS(AccountBind);

}  // namespace grimvale
