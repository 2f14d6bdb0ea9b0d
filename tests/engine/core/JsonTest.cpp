#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace engine {
namespace {

std::string Arrays(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

std::string Objects(int levels) {
  std::string text;
  for (int i = 0; i < levels; i++) text += R"({"n":)";
  return text + "1" + std::string(levels, '}');
}

// What a server or a store gives is read here, and a value nested without end would overflow whatever walks it next.
TEST(Json, NestingPastAHundredLevelsIsRefusedAsItIsRead) {
  EXPECT_EQ(Json::Parse(Arrays(100)).Dump(), Arrays(100));
  EXPECT_EQ(Json::Parse(Objects(99)).Dump(), Objects(99));
  for (const std::string& text : {Arrays(101), Objects(150'000), Arrays(150'000), std::string(1 << 20, '[')}) {
    SCOPED_TRACE(text.size());
    EXPECT_THROW(Json::Parse(text), DataError);
  }
}

}  // namespace
}  // namespace engine
