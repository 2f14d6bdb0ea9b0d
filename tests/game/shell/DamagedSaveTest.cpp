#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "backend/client/EmbeddedClient.h"
#include "backend/http/HttpServer.h"
#include "backend/store/OpenStore.h"
#include "common/ChildProcess.h"
#include "common/Driver.h"
#include "common/SaveAudit.h"
#include "common/TempFolder.h"
#include "engine/assets/ShippedContent.h"
#include "engine/ui/Text.h"
#include "game/data/saves/SaveHandlers.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudRelatedDataHandler.h"

namespace grimvale {
namespace {

using testing::HasSubstr;

constexpr const char* kStore = backend::EmbeddedClient::fileName;
constexpr const char* kPreferences = "preferences.json";

std::string Bytes(const Path& file) { return ReadFile(file).value_or("<missing>"); }
void Replace(const Path& file, std::string_view bytes) { ASSERT_TRUE(ReplaceFile(file, bytes)); }

/// Changes the first byte of the first place in the store that reads `near`, at `offset` from it, to `to`.
void Poke(const Path& folder, std::string_view near, size_t offset, char to) {
  std::string bytes = Bytes(folder / kStore);
  const size_t at = bytes.find(near);
  ASSERT_NE(at, std::string::npos) << near;
  bytes[at + offset] = to;
  Replace(folder / kStore, bytes);
}

std::string StoredGuid(const Path& folder) {
  return Json::Parse(ReadFile(folder / kPreferences).value_or("{}")).Find("USERGUID")->AsString();
}

/// Writes JSON into the store's saves as the service would, under the stored player's node. A game killed just after it
/// leaves the write in the store's log.
void Write(const Path& folder, const std::string& path, const std::string& json, bool killed = false) {
  ASSERT_TRUE(RunInChildProcess([&] {
    const std::string guid = StoredGuid(folder);
    backend::EmbeddedClient server({.folder = folder});
    server.Operate({backend::Operation::Write, {"saves", "users/" + guid + (path.empty() ? "" : "/" + path)}, json});
    if (killed) _exit(EXIT_SUCCESS);
    return true;
  }));
}

/// Puts a row into the store's saves at the stored player's node or below it, beside the rows there, as no write of the service
/// does.
void PutRow(const Path& folder, const std::string& below, const std::string& value) {
  ASSERT_TRUE(RunInChildProcess([&] {
    const std::string key = "/users/" + StoredGuid(folder) + below;
    backend::OpenSqliteStore(folder / kStore, {.mustExist = true})
        ->Transact(backend::Store::Access::ReadWrite, [&](backend::Transaction& rows) { rows.Put("saves", key, value); });
    return true;
  }));
}

/// Lists in lists, `levels` deep.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

/// The bytes of the store, of what lies beside it and of the preferences, by name.
std::map<std::string, std::string> SaveFiles(const Path& folder) {
  std::map<std::string, std::string> files;
  for (const std::string name : {kStore, kPreferences})
    for (const char* part : {"", "-wal", "-shm", "-journal"})
      if (const auto bytes = ReadFile(folder / (name + part))) files[name + part] = *bytes;
  return files;
}

/// The save tree without what every start writes anew.
std::string Comparable(Json tree) {
  if (Json* player = tree.Find("PlayerSave") ? tree.Find("PlayerSave")->Find("Player") : nullptr) player->Erase("LastOnline");
  return tree.Dump();
}

/// How a launch ended: on the way into play with the save tree that it found and what the audit of the loaded save found, or at
/// the refusal with its title and line.
struct Launch {
  bool played = false;
  std::string tree, audit, title, detail;
};

/// Where a launch plays, and whether it starts over at a refusal.
struct LaunchSettings {
  std::string server;
  bool startOver = false;
};

/// Runs the real game on the folder, in a process of its own, and presses start if the game offers it; at a refusal, start
/// over if asked to.
Launch LaunchOn(const Path& folder, const LaunchSettings& settings = {}) {
  TempFolder report;
  const Path answer = report.path / "answer";
  RunInChildProcess([&] {
    Driver driver({.dataFolder = folder, .backendUrl = settings.server, .startTime = kDefaultNow});
    const auto refused = [&] { return !driver.FindAll("SaveRefused/Window").empty(); };
    driver.Until([&] { return refused() || !driver.FindAll("StartButton").empty(); });
    if (!refused()) driver.Tap(driver.PressPoint("StartButton"));
    driver.Until([&] { return refused() || driver.FindAll("SplashScreen").empty(); });
    Json told{Json::Object()};
    if (refused()) {
      told.Set("title", PlainText(driver.Find("SaveRefused/Window/Ribbon/Title").object->GetComponent<Text>()->GetText()));
      told.Set("detail", PlainText(driver.Find("SaveRefused/Window/Detail").object->GetComponent<Text>()->GetText()));
      if (settings.startOver) {
        driver.Tap(driver.PressPoint("StartOverButton"));
        driver.Frames(5);
      }
    } else {
      told.Set("tree", Comparable(driver.Saves()));
      told.Set("audit", fmt::format("{}", fmt::join(AuditSave(), "; ")));
    }
    return ReplaceFile(answer, told.Dump());
  });
  const Json told = Json::Parse(ReadFile(answer).value_or("{}"));
  Launch launch;
  if (const Json* tree = told.Find("tree"))
    launch = {.played = true, .tree = tree->AsString(), .audit = told.At("audit").AsString()};
  if (const Json* title = told.Find("title")) launch = {.title = title->AsString(), .detail = told.At("detail").AsString()};
  return launch;
}

/// A save that the game left after its first start, copied anew for each case.
class DamagedSave : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    original = new TempFolder;
    LaunchOn(original->path);
    ASSERT_TRUE(std::filesystem::exists(original->path / kStore));
    originalTree = LaunchOn(original->path).tree;
  }
  static void TearDownTestSuite() { delete original; }

  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(entry);
    std::filesystem::copy(original->path, folder.path);
  }

  /// Asserts that the game refused the folder with that title and a line that names the damage, and left the files alone.
  void ExpectRefused(std::string_view title, std::string_view named) {
    const auto files = SaveFiles(folder.path);
    const Launch launch = LaunchOn(folder.path);
    EXPECT_FALSE(launch.played);
    EXPECT_EQ(launch.title, title);
    EXPECT_THAT(launch.detail, HasSubstr(named));
    for (const auto& [name, bytes] : SaveFiles(folder.path))
      EXPECT_TRUE(files.contains(name) && files.at(name) == bytes) << name << " changed";
    EXPECT_EQ(SaveFiles(folder.path).size(), files.size());
  }

  static inline TempFolder* original = nullptr;
  static inline std::string originalTree;
  TempFolder folder;
};

