/*
 * Refits boxes after a transformation and tests boxes and spheres against a camera's six planes;
 * an empty box stays empty and touches nothing.
 */
#include "engine/render/Bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  Vec3 size(0);
  // Sums each axis's reach: a box of 2 by 1 by 1, turned 90 degrees about z, becomes 1 by 2 by 1.
  for (int axis = 0; axis < 3; axis++) size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
  return Around(matrix * Vec4(Center(), 1), size);
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; i++) {
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    // With normals of length 1 the dot products are distances, which the radius needs.
    planes[i] = plane / Length(Vec3(plane));
  }
}

bool Frustum::Touches(const Bounds& box) const {
  if (box.IsEmpty()) return false;
  const Vec4 center(box.Center(), 1);
  const Vec3 half = box.Size() * 0.5f;
  // The second product is how far the box reaches along the normal, so it fails only when wholly
  // behind a plane.
  return std::ranges::all_of(planes, [&](Vec4 plane) { return dot(plane, center) + dot(abs(Vec3(plane)), half) >= 0; });
}

bool Frustum::Touches(Vec3 center, float radius) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) { return dot(plane, Vec4(center, 1)) >= -radius; });
}

}  // namespace engine
