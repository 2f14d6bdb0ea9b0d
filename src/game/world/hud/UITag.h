#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Lets an interface object be shown and hidden with all others of its tag.
class UITag : public Component {
 public:
  static void Describe(Schema<UITag>& schema);

 private:
  void Enabled() override;

  /// "Home" shows the object only in a home town.
  std::string Tag;
};

}  // namespace grimvale
