/*
 * Implements the comparison, angle and rotation helpers on top of glm, taking degrees and
 * converting to radians inside. Directions pass through Normalized, so one of almost no length
 * becomes exactly zero and can be given a fallback. Euler and EulerAngles share one turning order
 * and must change together.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

// A nearly vertical vector is crossed with forward, since its product with up would almost vanish.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.y) < 0.99f ? kUp : kForward, unit)); }

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance grows with the numbers, about 0.001 near 1000. The tiny second term lets two
  // zeros pass the strict comparison.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// From 350 to 10 the difference is -340, whose remainder to the nearest multiple of 360 is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0.f ? to : from + (to - from) / distance * maxStep;
}

// Unlike an arc cosine, this stays accurate for tiny angles. Adding 0 turns a negative zero into a
// positive one, for which atan2 gives 0 rather than 180 degrees.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.f)); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  if (a == Vec3(0.f) || b == Vec3(0.f)) return Lerp(from, to, t);
  Vec3 axis = Normalized(glm::cross(a, b));
  // Parallel or opposite directions have no cross product, so any perpendicular axis serves.
  if (axis == Vec3(0.f)) axis = glm::cross(a, AnyPerpendicular(a));
  return AngleAxis(Angle(a, b) * Clamp01(t), axis) * a * Lerp(Length(from), Length(to), t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0.f) ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 half = degrees * (kPi / 360.f), s = glm::sin(half), c = glm::cos(half);
  return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
          c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The third column is where +z ends up; its height is minus the sine of the pitch. The clamp
  // keeps rounding from causing NaN.
  const float pitch = Degrees(std::asin(std::clamp(-m[2].y, -1.f, 1.f)));
  // Looking straight up or down, yaw and roll turn about the same line, so all of it goes into
  // yaw.
  if (std::abs(m[2].y) > 0.99999f) return {pitch, Degrees(std::atan2(-m[0].z, m[0].x)), 0.f};
  return {pitch, YawOf(m[2]), Degrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0.f)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Up and forward are parallel here. For a vertical forward, x stays as close to the world's
  // right as it can.
  if (x == Vec3(0.f)) x = std::abs(z.y) > 0.99f ? Normalized(kRight - z * z.x) : AnyPerpendicular(z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn.
  return Degrees(2.f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vec4(m[0] * scale.x, 0.f), Vec4(m[1] * scale.y, 0.f), Vec4(m[2] * scale.z, 0.f), Vec4(position, 1.f)};
}

}  // namespace engine
