#include "bench/crowd/Chase.h"

namespace grimvale {

using namespace engine;

namespace {

constexpr float kGoldenAngle = 2.39996f;
constexpr float kLapRadius = 12.f, kQuarrySpeed = 5.f;
constexpr float kShotSpeed = 12.f, kShotLife = 1.5f;

Vec3 Bearing(float radians) { return {std::cos(radians), 0.f, std::sin(radians)}; }

}  // namespace

std::vector<Shape> Chase::Pillars() {
  std::vector<Shape> pillars;
  for (int z = -3; z <= 3; z++) {
    for (int x = -3; x <= 3; x++) pillars.push_back(Shape::Box(Vec3(x * 8, 1.5f, z * 8), {1.f, 1.5f, 1.f}));
  }
  return pillars;
}

Vec3 Chase::ChaserStart(int index, int count) {
  const float place = static_cast<float>(index);
  return Bearing(place * kGoldenAngle) * (28.f * std::sqrt((place + 1.f) / static_cast<float>(count)));
}

Vec3 Chase::QuarryAt(float seconds) { return Bearing(seconds * kQuarrySpeed / kLapRadius) * kLapRadius; }

Vec3 Chase::ShotAt(int index, float seconds) {
  const float place = static_cast<float>(index), age = std::fmod(seconds + place * 0.0917f, kShotLife);
  return QuarryAt(seconds - age) + kUp + Bearing(place * kGoldenAngle) * (age * kShotSpeed);
}

}  // namespace grimvale
