/*
 * Keeps the player's place in the game: current area, act and tier, the hero, and the area's
 * completion count. Saved data is the source at startup, and the setters write act and tier back
 * to it together with the fields here. Initialize either resumes the saved area or goes home, and
 * both ways end in BuildArea, which expects CurrentAreaData to be set beforehand. The remaining
 * methods are services for the running level, such as portals, views and the stamina charge.
 */
#include "game/world/levels/LevelManager.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/gameover/GameOverView.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/camera/CameraController.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/UIController.h"
#include "game/interface/input/InputManager.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/Stage.h"
#include "game/services/TemplateNames.h"
#include "game/world/generators/LevelGenerator.h"
#include "game/world/guides/GPSSYSTEM_FOOTPRINT.h"
#include "game/world/hud/DungeonUI.h"
#include "game/world/props/ReturnHomePortal.h"

namespace grimvale {
namespace {

constexpr int kDialogLayer = 8, kRatingLayer = 10;
constexpr auto& kHeroTemplates = named::kHeroes;

// Null if the act has no home row, which ReturnToHome uses to fall back.
const AreaData* HomeOf(int act) { return FindRow<AreaData>(fmt::format("{}_{}", LevelManager::HOME, act)); }

// The template must carry a ReturnHomePortal, since the component is used without a check.
void SpawnPortal(GameObject& container, std::string_view name, Vec3 position, PortalType type) {
  container.GetScene()
      .Instantiate(name, {&container, position, kNoRotation})
      .GetComponent<ReturnHomePortal>()
      ->SetPortalType(type);
}

}  // namespace

REGISTER_CLASS(LevelManager);

void LevelManager::Describe(Schema<LevelManager>& schema) {
  schema.Field("levelContainer", &LevelManager::levelContainer);
  schema.Field("navMeshSurface", &LevelManager::navMeshSurface);
  schema.Field("levelGenerators", &LevelManager::levelGenerators);
  schema.Operation("ReturnToHome", &LevelManager::ReturnToHome);
}

void LevelManager::Initialize() {
  instance = this;
  const auto player = PlayerSaveData::GetPlayerSaveData();
  // Tier and act are loaded before anything is built, because the way home is looked up by act.
  currentTier = player->currentTier;
  currentAct = player->currentAct;
  if (!Resume()) ReturnToHome();
}

// Gives up, and so sends the player home, if he was saved at home or without health, or if the
// saved area or the one before it is not in the table.
bool LevelManager::Resume() {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  if (player->CurrentLocation == HOME || player->HeroHealth <= 0) return false;
  CurrentAreaData = FindRow<AreaData>(player->CurrentLocation);
  const AreaData* before = CurrentAreaData ? FindRow<AreaData>(CurrentAreaData->PreviousAreaData) : nullptr;
  if (!before) return false;

  const bool kickedOut = CurrentAreaData->IsSpecialDungeon;
  if (kickedOut) LogInfo("KICK OUT OF SPECIAL DUNGEON");
  // Bound before CurrentAreaData is overwritten below, since it may refer to that same row. For a
  // saved special dungeon whose previous area is B, B is both built and taken as the area left.
  const AreaData& resumed = kickedOut ? *before : *CurrentAreaData;
  // The build takes the current area for the one that was left.
  CurrentAreaData = before;
  BuildArea(resumed, false);
  return true;
}

void LevelManager::ReturnToHome() {
  ClearAreaProgression();
  // An act without a home falls back to act 0, and that change is saved too.
  if (!HomeOf(currentAct)) SetAct(0);
  CurrentAreaData = HomeOf(currentAct);
  if (!CurrentAreaData) throw std::runtime_error("There is no home area.");

  const auto player = PlayerSaveData::GetPlayerSaveData();
  player->ResetDeathSave();
  if (HeroPlayer::instance) HeroPlayer::instance->RestoreHealth(100);
  // The save needs a health above 0, or Resume would refuse it at the next start. It is written
  // even when there is no hero yet.
  player->SaveCurrentHealth(1);
  BuildArea(*CurrentAreaData, false);
}

// Replaces the hero with a new one made from the save, so the choice of hero must be saved before
// this runs.
void LevelManager::BuildHero() {
  if (HeroPlayer::instance) HeroPlayer::instance->Object().Destroy();
  const auto player = PlayerSaveData::GetPlayerSaveData();
  const int selected = player->SelectedHero;
  // The index is checked against the templates before it is used, and a hero without save data is
  // turned down as well. Either case selects hero 0, which is why SelectedHero is read again
  // below.
  if (selected < 0 || selected >= std::ssize(kHeroTemplates) || !HeroSaveData::GetHeroSaveData(selected)) player->ChangeHero(0);

  GameObject& hero = Stage::GetScene().Instantiate(kHeroTemplates[player->SelectedHero]);
  InputManager::instance->SetIControllable(&hero);
  hero.GetComponent<HeroPlayer>()->Initialize(HeroSaveData::GetHeroSaveData(player->SelectedHero)->currentLevel);
  if (CameraController::Instance) CameraController::Instance->SetTarget(&hero);
  // Raised last, so listeners find the hero initialized, under control and followed by the camera.
  OnHeroBuilt.Raise();
}

void LevelManager::ChangeHero(int heroID) {
  PlayerSaveData::GetPlayerSaveData()->ChangeHero(heroID);
  OnHeroChanged.Raise();
  BuildHero();
}

void LevelManager::SetAct(int act) {
  currentAct = act;
  PlayerSaveData::GetPlayerSaveData()->ChangeAct(act);
}

void LevelManager::SetTier(int tier) {
  currentTier = tier;
  PlayerSaveData::GetPlayerSaveData()->ChangeTier(tier);
}

// Up to lastActID the acts follow one another; from there on, the answer is endGameActID.
void LevelManager::AddAct() { currentAct = currentAct < lastActID ? currentAct + 1 : endGameActID; }

void LevelManager::AddTier() {
  SetAct(0);
  // At maxTier the tier stays where it is.
  const int tier = std::clamp(currentTier + 1, 0, maxTier);
  LevelSaveData::CreateNewSave(tier, 0, HOME);
  SetTier(tier);
}

// True means that the stamina has already been spent, so call it once per departure. Outside a
// home it refuses without a message; when the player is short of stamina, it opens the purchase
// view.
bool LevelManager::StaminaCheck() {
  if (!CurrentAreaData || !CurrentAreaData->IsHome) return false;
  if (!CurrencySaveData::CanAfford(CurrencyType::Stamina, staminaCost)) {
    UIController::PopupUI(named::PurchaseStaminaView, kDialogLayer, true);
    return false;
  }
  CurrencySaveData::GetCurrencySave(CurrencyType::Stamina)->ChangeAmount(-staminaCost);
  return true;
}

int LevelManager::GetCalculatedAreaLevel() {
  // With levelPerTier at 10, an area of level 5 in tier 2 comes to 25. Without an area the level
  // is 0.
  return CurrentArea() ? CurrentArea()->AreaLevel + instance->currentTier * levelPerTier : 0;
}

// The key "Forest1" looks up the text "Forest1_Name".
std::string LevelManager::GetDungeonName(const AreaData& area) { return StringExtension::Translate(area.Key + "_Name"); }

void LevelManager::AddAreaCompletion() {
  PlayerSaveData::GetPlayerSaveData()->AddAreaCompletion();
  RefreshCompletionText();
}

bool LevelManager::AreaCompletionFull() const {
  // A total of 0, as ClearAreaProgression leaves it, counts as full at once.
  return PlayerSaveData::GetPlayerSaveData()->AreaCompletion >= totalAreaCompletion;
}

void LevelManager::ClearAreaProgression() {
  LogInfo("Clearing area progression");
  totalAreaCompletion = 0;
  PlayerSaveData::GetPlayerSaveData()->ResetAreaCompletion();
  RefreshCompletionText();
}

void LevelManager::RefreshCompletionText() {
  // Progress may be cleared before any area display exists.
  if (!clonedDungeonUI) return;
  clonedDungeonUI->UpdateCompletionText(PlayerSaveData::GetPlayerSaveData()->AreaCompletion, totalAreaCompletion);
}

// An open view is left alone when a revival is still allowed. When it is not, the open view is set
// up again, so the offer of a revival is replaced rather than covered by a second view.
void LevelManager::ShowGameOverView(bool canRevive) {
  if (gameOverView && !gameOverView->IsDestroyed()) {
    if (canRevive) return;
  } else {
    gameOverView = UIController::PopupUI(named::GameOverView, kDialogLayer);
  }
  if (gameOverView) gameOverView->GetComponent<GameOverView>()->Init(canRevive);
}

void LevelManager::SetGPS(GameObject& destination) { GPSSYSTEM_FOOTPRINT::instance->SetPoints(&destination); }

void LevelManager::ShowRatingView() {
  // A stored value of 1 keeps the view from opening again; with nothing stored, it opens.
  if (GetScene().Get<Preferences>().GetInt("RatingView", 0) != 1) UIController::PopupUI(named::RatingView, kRatingLayer, true);
}

void LevelManager::SpawnReturnPortal(Vec3 position) {
  // Portals are placed in the level's container, not under the manager itself.
  SpawnPortal(*levelContainer, named::ReturnPortal, position, PortalType::Home);
}

void LevelManager::SpawnNextActPortal() {
  LogInfo("SPAWN NEXT ACT PORTAL");
  // Uses the same template as the end portal, so only the type tells them apart. It stands at the
  // manager's own position.
  SpawnPortal(*levelContainer, named::EndPortal, Position(), PortalType::Act);
}

void LevelManager::SpawnEndPortal(Vec3 position) {
  LogInfo("SPAWN END PORTAL");
  SpawnPortal(*levelContainer, named::EndPortal, position, PortalType::End);
}

}  // namespace grimvale
