/*
 * Builds the bare geometry of a ModelShape. BuildSurface picks a builder by kind, and most
 * builders lay rings of welded points and let Surface join them into a closed skin. Many kinds are
 * made at unit size and stretched afterwards, while Box, Torus and Tube work in final units from
 * the start. The gradient and the taper come last, except for a Tube, which sets its own gradient.
 * A shape's `sides`, when not zero, fixes the number of sides and also asks for flat facets.
 */
#include "engine/render/models/Primitives.h"

#include <numeric>

namespace engine {
namespace {

using Kind = ModelShape::Kind;
using Rings = std::vector<Surface::Ring>;

// A shape's own count wins and ignores the detail. Otherwise the count grows with size up to 13
// before detail scales it: at detail 1, size 0.5 gives 9 sides and size 2 gives 13; at detail 2,
// size 2 gives 26.
int SidesFor(const ModelShape& shape, float size, float detail) {
  return shape.sides ? shape.sides : std::max(4, RoundToInt(std::min(5.5f + 7.5f * size, 13.f) * detail));
}

/// A corner of a regular polygon that lies flat and turns a side to the front.
Vec3 Around(int side, int sides) {
  const float angle = 2 * kPi * (side + 0.5f) / sides;
  return {std::sin(angle), 0, std::cos(angle)};
}

/// Turns a profile of (radius, y) round the y axis.
Rings Revolve(Surface& surface, const std::vector<Vec4>& profile, int sides, float star = 0) {
  Rings rings;
  for (const Vec4 point : profile) {
    Surface::Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; side++) {
      // Pulls every second corner inward and lifts it a little. With star 0.4 and radius 0.5 the
      // pull is 0.2, so the corner sits at radius 0.3 and 0.11 higher. A profile point of radius 0
      // welds its whole ring into one point.
      const float pull = side % 2 ? point.x * star : 0;
      ring.push_back(surface.Point(Around(side, sides) * (point.x - pull) + kUp * (point.y + 0.55f * pull)));
    }
  }
  return rings;
}

// Moves the points but not the places that Surface welds by, so it must follow the last call of
// Point.
void Stretch(Surface& surface, Vec3 size) {
  for (Vec3& point : surface.points) point *= size;
}

void Ball(Surface& surface, int sides, int bands, bool flat) {
  std::vector<Vec4> profile;
  // A half circle of radius 0.5 from the bottom pole to the top one. Rings that climb the y axis
  // make Join wind the triangles outward.
  for (int i = 0; i <= bands; i++) profile.emplace_back(std::sin(kPi * i / bands) / 2, -std::cos(kPi * i / bands) / 2, 0, 0);
  surface.Loft(Revolve(surface, profile, sides), flat, false);
}

void Rock(Surface& surface, Vec3 size) {
  Ball(surface, 7, 4, true);
  // The size alone picks the seed, so rocks of one size look alike in each run.
  auto seed = static_cast<uint32_t>(ToInt(dot(size, Vec3(1300, 7700, 31000))));
  for (Vec3& point : surface.points) {
    for (int axis = 0; axis < 3; axis++) point[axis] += 0.085f * Jitter(seed++);
    // Cuts the top flat. The upper pole starts at 0.5 and jitter lowers it by 0.085 at most, so it
    // always ends at 0.4.
    point.y = std::min(point.y, 0.4f);
  }
}

void Box(Surface& surface, const ModelShape& shape, float detail) {
  const float wanted = shape.round * std::min({shape.size.x, shape.size.y, shape.size.z});
  // The bevel gets finer with its radius and the detail. For a unit cube at detail 1, a round of
  // 0.05 gives one step, and 0.005 gives none, which leaves sharp corners.
  const int steps = std::min(3, ToInt(std::sqrt(wanted * detail) * 5.2f));
  const float radius = steps ? wanted : 0, step = kPi / 2 / std::max(steps, 1);
  // Without steps the radius is 0, so the core takes the full size. With them it shrinks by the
  // radius that each corner adds back.
  const Vec3 core = shape.size * 0.5f - radius;
  // The signs of x and z in the quarter turn that each corner covers, so the order must match
  // `turn` below.
  constexpr std::array<std::array<float, 2>, 4> kCorners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
  Rings rings;
  for (int level = 0; level < 2 * (steps + 1); level++) {
    const bool upper = level > steps;
    // The equator occurs twice, once for the lower and once for the upper corners, and the
    // straight walls span the gap. With one step, the four levels rise at -90, 0, 0 and 90
    // degrees.
    const float rise = (level - steps - upper) * step;
    Surface::Ring& ring = rings.emplace_back();
    for (int corner = 0; corner < 4; corner++) {
      for (int i = 0; i <= steps; i++) {
        const float turn = corner * kPi / 2 + i * step;
        const Vec3 out(std::sin(turn) * std::cos(rise), std::sin(rise), std::cos(turn) * std::cos(rise));
        ring.push_back(surface.Point(core * Vec3(kCorners[corner][0], upper ? 1 : -1, kCorners[corner][1]) + out * radius));
      }
    }
  }
  surface.Loft(rings, steps == 0 || shape.sides, false);
}

void Torus(Surface& surface, const ModelShape& shape, float detail) {
  // `size.x` is the width of the circle that the tube's middle follows, and `size.y` the tube's
  // thickness: 1 and 0.2 put a tube of radius 0.1 round a circle of radius 0.5.
  const int around = shape.sides ? 5 : std::max(4, SidesFor(shape, shape.size.y, detail) * 3 / 4);
  std::vector<Vec4> profile;
  for (int i = 0; i < around; i++) {
    const Vec3 offset = Around(i, around) * (shape.size.y / 2);
    profile.emplace_back(shape.size.x / 2 + offset.z, offset.x, 0, 0);
  }
  const Rings rings = Revolve(surface, profile, SidesFor(shape, shape.size.x, detail * 1.2f));
  // The last ring joins the first, so there are no ends to close and Loft would not do.
  for (int i = 0; i < around; i++) surface.Join(rings[i], rings[(i + 1) % around], shape.sides);
}

/// A Catmull-Rom curve through the points, with so many steps from each to the next.
std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, int steps) {
  // Beyond either end, the end point stands in for the missing neighbour.
  const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
  std::vector<Vec4> curve;
  for (int i = 0; i + 1 < std::ssize(points); i++) {
    const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < steps; step++) {
      const float t = static_cast<float>(step) / steps;
      // At t = 0 this is b, so the curve passes through the given points. The radius in w is
      // smoothed along with the position.
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}

void Tube(Surface& surface, const ModelShape& shape, float detail) {
  const bool straight = shape.sides || shape.points.size() == 2;
  const std::vector<Vec4> curve = Smoothed(shape.points, straight ? 1 : std::max(2, RoundToInt(2 * detail)));
  // The thickest place sets the number of sides for the whole tube, since Join needs rings of
  // equal length.
  const int sides = SidesFor(shape, 2 * std::ranges::max(curve, {}, [](Vec4 point) { return point.w; }).w, detail * 0.85f);
  const int last = static_cast<int>(curve.size()) - 1;
  Rings rings;
  Vec3 across(0);
  for (int i = 0; i <= last; i++) {
    const Vec3 along = Normalized(Vec3(curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)]));
    // Carrying one direction along the curve keeps the tube from twisting.
    across = Normalized(across - along * dot(across, along));
    // Nothing is left of the carried direction at the first point, or where the curve turns along
    // it. A new one is taken square to the curve, with another helper axis when the curve runs
    // nearly along z, where the cross product would fade.
    if (across == Vec3(0)) across = Normalized(cross(along, std::abs(along.z) < 0.9f ? kForward : kRight));
    const auto addRing = [&](float width, float shift) {
      Surface::Ring& ring = rings.emplace_back();
      for (int side = 0; side < sides; side++) {
        const Vec3 out = Around(side, sides) * width;
        const Vec3 offset = across * out.x + cross(along, across) * out.z + along * shift;
        // Smoothing can push a radius below zero, hence the clamp. The gradient runs from 0 to 1
        // along the curve, which needs at least two points.
        ring.push_back(surface.Point(Vec3(curve[i]) + offset * std::max(curve[i].w, 0.f), static_cast<float>(i) / last));
      }
    };
    // A narrower ring beyond each end rounds it off: at radius 0.1 the tube reaches 0.06 past its
    // end point.
    if (i == 0) addRing(0.55f, -0.6f);
    addRing(1, 0);
    if (i == last) addRing(0.55f, 0.6f);
  }
  surface.Loft(rings, shape.sides, false);
}

