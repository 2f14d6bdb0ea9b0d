#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A closed, uncoloured skin of triangles whose points are welded.
class Surface {
 public:
  using Ring = std::vector<int>;
  struct Triangle {
    std::array<int, 3> corners;
    /// Shaded with its own normal, and left out of its neighbours' normals.
    bool flat;
  };

  /// The index of the point at that place, which is added if it is new. `blend` is its place in the shape's gradient.
  int Point(Vec3 position, float blend = 0);
  /// One without area is dropped.
  void AddTriangle(int a, int b, int c, bool flat);
  /// Joins two rings of equally many points with a band of quads.
  void Join(const Ring& from, const Ring& to, bool flat);
  /// Joins each ring to the next, and closes the first and the last with a fan.
  void Loft(const std::vector<Ring>& rings, bool flat, bool flatEnds);

  /// Runs the gradient from the lowest point to the highest.
  void BlendByHeight();
  /// Moves the points, and then turns the triangles outward, so that a mirror needs no special case.
  void Transform(const Mat4& matrix);

  /// As long as twice the triangle's area.
  Vec3 Cross(const Triangle& triangle) const;
  /// For each point, weighted by area.
  std::vector<Vec3> ShadingNormals() const;
  /// For each point, weighted by angle and over all its triangles, so that a hull pushed along them does not crack.
  std::vector<Vec3> OutlineNormals() const;

  std::vector<Vec3> points;
  std::vector<float> blends;
  std::vector<Triangle> triangles;

 private:
  std::map<std::array<int, 3>, int> welded;
};

}  // namespace engine
