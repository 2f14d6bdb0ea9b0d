#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <type_traits>

namespace engine {

// Y is up, +z forward and +x right. Angles are in degrees unless a name says otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kUp{0, 1, 0}, kForward{0, 0, 1}, kRight{1, 0, 0};
inline const Quat kNoRotation{1, 0, 0, 0};
constexpr float kPi = 3.14159265358979f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (kPi / 180.f); }
constexpr float Degrees(float radians) { return radians * (180.f / kPi); }

/// Drops the fraction. Out-of-range values give the nearest end of the range, and NaN gives 0.
template <class Int = int>
constexpr Int ToInt(double value) {
  if (value != value) return 0;
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}
/// The sum, held at the nearest end of the type's range instead of wrapping round.
template <std::integral Int>
constexpr Int AddSaturated(Int value, std::type_identity_t<Int> change) {
  Int sum{};
  if (!__builtin_add_overflow(value, change, &sum)) return sum;
  return change < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

constexpr float Clamp01(float value) { return value > 0.f ? (value < 1.f ? value : 1.f) : 0.f; }
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where a value lies between two others, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.f : Clamp01((value - from) / (to - from));
}
/// Whether two numbers differ by no more than rounding explains.
bool Approximately(float a, float b);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
/// The unit vector, or zero for a length of 1e-5 or less.
template <class Vec>
Vec Normalized(Vec v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec(0.f);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0.f, v.z}; }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// Turns one direction toward another while blending their lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

Quat AngleAxis(float degrees, Vec3 axis);
/// A positive yaw turns +z toward +x.
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
inline float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
/// The rotation that points +z along a direction; no rotation for a zero one.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
