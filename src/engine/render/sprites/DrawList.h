#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprites/Atlas.h"

namespace engine {

class Sprite;
class Texture;

/// What a shape is filled with. With neither sprite nor texture it is plain colour.
struct Brush {
  const Sprite* sprite = nullptr;
  /// Local units to one of the sprite's native pixels, from which its resolution is chosen. At 0 each shape works that out; the
  /// parts of a sliced image should share one value.
  float scale = 0;
  /// A texture to show instead, such as a camera's target: premultiplied, bottom row first. It costs a draw call.
  const Texture* texture = nullptr;
  /// 0 is grey. Anything but 1 costs a draw call.
  float saturation = 1;
  /// Adds light instead of covering.
  bool additive = false;
};

/// A corner of a shape, in local units. `uv` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
struct DrawVertex {
  Vec3 position{0.f};
  Vec2 uv{0.f};
  Color color;
};

/// Collects textured triangles, back to front, for the interface or for sprites in the world. It needs no GL: shapes are
/// transformed, clipped and batched as they come, and a DrawListPainter draws the result.
class DrawList {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Texel color;
  };
  /// A run of indices that one call draws.
  struct Batch {
    int page = 0;
    const Texture* texture = nullptr;
    float saturation = 1;
    uint32_t firstIndex = 0, indexCount = 0;
  };

  explicit DrawList(Atlas& atlas) : atlas(atlas) {}

  /// Empties the list and resets its state. One unit of the list's space will cover so many pixels.
  void Reset(float pixelsPerUnit = 1);

  /// From the local units of later shapes to the list's space, where y is up.
  void SetTransform(const Mat4& localToList);
  /// Later shapes are cut to this rectangle of the list's space.
  void SetClip(const std::optional<Rect>& rect) { clip = rect; }
  const std::optional<Rect>& Clip() const { return clip; }
  /// Multiplies the alpha of later shapes.
  void SetAlpha(float value) { alpha = value; }

  void Quad(const Brush& brush, const Rect& rect, Color color = kWhite) { Quad(brush, rect, {{0, 0}, {1, 1}}, color, color); }
  /// Shows the part `uv` of the picture, under a vertical gradient.
  void Quad(const Brush& brush, const Rect& rect, const Rect& uv, Color bottom, Color top);
  /// A fan round the first corner: any convex polygon, or a pie that starts at its centre.
  void Polygon(const Brush& brush, std::span<const DrawVertex> corners);
  /// Every three corners make one triangle.
  void Triangles(const Brush& brush, std::span<const DrawVertex> corners);
  /// Something that is in the atlas already.
  void Glyph(const AtlasRegion& region, const Rect& rect, Color bottom, Color top);

  Atlas& GetAtlas() const { return atlas; }
  /// How many pixels one local unit covers under the current transform.
  float PixelsPerLocalUnit() const { return pixelsPerUnit * transformScale; }
  /// Whether the current transform only moves shapes, so that texels can meet pixels exactly.
  bool IsUnscaled() const { return std::abs(transform[0].x - 1) < 1e-3f && std::abs(transform[1].y - 1) < 1e-3f; }
  /// The nearest local point that falls on the corner of a pixel.
  Vec2 SnapToPixel(Vec2 local) const;

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }

 private:
  /// A brush whose picture has been found.
  struct Fill {
    Batch batch;
    Rect uv;
    bool additive = false;
  };

  /// Transforms a shape into `placed`; false when nothing of it would show.
  bool Place(std::span<const DrawVertex> corners);
  Fill Resolve(const Brush& brush, std::span<const DrawVertex> corners);
  void AddFan(const Fill& fill, std::span<const DrawVertex> corners);
  void Emit(const Fill& fill, std::span<const DrawVertex> corners);

  Atlas& atlas;
  float pixelsPerUnit = 1;
  Mat4 transform{1.f};
  float transformScale = 1;
  std::optional<Rect> clip;
  float alpha = 1;
  std::vector<DrawVertex> placed;
  bool crossesClip = false;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace engine