// Twice the signed area of the triangle, positive when a, b and c run anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec4>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto earAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](std::array<int, 3> ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // An ear is a convex corner whose triangle holds no other remaining point. Points that share a
    // place with one of its corners do not count.
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
  };
  std::vector<std::array<int, 3>> triangles;
  while (left.size() > 2) {
    // If no ear is found, the search stops at the last corner and cuts that one, so the loop ends
    // for any outline. Six points give four triangles.
    size_t i = 0;
    while (i + 1 < left.size() && !isEar(earAt(i))) i++;
    triangles.push_back(earAt(i));
    left.erase(left.begin() + static_cast<ptrdiff_t>(i));
  }
  return triangles;
}

void Plate(Surface& surface, std::vector<Vec4> outline, float depth) {
  const size_t count = outline.size();
  float area = 0;
  for (size_t i = 0; i < count; i++) area += Turn(Vec2(0), outline[i], outline[(i + 1) % count]);
  // The inset below and the ear test both rely on an anticlockwise order.
  if (area < 0) std::ranges::reverse(outline);
  Surface::Ring back, rim, front;
  for (size_t i = 0; i < count; i++) {
    const Vec2 point = outline[i], before = outline[(i + count - 1) % count], after = outline[(i + 1) % count];
    const Vec2 along = Normalized(Normalized(point - before) + Normalized(after - point));
    // The left side of an anticlockwise outline is its inside. The faces are therefore smaller
    // than the rim at z = 0, which bevels the edge: a depth of 0.1 draws them in by 0.06.
    const Vec2 inset = point + Vec2(-along.y, along.x) * (0.6f * depth);
    back.push_back(surface.Point({inset, -depth / 2}));
    rim.push_back(surface.Point({point, 0}));
    front.push_back(surface.Point({inset, depth / 2}));
  }
  surface.Join(back, rim, true);
  surface.Join(rim, front, true);
  for (const auto [a, b, c] : Triangulate(outline)) {
    surface.AddTriangle(front[a], front[b], front[c], true);
    // The reversed order makes the back face away from the front.
    surface.AddTriangle(back[a], back[c], back[b], true);
  }
}

