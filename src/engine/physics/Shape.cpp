#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// A gap this small is contact.
constexpr float kContact = 1e-4f;
/// A cast begins this far behind its origin, so that one that starts exactly on a surface still hits it.
constexpr float kRunUp = 1e-3f;
constexpr int kMaxCastSteps = 32;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }

Vec3 ToLocal(const Shape& shape, Vec3 point) { return glm::conjugate(shape.rotation) * (point - shape.center); }
Vec3 ClampToBox(const Shape& shape, Vec3 local) { return glm::clamp(local, -shape.halfExtents, shape.halfExtents); }
bool IsSphere(const Shape& shape) { return shape.halfExtents == Vec3(0.f); }

bool TouchesSphere(const Shape& shape, const Shape& sphere) {
  const Vec3 local = ToLocal(shape, sphere.center);
  const float reach = shape.radius + sphere.radius;
  return LengthSquared(local - ClampToBox(shape, local)) <= reach * reach;
}

/// The distance between the inner boxes of two shapes; 0 when they meet.
float BoxDistance(const Shape& a, const Shape& b) {
  btBoxShape boxA(ToBullet(a.halfExtents)), boxB(ToBullet(b.halfExtents));
  boxA.setMargin(0.f);
  boxB.setMargin(0.f);
  const btVector3 offset = ToBullet(b.center - a.center);
  btGjkEpaSolver2::sResults result;
  const bool apart = btGjkEpaSolver2::Distance(&boxA, btTransform(ToBullet(a.rotation)), &boxB,
                                               btTransform(ToBullet(b.rotation), offset), offset, result);
  return apart ? result.distance : 0.f;
}

}  // namespace

bool Shape::IsFinite() const {
  const Vec3 sum = center + halfExtents;
  return std::isfinite(sum.x + sum.y + sum.z + radius + glm::dot(rotation, rotation));
}

WorldBounds Shape::Bounds() const {
  Vec3 reach(radius);
  if (!IsSphere(*this)) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    for (int axis = 0; axis < 3; axis++) reach += glm::abs(axes[axis]) * halfExtents[axis];
  }
  return {center - reach, center + reach};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
  const Vec3 local = ToLocal(*this, point), onBox = ClampToBox(*this, local);
  if (Distance(local, onBox) <= radius) return point;
  return center + rotation * (onBox + Normalized(local - onBox) * radius);
}

bool Shape::Overlaps(const Shape& other) const {
  if (IsSphere(other)) return TouchesSphere(*this, other);
  if (IsSphere(*this)) return TouchesSphere(other, *this);
  const float outerRadii = Length(halfExtents) + radius + Length(other.halfExtents) + other.radius;
  return Distance(center, other.center) <= outerRadii && BoxDistance(*this, other) <= radius + other.radius;
}

// The distance to a convex shape is convex along a line, so Newton's steps close in on the first contact and never pass it. On
// a flat face they land exactly, which Bullet's own convex casts do not, and characters are placed where ground rays land.
std::optional<ShapeHit> Shape::Cast(Vec3 origin, float sweptRadius, Vec3 direction, float maxDistance) const {
  const Vec3 start = ToLocal(*this, origin), heading = glm::conjugate(rotation) * direction;
  float travelled = -kRunUp;
  Vec3 normal(0.f);
  for (int step = 0; step < kMaxCastSteps; step++) {
    const Vec3 at = start + heading * travelled, onBox = ClampToBox(*this, at);
    const float distance = Distance(at, onBox), gap = distance - radius - sweptRadius;
    if (distance > kContact) normal = (at - onBox) / distance;
    if (gap <= kContact) {
      if (step == 0) return std::nullopt;
      return ShapeHit{center + rotation * (onBox + normal * radius), rotation * normal, std::max(travelled, 0.f)};
    }
    const float closing = -glm::dot(normal, heading);
    if (!(closing > 1e-6f)) return std::nullopt;
    travelled += gap / closing;
    if (travelled > maxDistance + kContact) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace engine