TEST_F(DamagedSave, AStoreThatIsCutEmptiedOrOutOfOrderIsRefusedAsItIs) {
  const std::string whole = Bytes(original->path / kStore);
  const auto cut = [&](size_t size) { return [&, size] { Replace(folder.path / kStore, whole.substr(0, size)); }; };
  const auto poke = [&](size_t at, std::string to) {
    return [&, at, to] { Replace(folder.path / kStore, std::string(whole).replace(at, to.size(), to)); };
  };
  const std::vector<std::tuple<const char*, std::function<void()>, const char*>> cases = {
      {"empty", cut(0), kStore},
      {"cut to a byte", cut(1), kStore},
      {"cut in its header", cut(60), kStore},
      // The count of the first page's cells: the store then lists no table, and would look new.
      {"listing no table", poke(104, std::string(1, '\0')), "lists no table"},
      // The format, which a file of the first one would upgrade at its first write, and fail at every one after.
      {"of format 0", poke(60, std::string("\0\0\0\0", 4)), "format 0"},
      {"of format 1", poke(60, std::string("\0\0\0\1", 4)), "format 1"},
      {"cut after its first page", cut(4096), kStore},
      {"cut in half", cut(whole.size() / 2), kStore},
      {"missing", [&] { std::filesystem::remove(folder.path / kStore); }, kStore},
      // Without the player's identifier either, a new store would be made, and making it would delete the log.
      {"missing beside its log, the preferences lost",
       [&] {
         Write(folder.path, "Currency/Gold", R"({"amount":12345})", true);
         std::filesystem::remove(folder.path / kStore);
         std::filesystem::remove(folder.path / kPreferences);
       },
       "its log lies beside it"},
      {"a folder, the preferences lost",
       [&] {
         std::filesystem::remove(folder.path / kStore);
         std::filesystem::create_directory(folder.path / kStore);
         std::filesystem::remove(folder.path / kPreferences);
       },
       "a folder, not a file"},
      // One byte of a key, so that its row lies among rows that sort before it, which a quick check does not see.
      {"out of key order", [&] { Poke(folder.path, "/GameTimers/DailyJoinTime", 1, 'Z'); }, kStore},
      {"a row that is no JSON", [&] { Poke(folder.path, "/GameTimers/DailyJoinTime{", 26, '['); }, "GameTimers/DailyJoinTime"},
  };
  for (const auto& [name, damage, named] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    damage();
    ExpectRefused("Save damaged", named);
  }
}

