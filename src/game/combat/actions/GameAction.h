#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Something that an actor can be told to do, and that reports when it is done.
class GameAction : public Component {
 public:
  static void Describe(Schema<GameAction>& schema);

  /// Starts the action. This plain one is done at once.
  virtual void DoAction() { RunCachedAction(); }
  void SetCachedAction(std::function<void()> action) { cachedAction = std::move(action); }
  void ClearCachedAction() { cachedAction = nullptr; }

  /// Tells whoever started the action that it is done. It stays set after it has run.
  std::function<void()> cachedAction;

 protected:
  /// Runs a copy, because the callback usually starts the next action and may replace itself.
  void RunCachedAction() const {
    if (const auto action = cachedAction) action();
  }
};

}  // namespace grimvale
