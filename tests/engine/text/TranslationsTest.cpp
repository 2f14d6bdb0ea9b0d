/*
 * Checks that a lookup without a translation returns the term and logs one error, and that a
 * repeated term throws, naming both places.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/text/Translations.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Translations, ReportsMissingAndRepeatedTerms) {
  Translations texts;
  texts.Add(Json::Parse(R"({"Yes": "Aye"})", "a.json"));
  // Capture starts before both lookups, so it also shows that a hit logs nothing.
  LogCapture log;
  EXPECT_EQ(texts.Translate("Yes"), "Aye");
  EXPECT_EQ(texts.Translate("No"), "No");
  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("\"No\"")));
  EXPECT_THAT([&] { texts.Add(Json::Parse(R"({"Yes": "Yea"})", "b.json")); },
              testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("a.json:1"), HasSubstr("b.json:1"))));
}

}  // namespace
}  // namespace engine
