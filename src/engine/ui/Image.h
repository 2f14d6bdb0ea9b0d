#pragma once

#include "engine/core/Gradient.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageShape.h"

namespace engine {

/// A sprite, or without one a plain colour. A sprite with a slice border is sliced.
class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  const Sprite* GetSprite() const { return sprite; }
  /// Setting none leaves the image blank: a missing icon should not show as a white box.
  void SetSprite(const Sprite* value);
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();
  float FillAmount() const { return fill; }
  void SetFillAmount(float amount) { fill = Clamp01(amount); }
  float Saturation() const { return saturation; }
  void SetSaturation(float amount) { saturation = amount; }
  /// Shows a texture, such as a camera's picture, in place of the sprite. The caller takes it away before freeing it.
  void SetTexture(const Texture* value) { texture = value; }

  void Draw(DrawList& list, const Rect& area) override;
  float PreferredWidth() const override { return sprite ? sprite->Size().x : 0; }
  float PreferredHeight(float width) const override { return sprite ? sprite->Size().y : 0; }
  /// Only plain colour counts: a sprite's texels are not known until it is drawn.
  bool IsOpaque() const override;

  /// Multiplies the colour, from the bottom up.
  Gradient gradient;
  /// Runs the gradient from left to right instead.
  bool horizontalGradient = false;
  /// Moves the gradient along, as a fraction of the rectangle.
  float gradientOffset = 0;

 private:
  const Sprite* sprite = nullptr;
  /// How much of it shows, from 0 to 1.
  float fill = 1;
  FillDirection fillDirection = FillDirection::Right;
  /// 0 is grey.
  float saturation = 1;
  /// Fits the sprite inside the rectangle without distorting it.
  bool keepAspect = false;
  /// Repeats the sprite instead of stretching it.
  bool tiled = false;
  /// Enlarges the slice border, or the tile.
  float borderScale = 1;
  /// Adds light instead of covering, for glows.
  bool additive = false;
  bool blank = false;
  const Texture* texture = nullptr;
};

}  // namespace engine
