/*
 * Turns an icon's JSON recipe and a glyph's SVG path into pixels. Read fills the recipe. Paint
 * then has PaintMask rasterize the glyph in plain black and white, at the place and scale that
 * Place works out, and colours that mask with the gradient, the ink and a shadow. A plate and its
 * rim go underneath if the recipe has one. Layout is reckoned in native pixels, so an icon is
 * composed alike at each resolution.
 */
#include "engine/render/sprites/Icon.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/render/sprites/GlyphCollection.h"
#include "engine/render/sprites/GlyphFit.h"
#include "engine/render/sprites/Plate.h"
#include "engine/render/sprites/Svg.h"

namespace engine {
namespace {

// In native pixels.
constexpr float kOutline = 5, kShadowDrop = 3;

Color ReadColor(const Json& value) {
  const std::optional<Color> color = Color::Parse(value.AsString());
  if (!color) value.Fail("a colour is written \"#RRGGBB\"");
  return *color;
}

GlyphFit Place(const Icon& icon, std::string_view path) {
  constexpr float kSide = GlyphCollection::kSize;
  const std::string plain = fmt::format(R"(<svg width="{0}" height="{0}"><path d="{1}"/></svg>)", kSide, path);
  std::vector<Vec2> points = EdgePoints(RasterizeSvg(plain, Int2(96)), kSide);
  // The same mirroring as the innermost scale in PaintMask, so the fit is found for the glyph as
  // it is drawn.
  for (Vec2& point : points) point.x *= icon.flip ? -1 : 1;

  if (!icon.shape) {
    // Room for outline and shadow, plus a share of the size: at 128 it is 9.28 without a plate and
    // 22.08 with one.
    const float margin = kOutline + kShadowDrop + (icon.plate ? 0.11f : 0.01f) * icon.size;
    return FitGlyph(points, icon.turn.value_or(0), CellShape(), icon.size, margin);
  }
  const auto fitAt = [&](float turn) {
    return FitGlyph(points, turn, *icon.shape, CellShape::kCellSize, icon.shape->ToString() == "#" ? 26 : 18);
  };
  GlyphFit best = fitAt(icon.turn.value_or(0));
  // A turn that the recipe gives is obeyed, and the two square shapes keep their glyph upright.
  if (icon.turn || icon.shape->ToString() == "#" || icon.shape->ToString() == "##/##") return best;
  // The bar rises with each winner: from an upright scale of 1, a turn that reaches 1.2 is taken,
  // and the next must pass 1.38.
  for (const float turn : {-45.f, 45.f, -90.f, 90.f}) {
    // A glyph reads best upright, so a turn has to gain more than a little.
    if (const GlyphFit fit = fitAt(turn); fit.scale > 1.15f * best.scale) best = fit;
  }
  return best;
}

/// The glyph's face in the red channel, and its face with the outline in alpha.
Bitmap PaintMask(const Icon& icon, std::string_view path, Int2 texels) {
  const GlyphFit fit = Place(icon, path);
  // Leaves before the stroke width is divided by the scale.
  if (fit.scale <= 0) return Bitmap(texels);
  // The path is mirrored, turned, scaled and then moved. The stroke is divided by the scale
  // because the group multiplies it again: at 0.2 it is 50 wide and drawn as 10. Half of that lies
  // outside the glyph, and the white face covers the rest.
  return RasterizeSvg(
      fmt::format(
          R"svg(<svg width="{0}" height="{1}"><g transform="translate({2} {3}) scale({4}) rotate({5}) scale({6} 1)">)svg"
          R"(<path d="{7}" stroke="#000" stroke-width="{8}" stroke-linejoin="round"/><path d="{7}" fill="#fff"/></g></svg>)",
          icon.NativeSize().x, icon.NativeSize().y, fit.offset.x, fit.offset.y, fit.scale, fit.turn, icon.flip ? -1 : 1, path,
          2 * kOutline / fit.scale),
      texels);
}

}  // namespace

Icon Icon::Read(const Json& line) {
  Icon icon;
  icon.glyph = line.At("glyph").AsString();
  for (const auto& [name, value] : line.Members()) {
    if (name == "color" && value.IsArray()) {
      if (value.Items().size() != 2) value.Fail("a gradient has two colours, top and bottom");
      icon.top = ReadColor(value.Items()[0]);
      icon.bottom = ReadColor(value.Items()[1]);
    } else if (name == "color") {
      icon.bottom = ReadColor(value);
      // The top goes 70% of the way to white: a channel of 0.2 becomes 0.76.
      icon.top = Lerp(icon.bottom, kWhite, 0.7f);
    } else if (name == "size") {
      icon.size = value.AsFloat();
      if (icon.size < 32 || icon.size > 1024) value.Fail("an icon's size is from 32 to 1024");
    } else if (name == "shape") {
      // A shape takes precedence over "size", in whatever order the two are written.
      icon.shape = CellShape::Parse(value.AsString());
      if (!icon.shape) value.Fail("a shape is rows of one length, such as \"#./##\"");
    } else if (name == "turn") {
      icon.turn = value.AsFloat();
    } else if (name == "flip") {
      icon.flip = value.AsBool();
    } else if (name == "plate") {
      icon.plate = ReadColor(value);
    } else if (name != "glyph") {
      value.Fail(fmt::format("an icon has no member \"{}\"", name));
    }
  }
  return icon;
}

Bitmap Icon::Paint(std::string_view path, Int2 texels) const {
  const Bitmap mask = PaintMask(*this, path, texels);
  const auto shown = [](Texel texel) { return texel.r > 0; };
  // Only the face has red, so the gradient spans the rows of the face and not the outline. An
  // index divided by the width is a row: 645 in a picture 64 wide is row 10.
  const auto firstRow = (std::ranges::find_if(mask.texels, shown) - mask.texels.begin()) / texels.x;
  const auto lastRow = (mask.texels.rend() - std::find_if(mask.texels.rbegin(), mask.texels.rend(), shown)) / texels.x;
  const int drop = RoundToInt(kShadowDrop * texels.y / NativeSize().y);

  Bitmap picture(texels);
  for (int y = 0; y < texels.y; y++) {
    const Vec3 face = Lerp(top, bottom, InverseLerp(firstRow, lastRow, y)).Rgb();
    for (int x = 0; x < texels.x; x++) {
      const Texel here = mask.At(x, y);
      // The shadow is the mask's own alpha from some rows higher, at 45%, and shows only where the
      // glyph leaves room.
      const float shadow = y >= drop ? 0.45f * mask.At(x, y - drop).a : 0.f;
      const float alpha = here.a + shadow * (1 - here.a / 255.f);
      // Colours are premultiplied. Red is the face's share of the texel and ink fills the rest of
      // the alpha: inside the face both are 255, which leaves no ink.
      const glm::u8vec4 mixed(face * static_cast<float>(here.r) + kInk.Rgb() * (alpha - here.r), alpha);
      picture.At(x, y) = {mixed.r, mixed.g, mixed.b, mixed.a};
    }
  }
  if (!plate) return picture;

  const CellShape backing = shape.value_or(CellShape());
  Bitmap plated = PaintPlate(backing, texels, *plate);
  plated.Blend(PaintRim(backing, texels, Lerp(*plate, kWhite, 0.45f)));
  plated.Blend(picture);
  return plated;
}

}  // namespace engine
