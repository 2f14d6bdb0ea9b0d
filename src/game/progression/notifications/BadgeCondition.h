#pragma once

#include "game/combat/triggers/GameCondition.h"

namespace grimvale {

/// A condition that tests itself whenever its facts may have changed, and raises its success or fail events.
class BadgeCondition : public GameCondition {
 protected:
  /// For Enabled: refreshes on each of the events, and at once if the saves are loaded.
  void RefreshOn(std::initializer_list<Event<>*> events);
  virtual void Show(bool passed) { (passed ? OnSuccessEvents : OnFailEvents).Raise(); }

 private:
  void Refresh();
};

}  // namespace grimvale
