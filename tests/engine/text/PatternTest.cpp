/*
 * Matches and replaces UTF-8 text, keeping letters whole and invalid bytes as they are.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/text/Pattern.h"

namespace engine {
namespace {

TEST(Pattern, KnowsTheWordsAndCasesOfEveryScript) {
  const Pattern word(R"(\bкот\b|é+)", Pattern::Case::Ignore);
  // "котик" stays because Cyrillic letters count as word characters, and "$1" is inserted
  // literally.
  EXPECT_EQ(word.ReplaceAll("КОТ котик \xFF Éé", "$1"), "$1 котик \xFF $1");
  EXPECT_EQ(Pattern("x*").ReplaceAll("éx", "-"), "-é--");
  // Group 0 is the whole match; a group that took no part is empty.
  EXPECT_THAT(Pattern(R"((a)?(\d+))").Find("x12")->groups, testing::ElementsAre("12", "", "12"));
  EXPECT_THROW(Pattern("("), DataError);
}

}  // namespace
}  // namespace engine
