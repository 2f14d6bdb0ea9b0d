/*
 * Draws the ground as a grid of quads that follows the camera, coloured by a shader from an area
 * texture. The first Draw makes the texture and the grid. A chunk is painted into the texture
 * once, when it first touches the view, and its flag in painted keeps it from being done again.
 */
#include "engine/dungeon/scenery/GroundPainter.h"

#include "engine/render/RenderView.h"
#include "engine/render/gl/Shader.h"

namespace engine {
namespace {

/// The grid reaches this far round the point that the camera looks at.
const Int2 kGridReach{18, 28};

void UploadGrid(Gpu& gpu, Geometry& grid) {
  std::vector<Vec2> corners;
  ForEachCell(-kGridReach, kGridReach, [&](Int2 cell) {
    for (const Int2 step : {Int2(0, 0), Int2(0, 1), Int2(1, 1), Int2(1, 0)}) corners.emplace_back(cell + step);
  });
  grid.UploadQuads(gpu, {{2}}, corners);
}

}  // namespace

GroundPainter::GroundPainter(const Scenery& scenery, const FloorShape& floor, const GroundPalette& palette)
    : palette(palette), map(scenery, floor, palette.strayStones) {}

void GroundPainter::Draw(const RenderView& view, const Texture& pattern) {
  const Int2 chunks = map.HighChunk() - map.LowChunk() + 1;
  if (!area.IsReady()) {
    area.Upload(view.gpu, chunks * AreaMap::kChunkTexels, nullptr);
    painted = Grid<uint8_t>(map.LowChunk(), map.HighChunk());
    UploadGrid(view.gpu, grid);
  }
  painted.ForEachIn(painted.Low(), painted.High(), [&](Int2 chunk, uint8_t& done) {
    const Vec2 low(chunk * kChunkSize);
    if (done || !view.frustum.Touches(Bounds{InWorld(low - 1.f), InWorld(low + (kChunkSize + 1.f))})) return;
    // Texture offsets count from the lowest chunk: with LowChunk at (-2, -1), chunk (0, 0) lands
    // at texel (128, 64).
    area.Update((chunk - map.LowChunk()) * AreaMap::kChunkTexels, Int2(AreaMap::kChunkTexels), map.Paint(chunk).data());
    done = 1;
  });

  // Follows the view down to height 0; the 0.1 keeps a level camera from dividing by zero.
  const Vec3 focus = view.position + view.forward * (view.position.y / std::max(-view.forward.y, 0.1f));
  Shader& shader = view.Use("ground");
  // Whole units keep the grid's corners on the same ground points while the camera glides.
  shader.Set("uOffset", glm::floor(OnGround(focus)));
  shader.Set("uAreaRect", Vec4(map.LowChunk() * kChunkSize, chunks * kChunkSize));
  for (const auto& [name, pair] : {std::pair("uCover", palette.cover), {"uSoil", palette.soil}, {"uStone", palette.stone}}) {
    shader.Set(name, std::array{pair[0].Rgb(), pair[1].Rgb()});
  }
  shader.Set("uJointGlow", palette.joint);
  shader.Set("uStrokes", palette.strokes);
  shader.Set("uPattern", pattern, 0);
  shader.Set("uArea", area, 1);
  grid.Draw(view.gpu);
}

}  // namespace engine
