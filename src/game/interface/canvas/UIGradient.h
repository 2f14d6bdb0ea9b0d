#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

NAMED_ENUM(GradientDirection, Vertical, Horizontal);

/// Tints the image of its object with a gradient for as long as it is enabled.
class UIGradient : public Component {
 public:
  static void Describe(Schema<UIGradient>& schema);

  const Gradient& GetGradient() const { return gradient; }
  void SetGradient(const Gradient& value);

 private:
  void Enabled() override { Tint(gradient); }
  void Disabled() override { Tint({}); }
  void Tint(const Gradient& with);

  GradientDirection GradientType = GradientDirection::Vertical;
  /// Moves the gradient along, as a fraction of the image.
  float Offset = 0;
  /// From the bottom or the left.
  Gradient gradient;
};

}  // namespace grimvale
