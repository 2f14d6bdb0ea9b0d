#include "common/Statues.h"

#include "common/Bot.h"
#include "common/Dresser.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

/// The statues' names in the homes, by hero.
constexpr std::array kStatues{"GunslingerStatue", "BerserkerStatue", "IceMageStatue", "DruidStatue", "ShieldHeroStatue"};
/// More than any statue asks.
constexpr int kMostDays = 14;

bool IsPlayed(int heroID) { return PlayerSaveData::GetPlayerSaveData()->SelectedHero == heroID; }

Vec3 PlaceOf(std::string_view name) {
  const GameObject* object = LevelManager::instance->GetLevelContainer()->FindDescendant(name);
  if (!object) throw DriveError(fmt::format("this area has no {}", name));
  return object->Position();
}

/// Walks up to the statue, so that its button shows.
void Approach(Driver& driver, int heroID) {
  if (!Bot(driver).WalkTo(PlaceOf(kStatues.at(static_cast<size_t>(heroID)))))
    throw DriveError("the hero did not get to the statue");
  driver.Wait(0.6f);
  if (driver.FindAll("StatueButton").empty()) throw DriveError("the statue shows no button");
}

/// The gold price that the button shows, or 0 when it asks for none.
int ShownGoldPrice(Driver& driver) {
  const auto cost = driver.FindAll("StatueButton/Cost");
  if (cost.empty()) return 0;
  const std::string& shown = cost.front().object->GetComponent<Text>()->GetText();
  if (!Contains(shown, "\"Gold\"")) return 0;
  return ParseInt(PlainText(shown)).value_or(0);
}

/// Takes every piece off the hero played now, so that the next one finds them in the bag: a new hero has none of his own.
void HandOverPieces(Driver& driver) {
  driver.Tap(driver.PressPoint("BagButton"));
  driver.Wait(0.4f);
  if (driver.FindAll("GridInventory").empty()) return;
  ShowPlayedHero(driver);
  driver.Tap(driver.PressPoint("UnEquipAll"));
  driver.Wait(0.2f);
  driver.Back();
  driver.Wait(0.5f);
}

}  // namespace

int ChangeHeroAtStatue(Driver& driver, int heroID) {
  for (int day = 0; day <= kMostDays && !IsPlayed(heroID); day++) {
    Approach(driver, heroID);
    const int price = ShownGoldPrice(driver);
    const int missing = price - CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->amount;
    if (missing > 0) return missing;
    if (!HeroSaveData::GetHeroSaveData(heroID)) {
      driver.Tap(driver.PressPoint("StatueButton"));
      driver.Wait(1.5f);
    }
    if (HeroSaveData::GetHeroSaveData(heroID)) {
      HandOverPieces(driver);
      driver.Tap(driver.PressPoint("StatueButton"));
      if (!driver.Until([&] { return IsPlayed(heroID); }, 5)) throw DriveError("the statue did not change the hero");
      break;
    }
    // It asks for another day: the statue counts it when the hero walks up again.
    driver.Skip(std::chrono::hours(24));
    Bot(driver).WalkTo(PlaceOf("Start"));
  }
  if (!IsPlayed(heroID)) throw DriveError("the statue did not give the hero");
  driver.Wait(1.5f);
  Dress(driver);
  return 0;
}

namespace {

/// Opens the home's travel map and takes it to that area of the current act, or of the first one.
void TravelTo(Driver& driver, const std::string& area, bool firstAct) {
  if (!Bot(driver).WalkTo(PlaceOf("Waypoint"))) throw DriveError("the hero did not get to the waypoint");
  if (!driver.Until([&] { return !driver.FindAll("AreaView_SelectView").empty(); }, 5)) throw DriveError("no travel map");
  driver.Wait(0.5f);
  if (firstAct) {
    driver.Tap(driver.PressPoint("Act1"));
    driver.Wait(0.5f);
  }
  driver.Tap(driver.PressPoint(area));
  const auto arrived = [&] { return LevelManager::instance->MapIsReady && LevelManager::CurrentArea()->Key == area; };
  if (!driver.Until(arrived, 20)) throw DriveError("the travel map did not lead to " + area);
  driver.Wait(1);
}

}  // namespace

void TravelToFirstHome(Driver& driver) {
  if (LevelManager::instance->currentAct != 0) TravelTo(driver, "Home_0", true);
}

bool TravelToFurthestWaypoint(Driver& driver) {
  const LevelManager& levels = *LevelManager::instance;
  std::string furthest;
  const AreaData* area = FindRow<AreaData>(LevelManager::CurrentArea()->NextAreaData);
  for (int steps = 0; area && !area->IsHome && steps < 50; area = FindRow<AreaData>(area->NextAreaData), steps++) {
    if (LevelSaveData::HaveWaypoint(levels.currentTier, levels.currentAct, area->Key)) furthest = area->Key;
  }
  if (furthest.empty()) return false;
  try {
    TravelTo(driver, furthest, false);
    return true;
  } catch (const DriveError&) {
    // The map refused; the hero walks on from the home.
    if (!driver.FindAll("AreaView_SelectView").empty()) driver.Back();
    driver.Wait(0.5f);
    return LevelManager::CurrentArea()->Key == furthest;
  }
}

}  // namespace grimvale
