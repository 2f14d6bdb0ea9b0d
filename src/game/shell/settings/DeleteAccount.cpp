/*
 * Deletes the account, if the player is signed in to it, then the save tree, and reads the tree
 * back to see that it is empty. Saving is suspended meanwhile, and the black screen covers the
 * game. Success clears the stored identifier and quits; failure resumes both the writes and the
 * game.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/widgets/PressAndHoldButton.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

/// Held down, it deletes the player's account and save and quits; the next start is a new player's.
class DeleteAccount : public PressAndHoldButton {
 public:
  static void Describe(Schema<DeleteAccount>& schema) {
    schema.Extends<PressAndHoldButton>();
    schema.Field("databaseSetting", &DeleteAccount::databaseSetting);
    schema.Field("debugMessage", &DeleteAccount::debugMessage);
  }

 private:
  using Operation = backend::Operation;

  void DoAction() override {
    // Sets the flag and reads its former value in one step, so a second hold starts no second
    // deletion.
    if (!std::exchange(triggered, true)) DeleteAccountAsync(SaveHandler::Instance()->UserGuid());
  }

  // The identifier is taken by value, since the coroutine outlives the call in DoAction.
  Task<> DeleteAccountAsync(std::string udid) {
    Scene& scene = GetScene();
    // Copied before the first co_await; no later step reads a member of the button.
    const Ref<Text> label = debugMessage;
    const auto show = [label](std::string_view message) {
      if (label) label->SetText(message);
    };
    const backend::Address tree{databaseSetting->databaseURL, "users/" + udid};
    UIController::ShowGeneralBlackScreen(true);
    // Comes before any deletion, or a save written meanwhile could put the tree back.
    SaveHandler::Instance()->SuspendWrites();
    bool gone = false;
    try {
      if (co_await IsSignedInAsPlayer(udid)) {
        show("Deleting user's email...");
        co_await Cloud::Get().Ask({.operation = Operation::DeleteAccount, .identifier = udid});
        gone = true;  // The save goes with the account, whatever fails below.
        LogInfo("User account deleted from Cloud Authentication.");
        show("User's email deleted.");
      }
      co_await Cloud::Get().Ask({Operation::Delete, tree});
      // Set before the check, so that a read that throws still leaves the deletion counted as
      // done. A read that answers decides anew.
      gone = true;
      gone = (co_await Cloud::Get().Ask({Operation::Read, tree})).IsNull();
      if (!gone) LogError("Failed to delete user data: Data still exists in the database.");
    } catch (const std::exception& error) {
      LogError("Failed to delete account: {}", error.what());
    }
    if (!gone) {
      SaveHandler::Instance()->ResumeWrites();
      UIController::ShowGeneralBlackScreen(false);
      co_return show("Failed to delete user data.");
    }
    // Before the pause, in which the player may close the game himself.
    Cloud::Get().StoreIdentifier({});
    co_await scene.Delay(1);
    show("Player Keys had been deleted...");
    scene.RequestQuit();
  }

  static Task<bool> IsSignedInAsPlayer(std::string udid) {
    const std::string email = PlayerSaveData::GetPlayerSaveData()->Email;
    // A save without an email has no account to delete, so the server is not asked.
    if (email.empty()) co_return false;
    const Json account = co_await Cloud::Get().Ask({.operation = Operation::GetAccount, .identifier = udid});
    // Null is tested before the email is read, and upper and lower case count as equal.
    co_return !account.IsNull() && ToLower(account.At("email").AsString()) == ToLower(email);
  }

  const CloudDatabaseSetting* databaseSetting = nullptr;
  /// Tells how the deletion is going.
  Ref<Text> debugMessage;
  bool triggered = false;
};

REGISTER_CLASS(DeleteAccount);

}  // namespace grimvale
