#pragma once

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

/// A corner of a model's triangle.
struct MeshVertex {
  Vec3 position{0};
  /// The index of the one bone that it follows.
  int bone = 0;
  /// On an outline hull it points inward, as the hull's reversed triangles do.
  Vec3 normal{0, 1, 0};
  /// The strength of the glint.
  float shine = 0;
  Vec3 color{1};
  /// The unlit share of the colour.
  float glow = 0;
  /// Whether it belongs to an outline hull, which no light, flash or tint touches.
  bool ink = false;
};

/// Coloured triangles for the "model" shader. A triangle's front is the side that cross(b - a, c - a) points out of.
class Mesh {
 public:
  /// Adds a transformed copy of another mesh, and grows the bounds.
  void Append(const Mesh& other, const Mat4& matrix = Mat4(1));
  void RecalculateBounds();
  /// Uploads it the first time, so it must not change after that.
  void Draw(Gpu& gpu) const { Draw(gpu, 0, indices.size()); }
  /// Only the triangles of those indices.
  void Draw(Gpu& gpu, size_t firstIndex, size_t count) const;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  Bounds bounds;

 private:
  mutable Geometry geometry;
};

}  // namespace engine
