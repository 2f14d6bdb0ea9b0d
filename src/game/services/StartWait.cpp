#include "game/services/StartWait.h"

#include <random>

#include "backend/Patience.h"
#include "engine/scene/Scene.h"
#include "game/services/Cloud.h"
#include "game/services/Stage.h"

namespace grimvale {
namespace {

std::string shown;

/// Shared by every step that waits, so that they ask again together, in one batch. A server that answers some requests and
/// turns others away does not shorten the pauses of those that it turns away.
struct Pauses {
  const Scene* scene = nullptr;
  std::optional<backend::Backoff> backoff;
  double nextTry = 0;
} pauses;

/// Real seconds until the next try of every step that waits.
double SecondsToNextTry() {
  const Scene& scene = Stage::GetScene();
  const double now = scene.time.unscaledElapsed;
  // A scene of its own, or one whose clock was set back, starts with the first pause.
  if (pauses.scene != &scene || pauses.nextTry - now > backend::Backoff::Longest()) {
    // Drawn around their length at a server, whose other players should not come back in step; exact on the device's own.
    pauses = {&scene, backend::Backoff(Cloud::Get().IsEmbedded() ? std::nullopt : std::optional(std::random_device()())), 0};
  }
  if (now >= pauses.nextTry) pauses.nextTry = now + pauses.backoff->Next();
  return pauses.nextTry - now;
}

const char* TermOf(const CloudError& error) {
  if (error.status == backend::Status::Throttled) return "StartWait_Throttled";
  const Cloud& cloud = Cloud::Get();
  const auto fault = cloud.Client().OutageFault();
  if (fault == backend::StoreFault::Full) return "StartWait_Full";
  if (fault) return cloud.IsEmbedded() ? "StartWait_Store" : "StartWait_ServerStore";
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
  co_await Stage::GetScene().Delay(static_cast<float>(SecondsToNextTry()));
  co_return true;
}

void StartWait::Over() {
  if (pauses.backoff) pauses.backoff->Reset();
  pauses.nextTry = 0;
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
