#include "game/shell/ServerStatusChecker.h"

#include "backend/Layout.h"
#include "engine/scene/Schema.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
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
    if (reference.database.empty()) co_return LogError("ServerSettingDatabaseReference is null. Check Cloud configuration.");
    co_return LogInfo("Server is down for maintenance.{}", reference.database);
  }
  if (co_await IsUpdateAvailable(reference)) co_return;
  blocker->SetActive(false);
  OnServerCheckUpCompleted.Raise();
}

Task<bool> ServerStatusChecker::IsAvailable(backend::Address reference) {
  int64_t status = 0;
  try {
    const Json value = co_await Cloud::Get().Ask({backend::Operation::Read, {reference.database, backend::layout::serverStatus}});
    if (value.IsInteger()) status = value.AsInt64();
  } catch (const CloudError& error) {
    LogWarning("The server's status cannot be read: {}", error.what());
  }
  if (status == backend::layout::statusOpen) co_return true;
  maintanceView->Object().SetActive(true);
  maintanceView->Show(status);
  co_return false;
}

Task<bool> ServerStatusChecker::IsUpdateAvailable(backend::Address reference) {
  const char* path = backend::layout::requiredVersion;
  const double& now = GetTime().unscaledElapsed;
  LogInfo("[{:.3f}] Checking version for: {}", now, path);
  try {
    const Json value = co_await Cloud::Get().Ask({backend::Operation::Read, {reference.database, path}});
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
      if (*current >= *required) co_return false;
      LogInfo("[{:.3f}] UPDATE AVAILABLE", now);
      updateNotificationView->Object().SetActive(true);
      co_return true;
    }
  } catch (const std::exception& error) {
    LogError("[{:.3f}] Failed to check version: {}", now, error.what());
  }
  co_return false;
}

}  // namespace grimvale
