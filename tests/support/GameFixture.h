#pragma once

#include "backend/client/EmbeddedClient.h"
#include "common/TempFolder.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/data/saves/SaveHandlers.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/Cloud.h"
#include "game/services/Stage.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/CloudSaveManager.h"
#include "support/SceneFixture.h"

namespace grimvale {

/// Held apart so that it outlives the scene, which closes the database in it.
struct DataFolderHolder {
  TempFolder dataFolder;
};

/// What the game's parts stand on: the shipped tables, the interface frame, the real embedded backend and an empty, loaded save.
class GameFixture : public DataFolderHolder, public SceneFixture {
 protected:
  /// Wednesday, 14 January 2026, 12:00 UTC.
  static constexpr int64_t kStartTime = 1'768'392'000'000;
  static constexpr const char* kPlayerId = "player";

  GameFixture() : GameFixture([this] { Connect(); }, kPlayerId) {}
  /// On the backend that `connect` gives the game's Cloud, as that player.
  GameFixture(const std::function<void()>& connect, const std::string& player) {
    tables.Initialize();
    tables.LoadAllTables();
    scene.CreateObject("Abilities").AddComponent<AbilityManager>().Init();
    scene.Instantiate("Interface");
    connect();
    bool loaded = false;
    SaveHandler::Initialize(player, Setting(), {}, [&] { loaded = true; }, handlers);
    EXPECT_TRUE(RunUntil([&] { return loaded; }));
  }

  /// Closes the backend, if it is open, and opens it on the same folder.
  void Connect() {
    Cloud::Get().Connect(nullptr, {});
    Cloud::Get().Connect(std::make_unique<backend::EmbeddedClient>(backend::EmbeddedSettings{dataFolder.path, kStartTime}),
                         dataFolder.path);
  }
  /// Closes the backend and reads every record from its file again.
  void Reopen() {
    Connect();
    const auto gateway = std::make_shared<CloudSaveManager>();
    gateway->Initialize(kPlayerId, Setting());
    for (const auto& handler : handlers) Finish(handler->LoadData(gateway, {}));
  }
  const CloudDatabaseSetting* Setting() { return assets.Find<CloudDatabaseSetting>("CloudDatabaseSetting"); }
  static backend::EmbeddedClient& Server() { return static_cast<backend::EmbeddedClient&>(Cloud::Get().Client()); }
  /// What the database holds at a path below the player's node.
  static Json StoredTree(const std::string& path = "") {
    return Json::Parse(Server().Operate({backend::Operation::Read, SavePath(path)}));
  }
  static void WriteStored(const std::string& path, std::string json) {
    Server().Operate({backend::Operation::Write, SavePath(path), std::move(json)});
  }

  /// Runs frames until the task is done, and gives its result.
  template <class T>
  T Finish(Task<T> task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
    return task.Result();
  }
  GameTimerManager& StartClock() {
    GameTimerManager& clock = scene.CreateObject("Clock").AddComponent<GameTimerManager>();
    Finish(clock.Initialize());
    return clock;
  }
  /// Leaves the game in the background for that long.
  void StayAway(std::chrono::milliseconds span) {
    scene.SetPaused(true);
    Server().SkipTime(span);
    scene.SetPaused(false);
    Frames(6);
  }

  GameDataManager tables{assets.files};
  Stage stage{scene};

 private:
  SaveHandler::Handlers handlers = MakeSaveHandlers();

  static backend::Address SavePath(const std::string& path) { return {"saves", fmt::format("users/{}/{}", kPlayerId, path)}; }
};

}  // namespace grimvale
