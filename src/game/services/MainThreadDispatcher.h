#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Runs, in its next frame and in order, the actions that any thread hands in.
class MainThreadDispatcher : public Component {
 public:
  static inline Ref<MainThreadDispatcher> Instance;
  static void Do(std::function<void()> action);

 private:
  void Created() override;
  void Update() override;
};

}  // namespace grimvale
