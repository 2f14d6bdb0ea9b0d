#include "game/services/StartWait.h"

#include "backend/Patience.h"
#include "engine/scene/Scene.h"
#include "game/services/Cloud.h"
#include "game/services/Stage.h"

namespace grimvale {
namespace {

/// Between the game's own tries. Answers come at once while the backend holds its requests back, so this costs nothing.
constexpr float kSecondsBetweenTries = 1;

std::string shown;

const char* TermOf(const CloudError& error) {
  if (error.status == backend::Status::Throttled) return "StartWait_Throttled";
  const Cloud& cloud = Cloud::Get();
  if (cloud.Client().OutageFault()) return cloud.IsEmbedded() ? "StartWait_Store" : "StartWait_ServerStore";
  return "StartWait_Unreachable";
}

}  // namespace

const std::string& StartWait::Shown() { return shown; }

Task<bool> StartWait::After(CloudError error) {
  if (!backend::PassesWithTime(error.status, Cloud::Get().Client().OutageFault())) co_return false;
  const std::string term = TermOf(error);
  if (std::exchange(shown, term) != term) {
    LogWarning("The start waits: {}", error.what());
    // A throttled claim's own words ask the player to come back later, where the game comes back by itself.
    OnChanged.Raise(term, error.status == backend::Status::Throttled ? "" : error.what());
  }
  co_await Stage::GetScene().Delay(kSecondsBetweenTries);
  co_return true;
}

void StartWait::Over() {
  if (std::exchange(shown, {}).empty()) return;
  LogInfo("The start goes on");
  OnChanged.Raise({}, {});
}

Task<> StartWait::Until(std::function<Task<>()> step) {
  for (;;) {
    std::optional<CloudError> failed;
    try {
      co_await step();
      co_return Over();
    } catch (const CloudError& error) {
      failed = error;
    }
    if (!co_await After(*failed)) throw *failed;
  }
}

}  // namespace grimvale
