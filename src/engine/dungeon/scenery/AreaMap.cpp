/*
 * Computes the ground's area picture as four channels of bytes. The constructor files pointers to
 * the stamps under the chunks that they can touch, and Paint fills a chunk with bare ground and
 * lays its stamps on top. The result depends on position and not on the order of painting, so
 * neighbouring chunks meet without a seam.
 */
#include "engine/dungeon/scenery/AreaMap.h"

#include "engine/dungeon/layout/FloorShape.h"
#include "engine/dungeon/scenery/Noise.h"

namespace engine {
namespace {

/// How far the rim of a path strays from its stroke.
constexpr float kWobble = 0.35f;

// Noise can move a path's rim outward by up to kWobble; without that added here, Coverage and the
// loops over chunks and texels would cut it short.
float Reach(const Stamp& stamp) { return stamp.softness + (stamp.channel == Stamp::Path ? kWobble : 0); }
Vec2 PointOf(Int2 texel) { return (Vec2(texel) + 0.5f) / static_cast<float>(AreaMap::kTexelsPerUnit); }
Int2 TexelAt(Vec2 point) { return FloorToCell(point * static_cast<float>(AreaMap::kTexelsPerUnit)); }

float Coverage(const Stamp& stamp, Vec2 point) {
  float distance = stamp.stroke.DistanceTo(point);
  if (distance > Reach(stamp)) return 0;
  if (stamp.channel == Stamp::Path) distance += kWobble * (2 * Noise(point * 0.45f) - 1);
  // Half the strength is reached on the rim itself; with softness 0.5 and strength 1, a point 0.25
  // outside gets about 0.16.
  return stamp.strength * glm::smoothstep(-stamp.softness, stamp.softness, -distance);
}

}  // namespace

AreaMap::AreaMap(const Scenery& scenery, const FloorShape& floor, float strayStones)
    : floor(floor), strayStones(strayStones), stamps(ChunkAt(scenery.low), ChunkAt(scenery.high)) {
  for (const Stamp& stamp : scenery.stamps) {
    stamps.ForEachIn(ChunkAt(stamp.stroke.Low() - Reach(stamp)), ChunkAt(stamp.stroke.High() + Reach(stamp)),
                     [&](Int2, auto& touching) { touching.push_back(&stamp); });
  }
}

// Dappled light in the open, gloom under the wall, and here and there a few stones.
Vec4 AreaMap::BareGround(Vec2 point) const {
  const float depth = floor.Depth(point), open = 1 - glm::smoothstep(-2.6f, 1.2f, depth);
  const float dapple = 0.65f * Noise(point * 0.26f) + 0.35f * Noise(point * 0.7f + 31.f);
  // With strayStones at 0.4, stones begin where the noise passes 0.6 and are full at 0.9; at 0
  // there are none.
  const float stones = glm::smoothstep(0.f, 0.3f, Noise(point * 0.3f - 57.f) - (1 - strayStones));
  return {0, 0.5f * stones * open, 0.9f * glm::smoothstep(-0.4f, 3.f, depth),
          (0.25f + 0.75f * open) * glm::smoothstep(0.05f, 0.85f, dapple)};
}

std::vector<uint8_t> AreaMap::Paint(Int2 chunk) const {
  Grid<Vec4> texels(chunk * kChunkTexels, (chunk + 1) * kChunkTexels - 1);
  texels.ForEachIn(texels.Low(), texels.High(), [&](Int2 texel, Vec4& value) { value = BareGround(PointOf(texel)); });
  for (const Stamp* stamp : stamps[chunk]) {
    texels.ForEachIn(TexelAt(stamp->stroke.Low() - Reach(*stamp)), TexelAt(stamp->stroke.High() + Reach(*stamp)),
                     [&](Int2 texel, Vec4& value) {
                       // The greater value wins, so overlapping shadows don't add up to a darker
                       // one.
                       value[stamp->channel] = std::max(value[stamp->channel], Coverage(*stamp, PointOf(texel)));
                     });
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(kChunkTexels * kChunkTexels * 4);
  texels.ForEachIn(texels.Low(), texels.High(), [&](Int2, const Vec4& value) {
    for (int channel = 0; channel < 4; channel++) bytes.push_back(static_cast<uint8_t>(Clamp01(value[channel]) * 255));
  });
  return bytes;
}

}  // namespace engine