TEST_F(DamagedSave, AStoreRefusedWithItsLogBesideItKeepsTheLogAsItLayAndStartingOverKeepsBoth) {
  Write(folder.path, "Currency/Gold", R"({"amount":"12345"})", true);
  ASSERT_TRUE(std::filesystem::exists(folder.path / (std::string(kStore) + "-wal")));
  ExpectRefused("Save damaged", "\"Gold\"");

  const auto files = SaveFiles(folder.path);
  EXPECT_EQ(LaunchOn(folder.path, {.startOver = true}).title, "Save damaged");
  for (const char* part : {"", "-wal"}) {
    EXPECT_EQ(ReadFile(folder.path / (std::string("grimvale-1.damaged.db") + part)), files.at(kStore + std::string(part)))
        << part;
    EXPECT_FALSE(std::filesystem::exists(folder.path / (kStore + std::string(part)))) << part;
  }
}

TEST_F(DamagedSave, AStoreThatLostItsSettingsIsPlayedAsBefore) {
  ASSERT_TRUE(RunInChildProcess([&] {
    backend::EmbeddedClient server({.folder = folder.path});
    server.Operate({backend::Operation::Delete, {"settings", ""}});
    server.Operate({backend::Operation::Delete, {"leaderboard", ""}});
    return true;
  }));
  const Launch launch = LaunchOn(folder.path);
  ASSERT_TRUE(launch.played) << launch.title;
  EXPECT_EQ(launch.tree, originalTree);
}

TEST_F(DamagedSave, ARecordOfTheWrongShapeIsRefusedAndNamed) {
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"PlayerSave/Player", "[]", "\"Player\""},
      {"", "[]", "where the player's records belong"},
      {"Currency/Gold", R"({"amount":"12345"})", "\"Gold\""},
      {"Currency/Gem", R"({"amount":null})", "\"Gem\""},
      {"HeroSaves/0/StatSaves", R"([{"Key":"Vitality","ID":0,"Level":null}])", "HeroStatSaveData.Level"},
      {"HeroSaves/99", R"({"ID":99})", "no hero of the tables"},
      {"HeroSaves", "[1]", "HeroSaveData"},
      {"HeroSaves/0/StatSaves", R"([{"Key":"Vitality","ID":0,"Level":"one","Charm":2}])", "Level"},
      {"TutorialSave", R"({"Tutorial":7})", "TutorialSaveData"},
  };
  for (const auto& [path, json, named] : cases) {
    SCOPED_TRACE(path);
    SetUp();
    Write(folder.path, path, json);
    ExpectRefused("Save damaged", named);
  }
}

/// A list of `count` items; a "#" in the item is replaced by its number.
std::string Repeated(std::string_view item, int count) {
  const size_t mark = item.find('#');
  std::string list = "[";
  for (int i = 0; i < count; i++) {
    if (i) list += ',';
    list += item.substr(0, mark);
    if (mark != std::string_view::npos) list.append(std::to_string(i)).append(item.substr(mark + 1));
  }
  return list + "]";
}

