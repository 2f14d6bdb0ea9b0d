#pragma once

#include <optional>
#include <vector>

#include "engine/dungeon/scenery/Scenery.h"
#include "engine/render/Mesh.h"

namespace engine {

class RenderView;

/// Draws a level's props as one sheared mesh a chunk. A mesh exists only while its chunk is in or near the picture.
class PropBatches {
 public:
  explicit PropBatches(const Scenery& scenery);

  void Draw(const RenderView& view);

 private:
  struct Batch {
    std::vector<Prop> props;
    Bounds bounds;
    std::optional<Mesh> mesh;
    /// The first index of each prop's triangles in the mesh, in the props' order.
    std::vector<uint32_t> starts;
  };

  /// Cuts only the props that may stand in front of the figure in sight: the rest is spared the test on every pixel.
  static void DrawCut(const RenderView& view, const Batch& batch);

  Grid<Batch> batches;
};

}  // namespace engine
