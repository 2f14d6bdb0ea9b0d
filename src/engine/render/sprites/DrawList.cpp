/*
 * Turns shapes into vertices, indices and batches as they are added. Place transforms the corners
 * into the shared buffer `placed` and notes whether they cross the clip, Resolve finds the
 * picture, AddFan cuts where needed, and Emit appends triangles and extends or opens a batch.
 * Place has to come first, as the later steps use what it left for the current shape. Transform,
 * clip and alpha affect only shapes added after they are set.
 */
#include "engine/render/sprites/DrawList.h"

#include "engine/render/sprites/Sprite.h"

namespace engine {
namespace {

/// The page of plain colour, which every page can serve.
constexpr int kAnyPage = -1;

// Starts at the bottom left and goes round by the bottom right, so the first two edges give the
// width and the height, which ScaleOf measures.
std::array<DrawVertex, 4> Corners(const Rect& rect, const Rect& uv, Color bottom, Color top) {
  return {{{{rect.min, 0.f}, uv.min, bottom},
           {{rect.max.x, rect.min.y, 0.f}, {uv.max.x, uv.min.y}, bottom},
           {{rect.max, 0.f}, uv.max, top},
           {{rect.min.x, rect.max.y, 0.f}, {uv.min.x, uv.max.y}, top}}};
}

/// Local units to a native pixel, along the less stretched of the first two edges.
float ScaleOf(const Sprite& sprite, std::span<const DrawVertex> corners) {
  float scale = kInfinity;
  for (size_t i = 0; i < 2; i++) {
    // An edge along which `uv` stands still says nothing about scale and is skipped. A picture 100
    // native pixels square, drawn 50 by 30 units, gives min(0.5, 0.3) = 0.3.
    const float native = Length((corners[i + 1].uv - corners[i].uv) * sprite.Size());
    if (native > 0) scale = std::min(scale, Distance(corners[i + 1].position, corners[i].position) / native);
  }
  return scale == kInfinity ? 1 : scale;
}

/// A triangle, and what is left of it after each of four cuts.
struct CutPolygon {
  // Cutting a convex polygon by a line adds at most one corner, so a triangle has at most 7 after
  // four cuts.
  std::array<DrawVertex, 12> corners;
  size_t count = 0;