void Lathe(Surface& surface, const ModelShape& shape, const std::vector<Vec4>& profile, float width, float detail) {
  surface.Loft(Revolve(surface, profile, SidesFor(shape, width, detail), shape.star), shape.sides, true);
}

}  // namespace

Surface BuildSurface(const ModelShape& shape, float detail) {
  Surface surface;
  const float width = std::max(shape.size.x, shape.size.z);
  const int ballSides = SidesFor(shape, std::max(width, shape.size.y), detail);
  // Evaluated only for a Lathe, as other kinds may have no points and the maximum of an empty
  // range is undefined.
  const auto widest = [&] { return 2 * std::ranges::max(shape.points, {}, [](Vec4 point) { return point.x; }).x; };
  switch (shape.kind) {
    case Kind::Ball: Ball(surface, ballSides, std::max(3, RoundToInt(ballSides * 0.6f)), shape.sides); break;
    case Kind::Bush: Ball(surface, 7, 4, false); break;
    case Kind::Rock: Rock(surface, shape.size); break;
    case Kind::Cylinder: Lathe(surface, shape, {{0.5f, -0.5f, 0, 0}, {0.5f, 0.5f, 0, 0}}, width, detail); break;
    case Kind::Cone: Lathe(surface, shape, {{0.5f, -0.5f, 0, 0}, {0, 0.5f, 0, 0}}, width, detail); break;
    case Kind::Lathe: Lathe(surface, shape, shape.points, widest(), detail); break;
    case Kind::Box: Box(surface, shape, detail); break;
    case Kind::Torus: Torus(surface, shape, detail); break;
    // Returns early, because BlendByHeight would overwrite the gradient that runs along the tube.
    case Kind::Tube: Tube(surface, shape, detail); return surface;
    case Kind::Plate: Plate(surface, shape.points, shape.depth); break;
  }
  // Box and Torus have their size built in. A bush's ball is made smaller so that the leaves stand
  // out from it.
  if (shape.kind != Kind::Box && shape.kind != Kind::Torus) Stretch(surface, shape.size * (shape.kind == Kind::Bush ? 0.86f : 1));
  surface.BlendByHeight();
  for (size_t i = 0; i < surface.points.size(); i++) {
    // Needs the blends by height, so it must follow BlendByHeight. With a taper of 0.5, the bottom
    // keeps its width, the middle has 0.75 of it and the top half.
    const float narrowing = Lerp(1.f, shape.taper, surface.blends[i]);
    surface.points[i] *= Vec3(narrowing, 1, narrowing);
  }
  return surface;
}

float Jitter(uint32_t seed) {
  // Unsigned arithmetic wraps round, so the result is the same everywhere. The added 1 keeps a
  // seed of 0 from staying 0 through both steps.
  seed = (seed ^ seed >> 16) * 0x7feb352dU + 1;
  seed = (seed ^ seed >> 15) * 0x846ca68bU;
  // The low 16 bits give the range: 0 becomes -1 and 65535 becomes 1.
  return static_cast<float>((seed ^ seed >> 16) & 0xffff) / 32767.5f - 1;
}

}  // namespace engine
