#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// A generator that gives the same numbers for the same seed on every machine. Never a source of secrets.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}
  virtual ~Random() = default;

  /// Everything else is drawn from this, so overriding it scripts the generator: 0 gives the bottom of any range, all ones its
  /// top.
  virtual uint32_t Next();
  void Seed(uint64_t seed) { state = seed; }

  /// From 0 to 1, both included.
  float Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF); }
  /// Both ends included.
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// The top excluded; an empty range gives the bottom.
  int Range(int low, int high);
  /// An index into a collection of that size.
  size_t Index(size_t size) { return static_cast<size_t>(Range(0, static_cast<int>(size))); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  std::string Guid();
  /// A further generator, seeded from this one.
  Random Fork() { return Random(Next64()); }

  template <class List>
  void Shuffle(List& list) {
    for (size_t i = list.size(); i > 1; i--) std::swap(list[i - 1], list[Index(i)]);
  }

 private:
  uint64_t Next64();

  uint64_t state;
};

/// The one source of chance, seeded from the system until someone seeds it.
Random& Rng();

/// Makes another generator the one source for as long as it lives.
class RandomOverride {
 public:
  explicit RandomOverride(Random& source);
  ~RandomOverride();
  RandomOverride(const RandomOverride&) = delete;

 private:
  Random* previous;
};

}  // namespace engine
