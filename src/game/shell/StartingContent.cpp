#include "game/shell/StartingContent.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Translations.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/TemplateNames.h"
#include "game/services/leaderboard/LeaderboardSetting.h"
#include "game/services/saves/CloudDatabaseSetting.h"

namespace grimvale {
namespace {

/// The templates that start-up makes by name, and the class that it then expects on the root of each, if any.
constexpr std::pair<const char*, const char*> kStartingTemplates[] = {
    {"Game", "GameManager"}, {"SplashScreen", "SplashScreen"}, {"PlayerInfoView", "PlayerInfoView"},
    {"TopPanel", nullptr},   {"MenuButtons", nullptr},
};
/// The two fonts that start-up gives a fallback, by name.
constexpr const char* kNamedFonts[] = {"URSB SDF", "Seagram tfb SDF"};

/// Hears the errors that loading logs, and adds those that it finds itself.
class Problems {
 public:
  void Add(const std::string& line) {
    if (std::ranges::find(lines, line) == lines.end()) LogError("{}", line);
  }
  /// A DataError that leaves the call is one more problem; the store logs most of them as it meets them.
  template <class Call>
  void Attempt(Call&& call) {
    try {
      call();
    } catch (const DataError& error) {
      Add(error.what());
    }
  }

  std::vector<std::string> lines;

 private:
  LogSink sink{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && std::ranges::find(lines, line) == lines.end()) lines.emplace_back(line);
    return false;
  }};
};

/// Where a file's value begins, or the file that is missing.
std::string FilePlace(const Assets& assets, std::string_view folder, std::string_view name) {
  const ContentFile* file = assets.files.Find(folder, name, ".json");
  if (!file) return fmt::format("{}/{}.json", folder, name);
  try {
    return file->ReadJson().Place();
  } catch (const DataError&) {
    return file->path;
  }
}

void RequireSetting(Problems& problems, const Assets& assets, std::string_view name, std::string_view field,
                    const std::string& value) {
  if (value.empty()) {
    problems.Add(fmt::format("{}: there is no {}, which the game needs", FilePlace(assets, "settings", name), field));
  }
}

void LoadSettings(Problems& problems, Assets& assets) {
  problems.Attempt([&] {
    const auto& saves = assets.Get<CloudDatabaseSetting>("CloudDatabaseSetting");
    RequireSetting(problems, assets, "CloudDatabaseSetting", "databaseURL", saves.databaseURL);
    RequireSetting(problems, assets, "CloudDatabaseSetting", "serverSettingDatabaseURL", saves.serverSettingDatabaseURL);
  });
  problems.Attempt([&] {
    const auto& leaderboard = assets.Get<LeaderboardSetting>("LeaderboardSetting");
    RequireSetting(problems, assets, "LeaderboardSetting", "dataUrl", leaderboard.dataUrl);
  });
}

bool HasComponent(const GameObject& object, std::string_view className) {
  return std::ranges::any_of(object.Components(), [&](const auto& component) { return component->Class().Is(className); });
}

void LoadTemplate(Problems& problems, Assets& assets, std::string_view name, const char* needed) {
  const size_t before = problems.lines.size();
  const GameObject* original = assets.FindTemplate(name);
  if (problems.lines.size() > before) return;
  const std::string place = FilePlace(assets, "templates", name);
  if (!original) {
    problems.Add(fmt::format("{}: there is no such template, which the game needs to start", place));
  } else if (needed && !HasComponent(*original, needed)) {
    problems.Add(fmt::format("{}: the template has no {}, which the game needs to start", place, needed));
  } else if (original->Components().empty() && original->Children().empty()) {
    problems.Add(fmt::format("{}: the template is empty, and the game needs it to start", place));
  }
}

}  // namespace

StartingContent LoadStartingContent(Assets& assets, const Path& dataFolder, std::string_view rootTemplate) {
  Problems problems;
  problems.Attempt([&] { assets.DeclareLayers(); });
  problems.Attempt([&] { Physics::ReadTriggerPairs(assets.files); });
  problems.Attempt([&] {
    const FontLibrary& fonts = assets.Shared<FontLibrary>();
    for (const char* name : kNamedFonts) {
      if (!fonts.Find(name)) problems.Add(fmt::format("fonts.json: there is no font \"{}\", which the game names", name));
    }
  });
  problems.Attempt([&] { assets.Shared<Translations>(); });
  // Every template stands on those: broken, they would only be named again in every label and on every layer.
  const bool foundations = problems.lines.empty();
  LoadSettings(problems, assets);
  if (foundations) {
    for (const auto& [name, needed] : kStartingTemplates) LoadTemplate(problems, assets, name, needed);
    // Parsed, not made: a template is only built into objects where the game uses it, and parsing all is cheap.
    for (std::string_view name : kNamedTemplates) LoadTemplate(problems, assets, name, nullptr);
    if (rootTemplate != "Game") LoadTemplate(problems, assets, rootTemplate, nullptr);
  }
  const bool beforeTables = problems.lines.empty();
  auto tables = std::make_shared<GameDataManager>(assets.files, dataFolder);
  tables->LoadAllTables();
  const bool allTables = tables->Tables().size() == GameDataManager::kTableCount;
  return {std::move(problems.lines), std::move(tables), beforeTables && allTables};
}

ContentRefused::ContentRefused(std::vector<std::string> lines)
    : std::runtime_error(lines.empty() ? "the content is damaged" : lines.front()), problems(std::move(lines)) {}

}  // namespace grimvale
