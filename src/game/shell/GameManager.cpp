/*
 * Carries start-up through a chain of stages. Enabled puts up the splash screen and has the tables
 * loaded, LoadCloudSaveData settles the player and loads the records, OnAllSaveLoaded judges and
 * updates them, and StartGame builds the hero and the interface. A stage that meets a refusal
 * returns without beginning the next and leaves the player with SaveRefusedView. The save is
 * judged before it is changed, so a refused one stays as it was found.
 */
#include "game/shell/GameManager.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/pool/AssetManager.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/SaveHandlers.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/saves/WornPieces.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/UIController.h"
#include "game/services/Cloud.h"
#include "game/services/StartWait.h"
#include "game/services/analytics/AnalyticsATTListener.h"
#include "game/services/analytics/CrashReportingInit.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/RoutineManager.h"
#include "game/services/device/FallbackFont.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/leaderboard/LeaderboardSetting.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/services/saves/CloudSaveManager.h"
#include "game/services/saves/RecordType.h"
#include "game/shell/SaveCompleteness.h"
#include "game/shell/SaveMigrations.h"
#include "game/shell/SaveRefusedView.h"
#include "game/shell/StartingContent.h"
#include "game/shell/Version.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr int kHudLayer = 5, kTopPanelLayer = 9, kSplashLayer = 11;

}  // namespace

REGISTER_CLASS(GameManager);

// Nothing in this class assigns these members, so the stages below count on their having been
// filled in through the names given here.
void GameManager::Describe(Schema<GameManager>& schema) {
  schema.Field("cloudDatabaseSetting", &GameManager::cloudDatabaseSetting);
  schema.Field("leaderboardSetting", &GameManager::leaderboardSetting);
  schema.Field("crashReportingInit", &GameManager::crashReportingInit);
  schema.Field("abilityManager", &GameManager::abilityManager);
  schema.Field("analytics", &GameManager::analytics);
  schema.Field("uiController", &GameManager::uiController);
  schema.Field("gameTimeManager", &GameManager::gameTimeManager);
  schema.Field("routineManager", &GameManager::routineManager);
  schema.Field("levelManager", &GameManager::levelManager);
  schema.Field("guidText", &GameManager::guidText);
  schema.Field("gameVersionText", &GameManager::gameVersionText);
  schema.Operation("ResetAccount", &GameManager::ResetAccount);
}

// Not in Created, because it needs the interface, whose objects are created after it.
void GameManager::Enabled() {
  // Listening comes before the Instance check, so enabling the component again makes these
  // subscriptions without running start-up a second time.
  Listen(Cloud::OnSignedOut, &GameManager::LeaveSignedOut);
  Listen(CloudSaveManager::OnTreeMoved, &GameManager::SetPlayerPrefGUID);
  Listen(SaveHandler::OnLoadRefused, [](const SaveRefusal& refusal) { SaveRefusedView::Refuse(refusal); });
  if (Instance) return;
  Instance = this;
  gameVersionText->SetText(fmt::format("v. {}", kVersion));
  UIController::instance = uiController;
  for (const char* font : {"URSB SDF", "Seagram tfb SDF"}) FallbackFont::AddFallBackFonts(font);
  UIController::PopupUI("SplashScreen", kSplashLayer);
  // Preferences or a store that could not be opened are said to be so at once, and nothing waits for them.
  if (const std::string& problem = GetScene().Get<Preferences>().Problem(); !problem.empty())
    return SaveRefusedView::Refuse({backend::StoreFault::ReadOnly, problem});
  // MakeClient in Game answers a StoreError with an UnopenedClient instead of throwing, so the
  // client itself has to be asked whether it has an outage.
  const backend::Client& client = Cloud::Get().Client();
  if (const auto fault = client.OutageFault()) return SaveRefusedView::Refuse({*fault, client.Outage()});
  LoadGameData();
}

Task<> GameManager::LoadGameData() {
  co_await AssetManager::PreloadByLabel("Init");
  // The game's own start has loaded them already, to be sure of them before anything was shown.
  gameDataManager = std::exchange(GetScene().Get<StartingContent>().tables, nullptr);
  // The exchange above empties StartingContent, so a later start in the same scene would get null
  // here and read the tables itself.
  if (!gameDataManager) {
    gameDataManager = std::make_shared<GameDataManager>(GetScene().GetAssets().files, Cloud::Get().DataFolder());
    gameDataManager->LoadAllTables();
  }
  gameDataManager->Initialize();
  abilityManager->Init();
  // Raised last, so listeners find both the tables and the abilities initialised.
  OnGameDataInitialized.Raise();
}

void GameManager::LoadCrashReporting() { crashReportingInit->DoInit(); }

// SaveHandler reports back through two callbacks: one counts the loaded types for the progress
// event, the other carries on with OnAllSaveLoaded.
void GameManager::LoadCloudSaveData() {
  std::string guid;
  try {
    // A StoreError ends the start before SaveHandler is initialised, which is why this refusal
    // goes straight to the view while the later ones go through SaveHandler.
    guid = SetPlayerPrefGUID();
  } catch (const backend::StoreError& error) {
    return SaveRefusedView::Refuse({error.fault, error.what()});
  }
  LogInfo("LOAD CLOUD: {}", guid);
  const SaveHandler::Handlers handlers = MakeSaveHandlers();
  // The count is copied because the list of handlers is local to this method. With 20 handlers,
  // the fifth report raises 5 / 20 = 0.25 and the last one raises 1.
  const auto onAnyHandlerLoaded = [this, count = handlers.size()](const std::string& typeName) {
    BroadCastAnyHandlerLoaded.Raise(typeName, static_cast<float>(++loadProgress) / static_cast<float>(count));
  };
  SaveHandler::Initialize(guid, cloudDatabaseSetting, onAnyHandlerLoaded, [this] { OnAllSaveLoaded(); }, handlers);
}

