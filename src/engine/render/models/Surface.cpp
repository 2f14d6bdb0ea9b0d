/*
 * Collects welded points and the triangles between them, and derives normals from them. Points,
 * blends and the weld table are filled together by Point, and triangles refer to points by index.
 * Stretching or transforming moves the points without updating the weld table, so new points have
 * to be added before that. Normals are worked out from the current points on each call.
 */
#include "engine/render/models/Surface.h"

namespace engine {
namespace {

/// Slivers have tiny cross products, which are still good directions.
Vec3 Direction(Vec3 v) { return LengthSquared(v) > 1e-20f ? glm::normalize(v) : Vec3(0); }

}  // namespace

int Surface::Point(Vec3 position, float blend) {
  // Positions are rounded to cells 0.0002 wide. At 0.5 and 0.50001 a coordinate falls into cell
  // 2500 both times, so the second call returns the first point and its blend is ignored.
  const Vec3 cell = position * 5000.f;
  const std::array key{RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
  const auto [entry, isNew] = welded.try_emplace(key, static_cast<int>(points.size()));
  if (isNew) {
    points.push_back(position);
    blends.push_back(blend);
  }
  return entry->second;
}

void Surface::AddTriangle(int a, int b, int c, bool flat) {
  // Repeated corners arise where a ring has shrunk to one point. Join relies on this to turn its
  // quads into a fan.
  if (a != b && b != c && c != a) triangles.push_back({{a, b, c}, flat});
}

void Surface::Join(const Ring& from, const Ring& to, bool flat) {
  // Points with the same index must lie opposite each other. A ring of four gives four quads, the
  // last of which leads back to the start.
  for (size_t i = 0; i < from.size(); i++) {
    const size_t next = (i + 1) % from.size();
    AddTriangle(from[i], from[next], to[next], flat);
    AddTriangle(from[i], to[next], to[i], flat);
  }
}

void Surface::Loft(const std::vector<Ring>& rings, bool flat, bool flatEnds) {
  const auto hub = [&](const Ring& ring) {
    Vec4 sum(0);
    for (const int point : ring) sum += Vec4(points[point], blends[point]) / static_cast<float>(ring.size());
    // A ring whose opposite points are one has shrunk to a tip, which serves as its own hub, so no
    // cap is added. Otherwise the hub is a new point at the ring's average place and blend,
    // repeated to the ring's length for Join.
    return Ring(ring.size(), ring[0] == ring[ring.size() / 2] ? ring[0] : Point(sum, sum.w));
  };
  Join(hub(rings.front()), rings.front(), flat || flatEnds);
  for (size_t i = 1; i < rings.size(); i++) Join(rings[i - 1], rings[i], flat);
  Join(rings.back(), hub(rings.back()), flat || flatEnds);
}

void Surface::BlendByHeight() {
  const auto [lowest, highest] = std::ranges::minmax(points, {}, [](Vec3 point) { return point.y; });
  // Replaces the blends given to Point: with heights from -0.5 to 0.5, a point at 0.25 gets 0.75.
  for (size_t i = 0; i < points.size(); i++) blends[i] = InverseLerp(lowest.y, highest.y, points[i].y);
}

void Surface::Transform(const Mat4& matrix) {
  for (Vec3& point : points) point = matrix * Vec4(point, 1);
  float volume = 0;
  // Adds up six times the signed volume, which is negative when the triangles face inward. They
  // are turned all together, so they must agree with each other beforehand.
  for (const Triangle& triangle : triangles) volume += dot(points[triangle.corners[0]] - points[0], Cross(triangle));
  if (volume >= 0) return;
  for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

Vec3 Surface::Cross(const Triangle& triangle) const {
  const auto [a, b, c] = triangle.corners;
  return cross(points[b] - points[a], points[c] - points[a]);
}

std::vector<Vec3> Surface::ShadingNormals() const {
  std::vector<Vec3> normals(points.size(), Vec3(0));
  for (const Triangle& triangle : triangles) {
    // A point with only flat triangles keeps a zero normal here; ShapeMesher::AddSkin uses the
    // face's normal for those.
    if (triangle.flat) continue;
    for (const int corner : triangle.corners) normals[corner] += Cross(triangle);
  }
  std::ranges::transform(normals, normals.begin(), Direction);
  return normals;
}

std::vector<Vec3> Surface::OutlineNormals() const {
  std::vector<Vec3> normals(points.size(), Vec3(0));
  for (const Triangle& triangle : triangles) {
    const Vec3 normal = Direction(Cross(triangle));
    for (int i = 0; i < 3; i++) {
      const auto corner = [&](int step) { return points[triangle.corners[(i + step) % 3]]; };
      // Weighting by angle makes the result independent of how a face is cut: two triangles of 45
      // degrees at a corner count as much as one of 90.
      normals[triangle.corners[i]] += normal * Angle(corner(1) - corner(0), corner(2) - corner(0));
    }
  }
  std::ranges::transform(normals, normals.begin(), Direction);
  return normals;
}

}  // namespace engine