  /// Keeps the side of a line on which `side * (position[axis] - limit)` is positive.
  CutPolygon Cut(int axis, float limit, float side) const {
    CutPolygon kept;
    for (size_t i = 0; i < count && kept.count + 2 <= kept.corners.size(); i++) {
      const DrawVertex &a = corners[i], &b = corners[(i + 1) % count];
      const float depthA = side * (a.position[axis] - limit), depthB = side * (b.position[axis] - limit);
      if (depthA >= 0) kept.corners[kept.count++] = a;
      // Strictly negative, so that a corner lying on the line is kept once and not doubled by a
      // crossing. With a limit of 10 and corners at 4 and 16, the depths are -6 and 6, and t is
      // 0.5.
      if (depthA * depthB < 0) {
        const float t = depthA / (depthA - depthB);
        kept.corners[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
      }
    }
    return kept;
  }
};

}  // namespace

void DrawList::Reset(float newPixelsPerUnit) {
  pixelsPerUnit = newPixelsPerUnit;
  // Goes through the setter so that `transformScale` stays in step with the matrix.
  SetTransform(Mat4(1.f));
  clip.reset();
  alpha = 1;
  vertices.clear();
  indices.clear();
  batches.clear();
}

void DrawList::SetTransform(const Mat4& localToList) {
  transform = localToList;
  // The longer image of the two unit axes: a scale of 2 by 3 gives 3, and a rotation changes
  // nothing.
  transformScale = std::sqrt(std::max(LengthSquared(transform[0]), LengthSquared(transform[1])));
}

Vec2 DrawList::SnapToPixel(Vec2 local) const {
  const Vec2 scale = Vec2(transform[0].x, transform[1].y) * pixelsPerUnit;
  // Under a rotation or shear the axes don't follow the pixel grid, and a scale of zero can't be
  // divided by, so the point stays as it is.
  if (transform[0].y != 0 || transform[1].x != 0 || scale.x == 0 || scale.y == 0) return local;
  // With 2 pixels a unit and a shift of 0.3, local 1 lies at pixel 2.6. It rounds to 3, and 0.4 /
  // 2 is added to give 1.2.
  const Vec2 pixel = local * scale + Vec2(transform[3]) * pixelsPerUnit;
  return local + (glm::round(pixel) - pixel) / scale;
}

void DrawList::Quad(const Brush& brush, const Rect& rect, const Rect& uv, Color bottom, Color top) {
  if (rect.Width() != 0 && rect.Height() != 0) Polygon(brush, Corners(rect, uv, bottom, top));
}

void DrawList::Polygon(const Brush& brush, std::span<const DrawVertex> corners) {
  // Resolve runs only once Place has found something to show, so a hidden shape never asks for its
  // sprite's region. It gets the untransformed corners, because ScaleOf measures local units.
  if (corners.size() >= 3 && Place(corners)) AddFan(Resolve(brush, corners), placed);
}

void DrawList::Triangles(const Brush& brush, std::span<const DrawVertex> corners) {
  if (corners.size() < 3 || !Place(corners)) return;
  // One fill serves all the triangles, so a scale left at 0 is worked out from the first triangle
  // alone. One or two corners left over at the end are ignored.
  const Fill fill = Resolve(brush, corners);
  for (size_t i = 0; i + 3 <= placed.size(); i += 3) AddFan(fill, std::span(placed).subspan(i, 3));
}

void DrawList::Glyph(const AtlasRegion& region, const Rect& rect, Color bottom, Color top) {
  if (Place(Corners(rect, {{0, 0}, {1, 1}}, bottom, top))) AddFan({{.page = region.page}, region.uv}, placed);
}

bool DrawList::Place(std::span<const DrawVertex> corners) {
  placed.clear();
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  float opacity = 0;
  for (const DrawVertex& corner : corners) {
    const Vec3 position = transform * Vec4(corner.position, 1.f);
    placed.push_back({position, corner.uv, corner.color.WithAlpha(corner.color.a * alpha)});
    bounds = {glm::min(bounds.min, Vec2(position)), glm::max(bounds.max, Vec2(position))};
    opacity = std::max(opacity, placed.back().color.a);
  }
  // When two opposite corners of the bounds are inside the clip, the whole shape is, and needs no
  // cutting.
  crossesClip = clip && !(clip->Contains(bounds.min) && clip->Contains(bounds.max));
  return opacity > 0.002f && !(crossesClip && clip->Intersection(bounds).IsEmpty());
}

DrawList::Fill DrawList::Resolve(const Brush& brush, std::span<const DrawVertex> corners) {
  // Both corners of this `uv` are the same white point, so whatever `uv` a plain shape carries, it
  // samples white.
  Fill fill{{kAnyPage, brush.texture, brush.saturation}, {Atlas::WhiteUv(), Atlas::WhiteUv()}, brush.additive};
  if (brush.texture) {
    fill.uv = {{0, 0}, {1, 1}};
  } else if (brush.sprite) {
    const float scale = brush.scale > 0 ? brush.scale : ScaleOf(*brush.sprite, corners);
    // Local units per native pixel times pixels per local unit gives pixels per native pixel: 0.5
    // * 4 asks for the picture at twice its native size.
    const AtlasRegion& region = brush.sprite->Region(atlas, scale * PixelsPerLocalUnit());
    fill.batch.page = region.page;
    fill.uv = region.uv;
  }
  return fill;
}

void DrawList::AddFan(const Fill& fill, std::span<const DrawVertex> corners) {
  if (!crossesClip) return Emit(fill, corners);
  // Cutting here, not with the scissor, lets clipped shapes share a draw call with the rest.
  for (size_t i = 1; i + 1 < corners.size(); i++) {
    // Each triangle of the fan is cut by itself, since Cut needs a convex polygon and a pie may
    // not be one.
    const CutPolygon whole{{corners[0], corners[i], corners[i + 1]}, 3};
    const CutPolygon cut = whole.Cut(0, clip->min.x, 1).Cut(0, clip->max.x, -1).Cut(1, clip->min.y, 1).Cut(1, clip->max.y, -1);
    if (cut.count >= 3) Emit(fill, std::span(cut.corners).first(cut.count));
  }
}

void DrawList::Emit(const Fill& fill, std::span<const DrawVertex> corners) {
  const Batch& wanted = fill.batch;
  // Plain colour joins a batch on whichever page, if texture and saturation agree. Only the last
  // batch is considered, which keeps the order back to front.
  if (batches.empty() || batches.back().texture != wanted.texture || batches.back().saturation != wanted.saturation ||
      (wanted.page != kAnyPage && batches.back().page != wanted.page)) {
    batches.push_back({std::max(wanted.page, 0), wanted.texture, wanted.saturation, static_cast<uint32_t>(indices.size())});
  }

  const auto first = static_cast<uint32_t>(vertices.size());
  for (const DrawVertex& corner : corners) {
    Texel color = Texel::From(corner.color);
    // With premultiplied blending, zero alpha leaves what is underneath and adds the colour to it.
    if (fill.additive) color.a = 0;
    vertices.push_back({corner.position, fill.uv.At(corner.uv), color});
  }
  // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from `first`.
  for (uint32_t i = 1; i + 1 < corners.size(); i++) indices.insert(indices.end(), {first, first + i, first + i + 1});
  batches.back().indexCount = static_cast<uint32_t>(indices.size()) - batches.back().firstIndex;
}

}  // namespace engine