TEST_F(DamagedSave, ANumberTooBigOrARecordLargerThanPlayMakesIsRefusedAndNamed) {
  const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
      {"Currency/Gold", R"({"amount":1e29})", "\"Gold\""},
      {"PlayerSave/Player/InventorySpaceLevel", "2147483648", "\"Player\""},
      {"HeroSaves/0/EquippedEquipmentKeys", Repeated(R"("piece-#")", 20'000), "20000 keys in EquippedEquipmentKeys"},
      {"TetrisEquipments/many", R"({"id":9,"SavedAffixes":)" + Repeated(R"({"Key":"Keen_0","rolledValue":44})", 400'000) + "}",
       "400000 affixes"},
      {"PlayerSave/Player/playerName", "\"" + std::string(20'000'000, 'N') + "\"", "20000000 bytes in playerName"},
  };
  for (const auto& [path, json, named] : cases) {
    SCOPED_TRACE(path);
    SetUp();
    Write(folder.path, path, json);
    ExpectRefused("Save damaged", named);
  }
}

TEST_F(DamagedSave, WhatHeroesWearIsMendedOnLoadToWhatPlayCouldHaveMade) {
  // The first start gave hero 0 his weapon and a piece on his grid.
  const Json tree = Json::Parse(originalTree);
  const std::string piece = tree.At("HeroSaves").At("0").At("EquippedEquipmentKeys").Items().at(0).AsString();
  const std::string weapon = tree.At("HeroSaves").At("0").At("EquippedUniqueKeys").Items().at(0).AsString();
  const std::vector<std::pair<const char*, std::vector<std::pair<std::string, std::string>>>> cases = {
      {"a piece worn by two heroes", {{"HeroSaves/1", R"({"ID":1,"EquippedEquipmentKeys":[")" + piece + R"("]})"}}},
      {"a unique worn by two heroes", {{"HeroSaves/1", R"({"ID":1,"EquippedUniqueKeys":[")" + weapon + R"("]})"}}},
      {"a worn piece with no cell", {{"TetrisEquipments/" + piece + "/cooridnateData", "null"}}},
      {"a worn piece over another",
       {{"TetrisEquipments/twin", R"({"id":9,"equipmentPosition":1,"cooridnateData":{"x":0,"y":0}})"},
        {"TetrisEquipments/" + piece + "/cooridnateData", R"({"x":0,"y":0})"},
        {"HeroSaves/0/EquippedEquipmentKeys", R"([")" + piece + R"(","twin"])"}}},
      {"two uniques in one slot",
       {{"UniqueEquipments/spare", R"({"id":1,"rarity":4,"equipmentPosition":3})"},
        {"HeroSaves/0/EquippedUniqueKeys", R"([")" + weapon + R"(","spare"])"}}},
  };
  for (const auto& [name, writes] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    for (const auto& [path, json] : writes) Write(folder.path, path, json);
    const Launch launch = LaunchOn(folder.path);
    ASSERT_TRUE(launch.played);
    EXPECT_EQ(launch.audit, "");
  }
}

TEST_F(DamagedSave, AValueNestedMoreDeeplyThanAnyWriteMakesIsRefusedAndNamed) {
  const std::vector<std::tuple<const char*, std::string>> cases = {
      {"TetrisEquipments/deep", R"({"id":9,"SavedAffixes":)" + Nested(150'000) + "}"},
      {"Currency/Gold", R"({"amount":)" + Nested(100'000) + "}"},
      {"HeroSaves/0", R"({"ID":0,"StatSaves":)" + Nested(40) + "}"},
  };
  for (const auto& [path, json] : cases) {
    SCOPED_TRACE(path);
    SetUp();
    PutRow(folder.path, "/" + std::string(path), json);
    ExpectRefused("Save damaged", path);
  }
}

// As one device of a player's has the update and the other not yet.
TEST_F(DamagedSave, ANewerGamesSaveIsPlayedAndWhatItStoredAtAnyDepthOutlivesTheStart) {
  Write(folder.path, "PlayerSave/Player/GameVersion", "\"99.0.0\"");
  Write(folder.path, "PlayerSave/Player/Pet", R"({"name":"Rook"})");
  Write(folder.path, "HeroSaves/0/StatSaves", R"([{"Key":"Vitality","ID":0,"Level":0,"Charm":2}])");
  Write(folder.path, "LevelSaves/0/ActSaveDatas",
        R"([{"ActID":0,"AreaSaveDatas":[{"Key":"Home_0","Waypoint":true,"visits":4}],"cleared":{"boss":true}}])");
  const Launch launch = LaunchOn(folder.path);
  ASSERT_TRUE(launch.played);
  for (const char* kept :
       {R"("Pet":{"name":"Rook"})", R"("Charm":2)", R"("visits":4)", R"("cleared":{"boss":true})", R"("GameVersion":"1.0.0")"})
    EXPECT_THAT(launch.tree, HasSubstr(kept));
}

TEST_F(DamagedSave, APlayerOutlivesHisPreferences) {
  const std::vector<std::pair<const char*, const char*>> cases = {{"missing", nullptr}, {"damaged", "{\"USERGUID\": \"ab"}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    if (bytes) {
      Replace(folder.path / kPreferences, bytes);
    } else {
      std::filesystem::remove(folder.path / kPreferences);
    }
    const Launch launch = LaunchOn(folder.path);
    ASSERT_TRUE(launch.played);
    EXPECT_EQ(launch.tree, originalTree);
    if (bytes) EXPECT_EQ(Bytes(folder.path / "preferences.json.damaged"), bytes);
  }
}

TEST_F(DamagedSave, APlayerWhosePreferencesAreLostIsStillRefusedWhenHisSaveIsDamaged) {
  // Without an identifier the store's own player is the one to resume, damaged or not; a new player would bury him.
  const std::string deep = Nested(150'000);
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"PlayerSave/Player", "[]", "\"Player\""},       {"PlayerSave", "\"lost\"", "PlayerSaveData"},
      {"", "[]", "where the player's records belong"}, {"PlayerSave", "null", "no PlayerSaveData \"Player\""},
      {"HeroSaves/0", deep.c_str(), "HeroSaves/0"},
  };
  for (const auto& [path, json, named] : cases) {
    SCOPED_TRACE(path);
    SetUp();
    // Deeper than a write may go: the store's own player is looked for in a value that cannot be read.
    const bool deep = std::string_view(json).starts_with("[[");
    if (deep) {
      PutRow(folder.path, "/" + std::string(path), json);
    } else {
      Write(folder.path, path, json);
    }
    std::filesystem::remove(folder.path / kPreferences);
    const std::string store = Bytes(folder.path / kStore);
    const Launch launch = LaunchOn(folder.path);
    EXPECT_FALSE(launch.played);
    EXPECT_EQ(launch.title, "Save damaged");
    EXPECT_THAT(launch.detail, HasSubstr(named));
    EXPECT_TRUE(Bytes(folder.path / kStore) == store) << "the refused store changed";
  }
}

TEST_F(DamagedSave, AMissingOrHiddenRecordIsRefusedAndNeverMadeAnew) {
  const std::vector<std::tuple<const char*, std::function<void()>, const char*>> cases = {
      {"no player record", [&] { Write(folder.path, "PlayerSave/Player", "null"); }, "no PlayerSaveData \"Player\""},
      {"no player category", [&] { Write(folder.path, "PlayerSave", "null"); }, "no PlayerSaveData \"Player\""},
      {"no hero", [&] { Write(folder.path, "HeroSaves", "null"); }, "no HeroSaveData"},
      {"a row at the player's node", [&] { PutRow(folder.path, "", "{}"); }, "lies above others"},
      {"a row at a category", [&] { PutRow(folder.path, "/HeroSaves", R"({"0":{"ID":0}})"); }, "lies above others"},
  };
  for (const auto& [name, damage, named] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    damage();
    ExpectRefused("Save damaged", named);
  }
}

TEST_F(DamagedSave, AFirstRunThatEndedBeforeItsStarterKitGetsItNextTime) {
  for (const char* path : {"HeroSaves", "TetrisEquipments", "UniqueEquipments", "LevelSaves"}) Write(folder.path, path, "null");
  const Launch launch = LaunchOn(folder.path);
  ASSERT_TRUE(launch.played);
  const Json tree = Json::Parse(launch.tree);
  EXPECT_EQ(tree.At("HeroSaves").Members().size(), 1u);
  EXPECT_EQ(tree.At("TetrisEquipments").Members().size(), 1u);
  EXPECT_EQ(tree.At("PlayerSave").At("Player").At("playerName"),
            Json::Parse(originalTree).At("PlayerSave").At("Player").At("playerName"));
}

TEST_F(DamagedSave, AnIdentifierThatNamesNoPlayerHereIsADamagedPreferenceAndTheStoresPlayerPlaysOn) {
  const std::string guid = StoredGuid(original->path);
  const auto with = [](std::string identifier) {
    return fmt::format(R"({{"USERGUID":{}}})", Json(std::move(identifier)).Dump());
  };
  std::string unknown = guid, slashed = guid, nul = guid;
  unknown[0] = unknown[0] == '7' ? '6' : '7';
  slashed[8] = '/';
  nul[8] = '\0';
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"unknown", with(unknown)},
      {"with a slash", with(slashed)},
      {"with a zero byte", with(nul)},
      {"of a megabyte", with(std::string(1 << 20, 'a'))},
      {"empty", with("")},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    Replace(folder.path / kPreferences, bytes);
    const Launch launch = LaunchOn(folder.path);
    ASSERT_TRUE(launch.played) << launch.detail;
    EXPECT_EQ(launch.tree, originalTree);
    EXPECT_EQ(StoredGuid(folder.path), guid);
    // An empty one is no damage, only a missing identifier.
    if (std::string_view(name) != "empty") EXPECT_TRUE(Bytes(folder.path / "preferences.json.damaged") == bytes);
  }
}

/// A server of its own in a process of its own, on a free port, while it lives.
class ServerProcess {
 public:
  explicit ServerProcess(const Path& folder) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    child = fork();
    if (child == 0) {
      backend::Service service(backend::OpenStore((folder / "server.db").string()), {}, backend::SystemTime());
      backend::HttpServer server(service, {.port = 0});
      const int port = server.Port();
      if (write(ends[1], &port, sizeof port) != sizeof port) _exit(1);
      pause();
    }
    int port = 0;
    EXPECT_EQ(read(ends[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    close(ends[0]);
    close(ends[1]);
    url = fmt::format("http://127.0.0.1:{}", port);
  }
  ~ServerProcess() {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  std::string url;

 private:
  pid_t child = 0;
};

TEST_F(DamagedSave, AtAServerADamagedIdentifierResumesThePlayerWhoseCredentialTheDeviceHolds) {
  const TempFolder device, serverFolder;
  const ServerProcess server(serverFolder.path);
  LaunchOn(device.path, {.server = server.url});
  const std::string tree = LaunchOn(device.path, {.server = server.url}).tree;
  ASSERT_THAT(tree, HasSubstr("playerName"));
  const std::string key = Cloud::IdentifierKey(server.url), bytes = Bytes(device.path / kPreferences);
  const std::string guid = Json::Parse(bytes).At(key).AsString();
  std::string unknown = guid, slashed = guid;
  unknown[0] = unknown[0] == '7' ? '6' : '7';
  slashed[8] = '/';
  for (const std::string& identifier : {unknown, slashed}) {
    SCOPED_TRACE(identifier);
    const std::string damaged = fmt::format(R"({{{}:{}}})", Json(key).Dump(), Json(identifier).Dump());
    Replace(device.path / kPreferences, damaged);
    const Launch launch = LaunchOn(device.path, {.server = server.url});
    ASSERT_TRUE(launch.played) << launch.detail;
    EXPECT_EQ(launch.tree, tree);
    EXPECT_EQ(Json::Parse(Bytes(device.path / kPreferences)).At(key).AsString(), guid);
    EXPECT_TRUE(Bytes(device.path / "preferences.json.damaged") == damaged);
  }
}

TEST_F(DamagedSave, PreferencesThatCannotBeReadOrWrittenAreNamedAndNothingIsWritten) {
  // A folder in place of the file, or of the draft that replaces it.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {kPreferences, "preferences.json cannot be read: it is a folder"},
      {"preferences.json.new", "preferences.json cannot be written"},
  };
  for (const auto& [folderName, named] : cases) {
    SCOPED_TRACE(folderName);
    SetUp();
    std::filesystem::remove(folder.path / kPreferences);
    std::filesystem::create_directory(folder.path / folderName);
    ExpectRefused("Cannot save", named);
  }
}

TEST_F(DamagedSave, NoSingleBitFlipOfThePreferencesLosesThePlayer) {
  const std::string guid = StoredGuid(original->path), bytes = Bytes(original->path / kPreferences);
  std::mt19937 chance(47);
  int resumedAside = 0;
  for (int flip = 0; flip < 64; flip++) {
    SetUp();
    std::string flipped = bytes;
    const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(chance);
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(chance)));
    Replace(folder.path / kPreferences, flipped);
    const std::string store = Bytes(folder.path / kStore);
    const Launch launch = LaunchOn(folder.path);
    if (!launch.played) {
      ADD_FAILURE() << "a flip at " << at << " was refused: " << launch.detail;
      EXPECT_TRUE(Bytes(folder.path / kStore) == store && Bytes(folder.path / kPreferences) == flipped);
      continue;
    }
    EXPECT_EQ(launch.tree, originalTree) << "a flip at " << at;
    EXPECT_EQ(StoredGuid(folder.path), guid) << "a flip at " << at;
    // The flipped file is kept wherever it no longer led to the player; a flip in a name only leaves the value unread.
    if (std::filesystem::exists(folder.path / "preferences.json.damaged")) {
      EXPECT_TRUE(Bytes(folder.path / "preferences.json.damaged") == flipped) << "a flip at " << at;
      resumedAside++;
    }
  }
  EXPECT_GT(resumedAside, 0);
}

/// The paths of every record of the stored player, each read as the game reads it; throws where the game would refuse.
std::set<std::string> RecordsIn(const Path& folder) {
  backend::EmbeddedClient server({.folder = folder, .holdsSave = true});
  const std::string guid = server.KeptPlayers().at(0);
  const Json tree = Json::Parse(server.Operate({backend::Operation::Read, {"saves", "users/" + guid}}));
  std::set<std::string> paths;
  for (const auto& handler : MakeSaveHandlers()) {
    const RecordType& type = static_cast<const RecordHandler&>(*handler).Records();
    std::string category = type.create()->GetCategoryName();
    category.pop_back();
    const Json* records = tree.Find(category);
    if (!records) continue;
    if (!records->IsObject()) throw DamagedRecord(category);
    for (const auto& [key, node] : records->Members()) paths.insert(type.Read(key, node)->GetSavePath());
  }
  return paths;
}

// Last, since it starts threads, after which no test may fork.
TEST_F(DamagedSave, NoSingleByteFlipLosesARecordSilently) {
  // Reading a record checks its ids against the tables.
  Assets assets{ShippedContentRoots()};
  GameDataManager tables{assets.files};
  tables.Initialize();
  tables.LoadAllTables();
  const std::set<std::string> whole = RecordsIn(original->path);
  const std::string bytes = Bytes(original->path / kStore);
  std::mt19937 chance(17);
  int refused = 0;
  for (int flip = 0; flip < 420; flip++) {
    std::string flipped = bytes;
    const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(chance);
    flipped[at] = static_cast<char>(flipped[at] ^ std::uniform_int_distribution<int>(1, 255)(chance));
    Replace(folder.path / kStore, flipped);
    try {
      EXPECT_EQ(RecordsIn(folder.path), whole) << "a flip at " << at << " lost records without a word";
    } catch (const std::exception&) {
      refused++;
      EXPECT_TRUE(Bytes(folder.path / kStore) == flipped) << "the store changed after a flip at " << at;
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace grimvale
