#pragma once

#include "game/world/props/MapProp_TimedAction.h"

namespace grimvale {

NAMED_ENUM(PortalType, Home, Act, End);

/// Leads to the home of this act, of the next act, or of the next tier's first.
class ReturnHomePortal : public MapProp_TimedAction {
 public:
  static void Describe(Schema<ReturnHomePortal>& schema);

  /// Also makes its label.
  void SetPortalType(PortalType type);

 private:
  void Start() override {}
  void DoAction() override;

  PortalType portalType = PortalType::Home;
};

}  // namespace grimvale
