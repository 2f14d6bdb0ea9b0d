#include "common/Bot.h"
#include "common/Dresser.h"
#include "drive/Command.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/progression/upgrades/UpgradeView.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

/// Few enough that they and the worn ones show in the bag without scrolling.
constexpr int kPiecesWorthAStop = 2;

int PiecesInBag() {
  const auto pieces = SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>();
  return static_cast<int>(std::ranges::count(pieces, EquipmentPosition::Bag, &EquipmentSaveData::equipmentPosition));
}

auto SelectedHero() { return HeroSaveData::GetHeroSaveData(PlayerSaveData::GetPlayerSaveData()->SelectedHero); }

/// What happened in one visit to an area.
struct Visit {
  std::string area = LevelManager::CurrentArea()->Key;
  int tier = LevelManager::instance->currentTier;
  int seconds = 0, deaths = 0, pieces = 0;
  float leastHealth = 1;

  bool IsOver() const { return LevelManager::instance->MapIsReady && LevelManager::CurrentArea()->Key != area; }
  void Print() const {
    fmt::print("| {} | {} | {} | {}:{:02} | {:.0f}% | {} | {} | {} |\n", area, tier, SelectedHero()->currentLevel + 1,
               seconds / 60, seconds % 60, leastHealth * 100, deaths, pieces,
               CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->amount);
  }
};

bool TapIfShown(Driver& driver, std::string_view name) {
  if (driver.FindAll(name).empty()) return false;
  driver.Tap(driver.PressPoint(name));
  driver.Wait(1.5f);
  return true;
}

/// Half on health, and the rest on what the weapons ask for.
void SpendPoints(Driver& driver) {
  constexpr std::array kOrder{"Vitality", "Dexterity", "Vitality", "Strength", "Vitality", "Intelligence"};
  if (UpgradeView::GetRemainingSkillPoints() <= 0 || !TapIfShown(driver, "UpgradeButton")) return;
  for (int left = UpgradeView::GetRemainingSkillPoints(); left > 0; left--) {
    const auto spent = static_cast<size_t>(SelectedHero()->GetTotalAllocatedStatPoints());
    driver.Tap(driver.PressPoint(fmt::format("{}/Add", kOrder[spent % kOrder.size()])));
  }
  driver.Back();
  driver.Wait(0.3f);
}

/// Deals with whatever covers the joystick.
void ClearTheWay(Driver& driver, Visit& visit) {
  driver.Wait(1);
  if (TapIfShown(driver, "ReviveButton") || TapIfShown(driver, "RespawnButton")) {
    visit.deaths++;
  } else if (!driver.FindAll("PurchaseStaminaView").empty()) {
    driver.Back();
    driver.Skip(std::chrono::hours(4));
    Bot(driver).WalkTo({0, 0, 0});
  } else if (!driver.FreeJoystickPoint()) {
    driver.Back();
  }
}

}  // namespace

DRIVE_COMMAND(campaign, "MINUTES [tier N] [to AREA]: the bot plays on, wearing what it finds, and prints a line for each area") {
  const int seconds = RoundToInt(words.Number() * 60.f);
  const int goalTier = words.Take("tier") ? words.Integer() : 0;
  const std::string goal = words.Take("to") ? words.Rest() : "";
  fmt::print("| area | tier | level | time | least health | deaths | pieces | gold held |\n|---|---|---|---|---|---|---|---|\n");
  Visit visit;
  const auto arrived = [&] { return visit.area == goal && visit.tier >= goalTier; };
  for (int played = 0; played < seconds && !arrived();) {
    const float start = driver.GetScene().time.Now();
    Bot(driver).Play(20, [&] {
      visit.leastHealth = std::clamp(HeroPlayer::instance->GetHealthRemainRatio(), 0.f, visit.leastHealth);
      return visit.IsOver();
    });
    const int took = std::max(1, RoundToInt(driver.GetScene().time.Now() - start));
    played += took;
    visit.seconds += took;
    if (!driver.FreeJoystickPoint() || HeroPlayer::instance->IsDead) {
      ClearTheWay(driver, visit);
    } else if (LevelManager::instance->MapIsReady && PiecesInBag() >= kPiecesWorthAStop) {
      visit.pieces += PiecesInBag();
      SpendPoints(driver);
      Dress(driver);
    }
    if (visit.IsOver()) std::exchange(visit, {}).Print();
  }
  if (arrived()) return;
  visit.Print();
  if (!goal.empty()) throw DriveError("it only got to " + visit.area);
}

}  // namespace grimvale
