/*
 * Checks how the asset store reports content that is missing, broken or removed. Each test fills
 * an in-memory set of files, asks for a helper or an asset, and compares the exception with the
 * captured log. Shared builds a helper from the store itself, Get throws on failure, and Find
 * answers with null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A helper that reads a file of its own and, like the fonts, cannot exist without it.
struct Glossary {
  // Throws from the constructor, so no half-read helper can exist; a file without "words" fails in
  // At with the file's name and line.
  explicit Glossary(Assets& assets) {
    const ContentFile* file = assets.files.At("glossary.json");
    if (!file) throw DataError("the content has no glossary.json");
    words = file->ReadJson().At("words").AsInt();
  }
  int words = 0;
};

struct Lamp {
  static constexpr const char* kAssetFolder = "settings";
  static void Describe(Schema<Lamp>& schema) { schema.Field("watts", &Lamp::watts); }
  int watts = 0;
};

TEST(AssetsTest, AHelperWhoseContentIsBrokenThrowsAtEveryCallAndIsLoggedOnce) {
  // The first entry spells out its type because the loop deduces the element type from it; the
  // bare braces after it give nothing to deduce from. A null text means that the file is not added
  // at all.
  for (const auto& [text, fault] : {std::pair<const char*, const char*>{nullptr, "the content has no glossary.json"},
                                    {"{\"words\": ", "glossary.json:1: syntax error"},
                                    {"{}", "glossary.json:1: "}}) {
    SCOPED_TRACE(text ? text : "no file");
    const LogCapture log;
    Assets assets;
    if (text) assets.files.AddFile("glossary.json", text);
    EXPECT_THROW(assets.Shared<Glossary>(), DataError);
    try {
      // The second call must fail with the same fault as the first, while the log below still
      // holds exactly one entry for both.
      assets.Shared<Glossary>();
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault));
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(fault)));
  }
}

TEST(AssetsTest, GetNamesAMissingAssetAndGivesABrokenOnesError) {
  const LogCapture log;
  Assets assets;
  assets.files.AddFile("settings/Bright.json", R"({"watts": 60})");
  assets.files.AddFile("settings/Broken.json", R"([60])");
  EXPECT_EQ(assets.Get<Lamp>("Bright").watts, 60);
  EXPECT_THROW(
      {
        try {
          assets.Get<Lamp>("Dim");
        } catch (const DataError& error) {
          EXPECT_STREQ(error.what(), "there is no \"Dim\" among the settings");
          // Rethrown so that the surrounding EXPECT_THROW still sees the exception after its text
          // has been checked.
          throw;
        }
      },
      DataError);
  // Find comes first because it puts the fault into the log; the error Get throws afterwards is
  // compared with that entry word for word.
  ASSERT_EQ(assets.Find<Lamp>("Broken"), nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  try {
    assets.Get<Lamp>("Broken");
    ADD_FAILURE() << "a broken asset was given";
  } catch (const DataError& error) {
    EXPECT_EQ(error.what(), log.errors.front());
    EXPECT_THAT(error.what(), HasSubstr("settings/Broken.json:1"));
  }
}

TEST(AssetsTest, ARemovedFileOrFolderIsFoundNoMore) {
  Assets assets;
  assets.files.AddFile("settings/Lamps/Desk.json", "{}");
  assets.files.AddFile("settings/Lamps/Floor.json", "{}");
  assets.files.AddFile("settings/Porch.json", "{}");
  assets.files.Remove("settings/Lamps");
  assets.files.Remove("settings/Porch.json");
  // Each way of looking is tried: by bare name, by path below the folder, by full path and by
  // listing the folder.
  EXPECT_EQ(assets.files.Find("settings", "Desk"), nullptr);
  EXPECT_EQ(assets.files.Find("settings", "Lamps/Floor"), nullptr);
  EXPECT_EQ(assets.files.At("settings/Porch.json"), nullptr);
  EXPECT_TRUE(assets.files.Under("settings").empty());
}

}  // namespace
}  // namespace engine
