/*
 * Checks that preferences come back from their file and that the desktop refuses links that are
 * not web addresses.
 */
#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

TEST(Preferences, SurviveAFlushAndADamagedFileIsKept) {
  const LogCapture log;
  const TempFolder folder;
  const Path file = folder.path / "preferences.json";
  Preferences first, second, third;
  first.Open(file);
  first.SetFloat("volume", 1);
  first.SetString("name", "Ada");
  ASSERT_TRUE(first.Flush());
  // The first object is still alive here, so the values must have reached the file through Flush.
  second.Open(file);
  EXPECT_EQ(second.GetFloat("volume"), 1.f);
  EXPECT_EQ(second.GetString("name"), "Ada");
  // Asking for a text as a number gives the fallback.
  EXPECT_EQ(second.GetInt("name", 7), 7);

  // Text cut off in mid-key cannot be parsed: the store opens empty, and the old contents stay
  // beside it under another name.
  ReplaceFile(file, "{\"name");
  third.Open(file);
  EXPECT_FALSE(third.Has("name"));
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"name");
}

TEST(Desktop, OpensOnlyWebAddresses) {
  const LogCapture log;
  Desktop desktop;
  EXPECT_TRUE(desktop.OpenLink("https://example.org/a?b=c"));
  for (const char* url : {"", "file:///etc/passwd", "--help", "http://a b"}) EXPECT_FALSE(desktop.OpenLink(url)) << url;
}

}  // namespace
}  // namespace engine
