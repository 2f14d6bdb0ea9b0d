#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"

namespace grimvale {

NAMED_ENUM(GradientDirection, Vertical, Horizontal);

/// Tints the image of its object with a gradient for as long as it is enabled.
class UIGradient : public engine::Component {
 public:
  static void Describe(engine::Schema<UIGradient>& schema);

  const engine::Gradient& GetGradient() const { return gradient; }
  void SetGradient(const engine::Gradient& value);

 private:
  void Enabled() override { Tint(gradient); }
  void Disabled() override { Tint({}); }
  void Tint(const engine::Gradient& with);

  GradientDirection GradientType = GradientDirection::Vertical;
  /// Moves the gradient along, as a fraction of the image.
  float Offset = 0;
  /// From the bottom or the left.
  engine::Gradient gradient;
};

}  // namespace grimvale
