#pragma once

#include <vector>

#include "game/combat/triggers/GameCondition.h"

namespace grimvale {

/// Tests its conditions on some occasion, and raises one of two events that the template binds.
class GameTrigger : public Component {
 public:
  static void Describe(Schema<GameTrigger>& schema);

  void DoEvent();
  virtual void DoSucessEvents() { OnSucessEvents.Raise(); }
  virtual void DoFailEvents() { OnFailEvents.Raise(); }

  Event<> OnSucessEvents, OnFailEvents;
  /// Tested in order, up to the first that fails.
  std::vector<Ref<GameCondition>> gameConditions;
};

}  // namespace grimvale
