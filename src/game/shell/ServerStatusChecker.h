#pragma once

#include "backend/Request.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class MaintanceView;
class UpdateNotificationView;
struct CloudDatabaseSetting;

/// Keeps the start screen blocked until the server has said that it is open and that this version may play.
class ServerStatusChecker : public Component {
 public:
  static void Describe(Schema<ServerStatusChecker>& schema);

  static inline Event<> OnServerCheckUpCompleted;

  Task<> CheckStatus();
  /// A status that is missing counts as a maintenance, and one that is damaged keeps the gates shut with its own message; a
  /// server that cannot be reached, or is busy, is asked again until it answers.
  Task<bool> IsAvailable(backend::Address reference);
  /// A version that cannot be read lets the player in.
  Task<bool> IsUpdateAvailable(backend::Address reference);

 private:
  void Enabled() override;
  bool ShutAsUnreadable();

  /// Both are inactive until needed.
  Ref<MaintanceView> maintanceView;
  Ref<UpdateNotificationView> updateNotificationView;
  Ref<GameObject> blocker;
  const CloudDatabaseSetting* cloudDatabaseSetting = nullptr;
};

}  // namespace grimvale
