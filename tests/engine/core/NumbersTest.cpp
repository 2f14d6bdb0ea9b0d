/*
 * Pins the edge cases of number handling: rounding and parsing, rotations, random ranges, and
 * numbers and text that pass through JSON unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(CeilToInt(1e20f), std::numeric_limits<int>::max());
  // NaN has no nearest integer and gives 0.
  EXPECT_EQ(FloorToInt(std::nanf("")), 0);
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_FALSE(ParseInt("12x") || ParseInt("") || ParseFloat("1,5"));
}

TEST(Numbers, RotationsFollowTheAxes) {
  EXPECT_LT(Distance(Yaw(90) * kForward, kRight), 1e-6f);
  // Read from right to left, the product rolls about forward, then pitches about right, then yaws.
  EXPECT_LT(Angle(Euler({20, 50, 70}), Yaw(50) * AngleAxis(20, kRight) * AngleAxis(70, kForward)), 1e-3f);
  EXPECT_LT(Distance(EulerAngles(Euler({20, 50, 70})), Vec3(20, 50, 70)), 1e-3f);
  for (const Vec3 direction : {kUp, -kUp, kRight, -kForward, Normalized(Vec3(1, 2, 3))}) {
    EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5f);
    // Opposite directions have no single shortest arc between them, so only the angle at the
    // halfway point is checked.
    EXPECT_NEAR(Angle(Slerp(direction, -direction, 0.5f), direction), 90.f, 1e-2f);
  }
  EXPECT_EQ(LookRotation(Vec3(0.f)), kNoRotation);
}

TEST(Numbers, FloatRangesIncludeTheTopAndIntegerRangesDoNot) {
  struct Highest : Random {
    using Random::Random;
    uint32_t Next() override { return ~0u; }
  } highest(0);
  // Rng() gives the scripted generator as long as this object lives.
  const RandomOverride scripted(highest);
  // With the highest possible draw the float range reaches 3 itself, the integer range stops at 2,
  // and an empty range gives its lower bound.
  EXPECT_EQ(Rng().Range(1.f, 3.f), 3.f);
  EXPECT_EQ(Rng().Range(1, 3), 2);
  EXPECT_EQ(Rng().Range(4, 4), 4);
}

TEST(Json, KeepsOrderLargeIntegersAndOddText) {
  // The integer is 2^53 + 1, which a double would turn into 9007199254740992.
  const std::string text = R"({"b":9007199254740993,"a":["\"\\\u000a‰",0.5,null,true]})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_THROW(Json::Parse(std::string(100000, '[')), DataError);
}

}  // namespace
}  // namespace engine
