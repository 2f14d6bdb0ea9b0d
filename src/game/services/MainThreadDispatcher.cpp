/*
 * Collects actions under a mutex and runs them from the component's Update, oldest first.
 */
#include "game/services/MainThreadDispatcher.h"

#include <atomic>
#include <mutex>

#include "engine/scene/Schema.h"

namespace grimvale {
namespace {

std::mutex pendingMutex;
std::vector<std::function<void()>> pending;
std::atomic<bool> hasWork = false;

}  // namespace

REGISTER_CLASS(MainThreadDispatcher);

void MainThreadDispatcher::Do(std::function<void()> action) {
  const std::lock_guard lock(pendingMutex);
  pending.push_back(std::move(action));
  hasWork = true;
}

void MainThreadDispatcher::Created() {
  if (Instance) return Object().Destroy();
  Instance = this;
}

void MainThreadDispatcher::Update() {
  // The flag spares idle frames the lock.
  if (!hasWork) return;
  std::vector<std::function<void()>> working;
  {
    const std::lock_guard lock(pendingMutex);
    // The swap lets the actions run unlocked, so one may call Do itself; what it adds waits for a
    // later Update.
    working.swap(pending);
    hasWork = false;
  }
  for (const auto& action : working) {
    if (action) Guarded("main-thread action", action);
  }
}

}  // namespace grimvale
