#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// One test that a GameTrigger can ask for.
class GameCondition : public Component {
 public:
  static void Describe(Schema<GameCondition>& schema);

  virtual bool ConditionPass() = 0;
  virtual std::string GetMessage() { return {}; }

  /// For subclasses to raise.
  Event<> OnSuccessEvents, OnFailEvents;
};

}  // namespace grimvale
