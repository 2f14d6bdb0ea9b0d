#pragma once

#include "engine/render/Mesh.h"

namespace engine {

struct ModelShape;
class Surface;

/// Turns a model's shapes into one mesh with outlines.
class ShapeMesher {
 public:
  explicit ShapeMesher(float detail) : detail(detail) {}

  /// Adds a shape and its copies, in a gradient between two colours.
  void Add(const ModelShape& shape, Vec3 startColor, Vec3 endColor);
  /// The outlines come last, so that the depth test throws most of them away unshaded.
  Mesh Finish();

 private:
  /// What one copy of a shape is made of.
  struct Coat {
    const ModelShape& shape;
    Vec3 startColor, endColor;
    int bone;

    MeshVertex At(Vec3 position, Vec3 normal, float blend) const;
  };

  void AddCopy(Surface surface, const Mat4& placement, const Coat& coat);
  void AddSkin(const Surface& surface, const Coat& coat);
  void AddOutline(const Surface& surface, const Coat& coat);
  void AddLeaves(const Mat4& placement, const Coat& coat);

  float detail;
  Mesh skin, outlines;
};

}  // namespace engine
