/*
 * Turns one 64-bit state into numbers, points and identifiers, and hands out the generator that
 * the rest of the engine shares. Each draw goes through the virtual Next, so an override steers
 * them all. Rng gives the replacement installed by a RandomOverride, or else a generator seeded
 * once from the system.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <random>

namespace engine {
namespace {

Random* replacement = nullptr;

}  // namespace

// SplitMix64.
uint32_t Random::Next() {
  uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

uint64_t Random::Next64() {
  // Drawn in a statement of its own, because the operands of one expression have no fixed order
  // and the halves could swap.
  const uint64_t high = Next();
  return high << 32 | Next();
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  // Scales the 32-bit draw to 0 up to span - 1: for Range(0, 10), a draw of 0x80000000 gives 5.
  // The span stays below 2^32, so the product fits 64 bits.
  return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.f, 2.f * kPi);
  // Area grows with the square of the radius, so the root keeps points from crowding the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  const float y = Range(-1.f, 1.f), angle = Range(0.f, 2.f * kPi), ring = std::sqrt(1.f - y * y);
  return Vec3(ring * std::cos(angle), y, ring * std::sin(angle)) * std::cbrt(Value());
}

std::string Random::Guid() {
  const uint64_t a = Next64(), b = Next64();
  // The fixed 4 and the top bits 10 of the fourth group mark a random (version 4) UUID.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", a >> 32, a >> 16 & 0xFFFF, a & 0xFFF, (b >> 48 & 0x3FFF) | 0x8000,
                     b & 0xFFFFFFFFFFFF);
}

Random& Rng() {
  static Random standard([] {
    std::random_device system;
    return uint64_t{system()} << 32 | system();
  }());
  return replacement ? *replacement : standard;
}

// Overrides nest if they end in reverse order, since each puts back the one it found.
RandomOverride::RandomOverride(Random& source) : previous(std::exchange(replacement, &source)) {}
RandomOverride::~RandomOverride() { replacement = previous; }

}  // namespace engine
