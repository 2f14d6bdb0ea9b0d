#pragma once

#include "engine/scene/Component.h"

namespace grimvale {

/// The base of everything in a scene that has a level and a stat table.
class Actor : public engine::Component {
 public:
  virtual void Initialize(int level) = 0;
};

}  // namespace grimvale
