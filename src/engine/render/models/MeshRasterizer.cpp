#include "engine/render/models/MeshRasterizer.h"

#include <thread>

#include "engine/render/Mesh.h"
#include "engine/render/lighting/Lighting.h"

namespace engine {
namespace {

// A studio light: warm, and from the viewer's upper left.
const Vec3 kToViewer{0, 0, -1}, kToSun = Normalized(Vec3(-0.5f, 0.42f, -0.76f)), kHalfway = Normalized(kToSun + kToViewer);
const Vec3 kRimSide = Normalized(Vec3(1, 0.45f, 0)), kLight{1.06f, 1.02f, 0.95f};
const LightPalette kPalette;

/// The nearest triangle at a pixel, and where in it the pixel lies.
struct Hit {
  float depth = kInfinity;
  uint32_t firstIndex = 0;
  Vec2 weights{0};
};

float Area(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A little overlap keeps rounding from opening cracks between neighbours.
constexpr float kOverlap = 1e-4f;

/// Where along a row a triangle may be. Only the texels near it are tested, and the test alone decides, so that rounding in
/// the bounds cannot change the picture.
struct Span {
  /// Keeps the x at which `slope * x + atZero` is at least `least`.
  void Keep(float slope, float atZero, float least) {
    if (slope == 0) {
      if (atZero < least) high = -1;
      return;
    }
    const float edge = (least - atZero) / slope;
    if (slope > 0) low = std::max(low, edge);
    if (slope < 0) high = std::min(high, edge);
  }

  float low, high;
};

Texel Shade(const Mesh& mesh, const Hit& hit) {
  const auto corner = [&](int i) -> const MeshVertex& { return mesh.vertices[mesh.indices[hit.firstIndex + i]]; };
  const auto blend = [&](Vec3 MeshVertex::* part) {
    return corner(0).*part * (1 - hit.weights.x - hit.weights.y) + corner(1).*part * hit.weights.x +
           corner(2).*part * hit.weights.y;
  };
  const Vec3 albedo = blend(&MeshVertex::color), n = Normalized(blend(&MeshVertex::normal));
  const float sun = dot(n, kToSun);
  const float band = 0.62f * glm::smoothstep(0.10f, 0.18f, sun) + 0.38f * glm::smoothstep(0.62f, 0.70f, sun);
  const float rim = glm::smoothstep(0.52f, 0.62f, 1 - dot(n, kToViewer)) * glm::smoothstep(0.15f, 0.6f, dot(n, kRimSide));
  const float glint = corner(0).shine * glm::smoothstep(0.955f, 0.97f, dot(n, kHalfway));
  const Vec3 lit = albedo * kLight * Lerp(kPalette.shade, Vec3(1.08f), band) + kPalette.rim * rim + 0.5f * glint;
  const Vec3 color = Lerp(lit, albedo, corner(0).glow);
  return Texel::From({color.r, color.g, color.b});
}

/// Paints the rows from `top` up to `bottom`.
void PaintBand(const Mesh& mesh, Vec2 middle, float pixelsPerUnit, int top, int bottom, Bitmap& picture) {
  const Int2 size = picture.size;
  std::vector<Hit> hits(static_cast<size_t>(bottom - top) * size.x);
  for (uint32_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto project = [&](int corner) {
      const Vec3 position = mesh.vertices[mesh.indices[first + corner]].position;
      return Vec3((Vec2(position) - middle) * Vec2(pixelsPerUnit, -pixelsPerUnit) + Vec2(size) * 0.5f, position.z);
    };
    const Vec3 a = project(0), b = project(1), c = project(2);
    const float area = Area(b - a, c - a);
    if (!(area > 0)) continue;
    const Int2 from = glm::clamp(Vec2(min(a, min(b, c))), Vec2(0, top), Vec2(size.x, bottom));
    const Int2 to = glm::clamp(Vec2(max(a, max(b, c))) + 1.f, Vec2(0, top), Vec2(size.x, bottom));
    const Vec2 ab = Vec2(b - a), ac = Vec2(c - a);
    for (int y = from.y; y < to.y; y++) {
      // Along the row, each weight is a straight function of x.
      const float down = static_cast<float>(y) + 0.5f - a.y;
      const Vec2 slope = Vec2(ac.y, -ab.y) / area, atZero = Vec2(-ac.x * down - ac.y * a.x, ab.x * down + ab.y * a.x) / area;
      Span span{static_cast<float>(from.x), static_cast<float>(to.x)};
      span.Keep(slope.x, atZero.x, -kOverlap);
      span.Keep(slope.y, atZero.y, -kOverlap);
      span.Keep(-slope.x - slope.y, -atZero.x - atZero.y, -1 - kOverlap);
      if (!(span.low <= span.high)) continue;
      const int left = std::max(from.x, static_cast<int>(span.low - 0.5f) - 1);
      const int right = std::min(to.x, static_cast<int>(span.high - 0.5f) + 2);
      for (int x = left; x < right; x++) {
        const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(a), weights = Vec2(Area(offset, ac), Area(ab, offset)) / area;
        if (weights.x < -kOverlap || weights.y < -kOverlap || weights.x + weights.y > 1 + kOverlap) continue;
        const float depth = a.z + (b.z - a.z) * weights.x + (c.z - a.z) * weights.y;
        Hit& hit = hits[static_cast<size_t>(y - top) * size.x + x];
        if (depth < hit.depth) hit = {depth, first, weights};
      }
    }
  }
  for (size_t i = 0; i < hits.size(); i++) {
    if (hits[i].depth < kInfinity) picture.texels[static_cast<size_t>(top) * size.x + i] = Shade(mesh, hits[i]);
  }
}

}  // namespace

Bitmap RasterizeMesh(const Mesh& mesh, Int2 size, Vec2 middle, float pixelsPerUnit) {
  // A frame waits for the picture, so a large one is shared out among threads.
  constexpr int kFewestRows = 128, kMostBands = 6;
  const int bands = std::clamp(size.y / kFewestRows, 1, kMostBands);
  Bitmap picture(size);
  const auto paint = [&](int band) {
    PaintBand(mesh, middle, pixelsPerUnit, size.y * band / bands, size.y * (band + 1) / bands, picture);
  };
  std::vector<std::jthread> workers;
  for (int band = 1; band < bands; band++) workers.emplace_back(paint, band);
  paint(0);
  workers.clear();
  return picture;
}

}  // namespace engine
