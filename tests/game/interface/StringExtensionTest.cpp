/*
 * Checks the text helpers for shortened numbers, numbered arguments, times and colours through
 * plain input and output pairs, with no scene. The cases sit at the borders where rounding, a
 * change of unit or malformed input matters.
 */
#include "game/interface/text/StringExtension.h"

#include <gtest/gtest.h>

namespace grimvale {
namespace {

TEST(StringExtension, ShortensNumbers) {
  // Whole results carry no decimals. 999999 rounds up within its unit instead of moving on to M,
  // and negative numbers or plain words come back unchanged. 2250 is an exact tie at one decimal
  // and must go up to 2.3, where rounding half to even would give 2.2.
  const std::array<const char*, 3> cases[] = {{"999", "999", "999"},
                                              {"1000", "1K", "1k"},
                                              {"1500", "1.50K", "1.5k"},
                                              {"2250", "2.25K", "2.3k"},
                                              {"999999", "1000.00K", "1000.0k"},
                                              {"2500000", "2.50M", "2.5M"},
                                              {"3000000000", "3B", "3B"},
                                              {"-5000", "-5000", "-5000"},
                                              {"abc", "abc", "abc"}};
  for (const auto& [number, large, small] : cases) {
    EXPECT_EQ(StringExtension::Abbreviate(number), large);
    EXPECT_EQ(StringExtension::SmallAbbreviate(number, 1), small);
  }
}

TEST(StringExtension, FillsOnlyNumberedArgumentsAndOnlyOnce) {
  // The first argument itself reads {1} and must stay as it is, so inserted text is not searched
  // again. Numbers without an argument and unclosed braces are kept too.
  EXPECT_EQ(StringExtension::Format("{1}{0} {2} {x} {", {"{1}", "b"}), "b{1} {2} {x} {");
  EXPECT_TRUE(StringExtension::HasFormatArguments("a {x} {12}"));
  EXPECT_FALSE(StringExtension::HasFormatArguments("{x} {} {1"));
}

TEST(StringExtension, ReadsTimesAndColours) {
  // The fraction is cut off, not rounded, and minutes run past 59 because there is no hour part.
  EXPECT_EQ(StringExtension::GetDisplayTime(125.7f), "02:05");
  EXPECT_EQ(StringExtension::GetDisplayTime(3600), "60:00");
  // The last two digits, the alpha, do not change the result.
  EXPECT_EQ(StringExtension::GetColorFromHex("#c93c0080"), engine::Color::Hex(0xC93C00));
}

}  // namespace
}  // namespace grimvale