// True tells OnAllSaveLoaded to stop. A save without a player record passes, since it has no
// version to compare; RefuseIncompleteSave judges it next.
bool GameManager::RefuseNewerSave() {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  if (!player) return false;
  std::optional<Version> stored;
  try {
    // There are three outcomes: a DataError refuses the save as Damaged, an empty result lets it
    // pass, and a version goes on to the comparison.
    stored = ParseVersion(player->GameVersion);
  } catch (const DataError& error) {
    SaveHandler::Instance()->Refuse(
        {backend::StoreFault::Damaged,
         fmt::format("The stored PlayerSaveData \"Player\" is damaged: its GameVersion {} is no version ({})",
                     Excerpt(player->GameVersion), error.what())});
    return true;
  }
  // With kVersion at 1.0.0, a stored 1.0.0 passes and a stored 1.0.1 is refused as Newer. kVersion
  // must itself parse to a version, because its result is dereferenced directly.
  if (!stored || *stored <= *ParseVersion(kVersion)) return false;
  SaveHandler::Instance()->Refuse(
      {backend::StoreFault::Newer, fmt::format("The stored PlayerSaveData \"Player\" was made by version {}, and this game is {}",
                                               player->GameVersion, kVersion)});
  return true;
}

void GameManager::RefuseStart(const CloudError& error) {
  // A device that was signed out is told so by LeaveSignedOut.
  if (Cloud::Get().Client().IsSignedOut()) return;
  // An outage of the client names the cause better than the single request that failed; without
  // one the fault counts as Unusable.
  const auto fault = Cloud::Get().Client().OutageFault();
  SaveHandler::Instance()->Refuse({fault.value_or(backend::StoreFault::Unusable), error.what()});
}

Task<> GameManager::OnAllSaveLoaded() {
  // Before anything is written: a newer game's save is played by that game alone.
  if (RefuseNewerSave()) co_return;
  // This must precede the test for a new save: one that had merely lost its player record would
  // pass for new there and be given a fresh record.
  if (RefuseIncompleteSave()) co_return;
  SettleWornPieces();
  // The save decides both, not the identifier: a first run may have been quit at any point after that was stored.
  isNewSave = !PlayerSaveData::GetPlayerSaveData();
  // Kept apart from isNewSave: a first run that quit after storing its player record but before
  // receiving its kit comes back with isNewSave false and the kit still due.
  const bool kitIsDue = SaveHandler::Instance()->GetAll<HeroSaveData>().empty();
  if (isNewSave) {
    TutorialSaveData::CreateNewSave();
    // A player record exists from here on in either case, which lets the code below use it without
    // a null check.
    PlayerSaveData::NewSave()->Store();
  } else {
    TutorialSaveData::SkipOnboarding();
  }
  // Each read of the start waits out what time may mend, such as a busy server; what it cannot mend is said at once.
  try {
    co_await StartWait::Until([this] { return gameTimeManager->Initialize(); });
    co_await StartWait::Until([this] { return routineManager->Initialize(); });
  } catch (const CloudError& error) {
    co_return RefuseStart(error);
  }
  // Runs only once both managers are initialised, so a start refused above has migrated nothing.
  GameSaveChangesDueToGameDesignChanged();

  const auto player = PlayerSaveData::GetPlayerSaveData();
  // The old version has been checked by now and may be overwritten. The Store below writes it
  // together with LastOnline, and a failed time read never gets that far.
  player->GameVersion = kVersion;
  try {
    // Capturing player by reference holds because this coroutine keeps it alive until the wait is
    // over.
    co_await StartWait::Until([&player]() -> Task<> { player->LastOnline = co_await GameTimerManager::GetServerTimestamp(); });
  } catch (const CloudError& error) {
    co_return RefuseStart(error);
  }
  player->Store();
  analytics->Initialize();
  // Set before the event, so a listener that asks AreSavesReady is told true.
  savesReady = true;
  OnAllSaveLoadedCompleted.Raise();
  co_await StartGame(kitIsDue);
}

Task<> GameManager::StartGame(bool kitIsDue) {
  // A season read that failed is read afresh; the manager stays the one that the first try made.
  bool first = true;
  // The flag lives outside the lambda to last from one try to the next: the first try reads true
  // and leaves false, so later tries take the refresh.
  try {
    co_await StartWait::Until([this, &first] {
      return std::exchange(first, false) ? LeaderboardManager::Initialize(leaderboardSetting)
                                         : LeaderboardManager::Instance->ForceRefreshCurrentSeasonInfo();
    });
  } catch (const CloudError& error) {
    co_return RefuseStart(error);
  }
  // The kit waits for the season read: if that fails, the save still holds no hero, and the next
  // start finds the kit due again.
  if (kitIsDue) {
    LogInfo("[{:.3f}] Create New SAVE.", GetTime().unscaledElapsed);
    CreateNewSave();
  }
  // Follows the kit, so that a first run already has hero 0 unlocked when its hero is built.
  LevelManager::BuildHero();
  // Only the first entry spells out std::pair: the list's element type is deduced from it, and the
  // braced entries convert to that type.
  for (const auto& [name, layer] :
       {std::pair("PlayerInfoView", kHudLayer), {"TopPanel", kTopPanelLayer}, {"MenuButtons", kHudLayer}}) {
    GetScene().Instantiate(name, {&UIController::GetRectTransformWithLayer(layer)->Object()});
  }
  UIController::PressBack();
  levelManager->Initialize();
  OnGameStart.Raise();
}

}  // namespace grimvale
