#include "game/interface/canvas/UIGradient.h"

#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace grimvale {

REGISTER_COMPONENT(UIGradient);

void UIGradient::Describe(engine::Schema<UIGradient>& schema) {
  schema.Field("GradientType", &UIGradient::GradientType);
  schema.Field("Offset", &UIGradient::Offset);
  schema.Field("gradient", &UIGradient::gradient);
}

void UIGradient::SetGradient(const engine::Gradient& value) {
  gradient = value;
  if (IsActiveAndEnabled()) Tint(gradient);
}

void UIGradient::Tint(const engine::Gradient& with) {
  auto* image = GetObject().GetComponent<engine::Image>();
  if (!image) return;
  image->gradient = with;
  image->horizontalGradient = GradientType == GradientDirection::Horizontal;
  image->gradientOffset = Offset;
}

}  // namespace grimvale
