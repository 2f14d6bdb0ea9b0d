#pragma once

#include "engine/render/Bounds.h"

namespace engine {

class Shader;

/// The figure that a picture keeps in sight: scenery in front of it is cut away round it, and it shows through everything else
/// as a silhouette. It is a board standing at the figure's feet, tipped as characters are.
struct Sight {
  /// Sets the uniforms of "sight.glsl"; a sight without height cuts nothing.
  void Apply(Shader& shader) const;
  /// Whether something within the box may be cut away, seen from the eye. It may say yes for a box that just misses. Drawing
  /// the rest without the cut spares the rasteriser a test on every pixel, and lets it reject hidden ones before shading them.
  bool MayCut(const Bounds& box, Vec3 eye) const;

  Vec3 feet{0};
  /// Along the figure and across it, as it is drawn.
  Vec3 up{kUp}, across{kRight};
  float halfWidth = 0, height = 0;
};

/// How a picture of the world is taken for counting what shows of the figure in sight, rather than for showing it.
enum class SightProbe {
  None,
  /// The figure in one flat colour and its silhouette in another, over a world that leaves only its depth.
  Together,
  /// The figure alone, in the first colour.
  Alone,
};

/// How much of the figure in sight the main camera shows, in pixels of a probe's picture.
struct SightCount {
  /// All of the figure's pixels, as it is drawn alone; those of them that show in plain sight; those that show as its silhouette.
  int own = 0, shown = 0, outlined = 0;
};

/// The probes' colours: the figure's own and its silhouette's.
inline const Vec4 kSightShown{1, 0, 0, 1}, kSightOutlined{0, 1, 0, 1};

}  // namespace engine
