/*
 * Turns an image's settings into an ImageShape on each draw and leaves the geometry to it. A
 * texture goes before the sprite. With neither, the shape is plain colour, unless SetSprite was
 * last given none, which stops the drawing.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(Image);

void Image::Describe(Schema<Image>& schema) {
  schema.Extends<Graphic>();
  schema.Field("sprite", &Image::sprite);
  schema.Field("gradient", &Image::gradient);
  schema.Field("horizontalGradient", &Image::horizontalGradient);
  schema.Field("gradientOffset", &Image::gradientOffset);
  schema.Field("fill", &Image::fill);
  schema.Field("fillDirection", &Image::fillDirection);
  schema.Field("saturation", &Image::saturation);
  schema.Field("keepAspect", &Image::keepAspect);
  schema.Field("tiled", &Image::tiled);
  schema.Field("borderScale", &Image::borderScale);
  schema.Field("additive", &Image::additive);
  schema.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(const Sprite* value) {
  sprite = value;
  blank = !value;
  GetRect().InvalidateLayout();
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = GetRect();
  // Both anchors move to their midpoint, so 0 and 1 become 0.5 and 0.5 and the rectangle no longer
  // stretches between them.
  const Vec2 middle = (rect.GetAnchor().min + rect.GetAnchor().max) * 0.5f;
  rect.SetAnchor({middle, middle});
  rect.SetSizeDelta(sprite->Size());
}

bool Image::IsOpaque() const {
  // Holds for a gradient without stops too, so a plain image can count as opaque. One translucent
  // stop is enough to fail, since CanvasSystem leaves out what lies behind an opaque cover.
  const bool opaqueGradient = std::ranges::all_of(gradient.stops, [](const Gradient::Stop& stop) { return stop.color.a >= 1; });
  return !sprite && !blank && !texture && !additive && fill >= 1 && color.a >= 1 && opaqueGradient;
}

void Image::Draw(DrawList& list, const Rect& area) {
  if (blank && !texture) return;
  ImageShape shape{
      .brush = {.sprite = texture ? nullptr : sprite, .texture = texture, .saturation = saturation, .additive = additive},
      .rect = area,
      .color = color,
      .gradient = gradient.stops.empty() ? nullptr : &gradient,
      .horizontalGradient = horizontalGradient,
      .gradientOffset = gradientOffset,
      .direction = fillDirection,
      .fill = fill};
  if (keepAspect && sprite) {
    // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 area has room (2, 4) and is drawn
    // 200 by 100, centred.
    const Vec2 room = area.Size() / sprite->Size();
    shape.rect = Rect::Centered(area.Center(), sprite->Size() * std::min(room.x, room.y));
  }
  tiled ? shape.DrawTiled(list, borderScale) : shape.DrawSliced(list, borderScale);
}

}  // namespace engine
