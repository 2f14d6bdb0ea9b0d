#pragma once

#include <vector>

#include "engine/dungeon/scenery/Scenery.h"

namespace engine {

class FloorShape;

/// The picture that tells the ground where it is path, paving, shadow and light. It is painted a chunk at a time.
class AreaMap {
 public:
  static constexpr int kTexelsPerUnit = 8, kChunkTexels = kChunkSize * kTexelsPerUnit;

  /// Both must outlive it. `strayStones` is how much of the ground has loose paving, from 0 to 1.
  AreaMap(const Scenery& scenery, const FloorShape& floor, float strayStones);

  Int2 LowChunk() const { return stamps.Low(); }
  Int2 HighChunk() const { return stamps.High(); }
  /// Rows of RGBA texels from the chunk's least x and z, one channel for each kind of stamp.
  std::vector<uint8_t> Paint(Int2 chunk) const;

 private:
  Vec4 BareGround(Vec2 point) const;

  const FloorShape& floor;
  const float strayStones;
  Grid<std::vector<const Stamp*>> stamps;
};

}  // namespace engine
