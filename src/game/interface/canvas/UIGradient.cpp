/*
 * Copies a gradient, its direction and its offset onto the Image of the same object when enabled,
 * and an empty gradient when disabled.
 */
#include "game/interface/canvas/UIGradient.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace grimvale {

REGISTER_CLASS(UIGradient);

void UIGradient::Describe(Schema<UIGradient>& schema) {
  schema.Field("GradientType", &UIGradient::GradientType);
  schema.Field("Offset", &UIGradient::Offset);
  schema.Field("gradient", &UIGradient::gradient);
}

void UIGradient::SetGradient(const Gradient& value) {
  gradient = value;
  // While disabled the value is only stored; Enabled applies it later, so the image stays untinted
  // until then.
  if (IsActiveAndEnabled()) Tint(gradient);
}

void UIGradient::Tint(const Gradient& with) {
  auto* image = GetComponent<Image>();
  if (!image) return;
  image->gradient = with;
  image->horizontalGradient = GradientType == GradientDirection::Horizontal;
  image->gradientOffset = Offset;
}

}  // namespace grimvale
