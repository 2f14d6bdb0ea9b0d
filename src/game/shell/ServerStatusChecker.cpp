/*
 * Asks the server two questions in turn once the game data is initialized: whether it is open,
 * then whether it requires a newer version. CheckStatus puts them through IsAvailable and
 * IsUpdateAvailable, which activate a view when the answer keeps the player out. Only when both
 * let him through is the blocker lifted and OnServerCheckUpCompleted raised, which SplashScreen
 * answers with its start panel.
 */
#include "game/shell/ServerStatusChecker.h"

#include "backend/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/services/Cloud.h"
#include "game/services/StartWait.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/RecordType.h"
#include "game/shell/GameManager.h"
#include "game/shell/ServerGateViews.h"
#include "game/shell/Version.h"

namespace grimvale {
REGISTER_CLASS(ServerStatusChecker);

void ServerStatusChecker::Describe(Schema<ServerStatusChecker>& schema) {
  schema.Field("maintanceView", &ServerStatusChecker::maintanceView);
  schema.Field("updateNotificationView", &ServerStatusChecker::updateNotificationView);
  schema.Field("blocker", &ServerStatusChecker::blocker);
  schema.Field("cloudDatabaseSetting", &ServerStatusChecker::cloudDatabaseSetting);
}

void ServerStatusChecker::Enabled() { Listen(GameManager::OnGameDataInitialized, &ServerStatusChecker::CheckStatus); }

Task<> ServerStatusChecker::CheckStatus() {
  const backend::Address reference{cloudDatabaseSetting->serverSettingDatabaseURL, ""};
  if (!co_await IsAvailable(reference)) {
    // Both returns leave the blocker up; the address only decides which line is logged.
    if (reference.database.empty()) co_return LogError("ServerSettingDatabaseReference is null. Check Cloud configuration.");
    co_return LogInfo("Server is down for maintenance.{}", reference.database);
  }
  if (co_await IsUpdateAvailable(reference)) co_return;
  blocker->SetActive(false);
  OnServerCheckUpCompleted.Raise();
}

// A lost or busy server is waited for, since it may come back; a status that is there but cannot be read keeps the gates shut,
// and says so, since asking again cannot mend it.
Task<bool> ServerStatusChecker::IsAvailable(backend::Address reference) {
  const char* row = backend::layout::serverStatus;
  Json value;
  try {
    co_await StartWait::Until(
        [&]() -> Task<> { value = co_await Cloud::Get().Ask({backend::Operation::Read, {reference.database, row}}); });
  } catch (const CloudError& error) {
    LogError("The server's status \"{}\" cannot be read: {}", row, error.what());
    co_return ShutAsUnreadable();
  }
  if (!value.IsInteger()) {
    // Null is a missing status, shown as a maintenance without an estimate; a text or a fraction
    // is damaged.
    if (!value.IsNull()) {
      LogError("The server's status \"{}\" is damaged: it holds {} where a number belongs", row, Excerpt(value));
      co_return ShutAsUnreadable();
    }
    maintanceView->Object().SetActive(true);
    maintanceView->Show(0);
    co_return false;
  }
  // An integer other than statusOpen goes to the view as the end of the maintenance, even when
  // that has passed.
  if (value.AsInt64() == backend::layout::statusOpen) co_return true;
  maintanceView->Object().SetActive(true);
  // Not awaited, so the answer does not wait for the view to learn the server's time.
  maintanceView->Show(value.AsInt64());
  co_return false;
}

// The result is false in every case, so that IsAvailable can return it as its own answer.
bool ServerStatusChecker::ShutAsUnreadable() {
  maintanceView->Object().SetActive(true);
  maintanceView->ShowUnreadable();
  return false;
}

Task<bool> ServerStatusChecker::IsUpdateAvailable(backend::Address reference) {
  const char* path = backend::layout::requiredVersion;
  const double& now = GetTime().unscaledElapsed;
  LogInfo("[{:.3f}] Checking version for: {}", now, path);
  try {
    // Only a version that cannot be read lets the player in unchecked, not one that a busy server did not send yet.
    Json value;
    co_await StartWait::Until(
        [&]() -> Task<> { value = co_await Cloud::Get().Ask({backend::Operation::Read, {reference.database, path}}); });
    // A value that is no string is parsed from its JSON text: the number 1.2 has two parts and
    // gives nothing. Null becomes a text without dots, so it gives nothing either and reaches its
    // own message below.
    const auto required = ParseVersion(value.IsString() ? value.AsString() : value.Dump()),
               current = ParseVersion(GameManager::kVersion);
    if (value.IsNull()) {
      LogError("[{:.3f}] No data found in Cloud at {}", now, path);
    } else if (!required) {
      LogError("[{:.3f}] Invalid version format in Cloud", now);
    } else if (!current) {
      LogError("[{:.3f}] Invalid current app version format", now);
    } else {
      LogInfo("[{:.3f}] SERVER VERSION ({}): {}", now, path, fmt::join(*required, "."));
      LogInfo("[{:.3f}] CURRENT VERSION: {}", now, fmt::join(*current, "."));
      // The arrays compare part by part as numbers, so 1.10.0 satisfies a required 1.9.5.
      if (*current >= *required) co_return false;
      LogInfo("[{:.3f}] UPDATE AVAILABLE", now);
      updateNotificationView->Object().SetActive(true);
      co_return true;
    }
  } catch (const std::exception& error) {
    // A failed request or a part that is no number ends here, and the player is let in below.
    LogError("[{:.3f}] Failed to check version: {}", now, error.what());
  }
  co_return false;
}

}  // namespace grimvale
