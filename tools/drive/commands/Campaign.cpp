#include <unordered_map>
#include <unordered_set>

#include "common/Bot.h"
#include "common/Dresser.h"
#include "common/Statues.h"
#include "drive/Command.h"
#include "game/characters/enemies/Boss.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/stats/StatCells.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/progression/drops/DropItemManager.h"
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
int Gold() { return CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->amount; }
float Now(Driver& driver) { return driver.GetScene().time.Now(); }

/// How long the enemies take to die, from the first hit that hurts them. One felled between two looks took no time.
class KillClock {
 public:
  void Watch(float now) {
    std::unordered_map<const Enemy*, Seen> living;
    for (const GameActor* actor : GameActorContainer::AllGameActors) {
      const auto* enemy = dynamic_cast<const Enemy*>(actor);
      if (!enemy || enemy->IsDummy() || enemy->IsDead) continue;
      const auto before = seen.find(enemy);
      Seen sighting = before != seen.end() ? before->second : Seen{std::nullopt, dynamic_cast<const Boss*>(enemy) != nullptr};
      if (!sighting.hurt && enemy->GetHealthRemainRatio() < 1) sighting.hurt = now;
      living.emplace(enemy, sighting);
    }
    // Those gone are only compared, never touched: they may be no more.
    for (const auto& [enemy, gone] : seen) {
      if (!living.contains(enemy)) (gone.isBoss ? bosses : all).Add(now - gone.hurt.value_or(now));
    }
    seen = std::move(living);
  }
  /// The boss's time where one fell, else the mean of all.
  std::string Shown() const {
    if (bosses.count > 0) return fmt::format("boss {:.0f}", bosses.seconds);
    return all.count > 0 ? fmt::format("{:.1f}", all.seconds / static_cast<float>(all.count)) : "-";
  }

 private:
  struct Sum {
    float seconds = 0;
    int count = 0;
    void Add(float took) { seconds += took, count++; }
  };
  struct Seen {
    std::optional<float> hurt;
    bool isBoss = false;
  };
  std::unordered_map<const Enemy*, Seen> seen;
  Sum all, bosses;
};

/// What happened in one visit to an area.
struct Visit {
  std::string area = LevelManager::CurrentArea()->Key;
  int tier = LevelManager::instance->currentTier;
  int seconds = 0, deaths = 0, drops = 0;
  KillClock kills;
  std::unordered_set<const DropItem*> dropsLying;

  bool IsOver() const { return LevelManager::instance->MapIsReady && LevelManager::CurrentArea()->Key != area; }
  void Watch(float now) {
    kills.Watch(now);
    std::unordered_set<const DropItem*> lying;
    for (const auto& drop : DropItemManager::AllDropItems) lying.insert(drop.Get());
    drops += static_cast<int>(std::ranges::count_if(lying, [&](const DropItem* drop) { return !dropsLying.contains(drop); }));
    dropsLying = std::move(lying);
  }
  void Print(int played) const {
    fmt::print("| {} | {} | {} | {}:{:02} | {} | {} | {} | {} | {} |\n", area, tier, SelectedHero()->currentLevel + 1,
               seconds / 60, seconds % 60, kills.Shown(), deaths, played / 60, Gold(), drops);
  }
};

bool TapIfShown(Driver& driver, std::string_view name) {
  if (driver.FindAll(name).empty()) return false;
  driver.Tap(driver.PressPoint(name));
  driver.Wait(1.5f);
  return true;
}

/// What the hero's main weapon grows with, each as often as its weight: what its card shows a player.
std::vector<std::string> WeaponAttributes() {
  const auto hero = SelectedHero();
  std::vector<std::string> wanted;
  for (const auto& weapon : SaveHandler::Instance()->GetAll<UniqueEquipmentSaveData>()) {
    if (weapon->equipmentPosition != EquipmentPosition::MainHand || !weapon->GetData() ||
        std::ranges::find(hero->EquippedUniqueKeys, weapon->KEY) == hero->EquippedUniqueKeys.end())
      continue;
    for (const AttributeScaling& scaling : weapon->GetData()->GetAttributeScalings())
      wanted.insert(wanted.end(), static_cast<size_t>(std::clamp(scaling.conversionRate, 1, 3)), scaling.scalingStatTag.Text());
  }
  return wanted.empty() ? std::vector<std::string>{"Strength", "Dexterity", "Intelligence"} : wanted;
}

/// Every other point on health, and the rest on what the weapon asks for.
void SpendPoints(Driver& driver) {
  if (UpgradeView::GetRemainingSkillPoints() <= 0 || !driver.FreeJoystickPoint() || !TapIfShown(driver, "UpgradeButton")) return;
  const std::vector<std::string> wanted = WeaponAttributes();
  for (int left = UpgradeView::GetRemainingSkillPoints(); left > 0; left--) {
    const auto spent = static_cast<size_t>(SelectedHero()->GetTotalAllocatedStatPoints());
    const std::string& attribute = spent % 2 == 0 ? std::string("Vitality") : wanted[spent / 2 % wanted.size()];
    driver.Tap(driver.PressPoint(attribute + "/Add"));
  }
  driver.Back();
  driver.Wait(0.3f);
}

/// Spends the points and packs the grid, unless a death cuts it short: the next round clears the way.
void TakeStock(Driver& driver, bool buyCells) {
  try {
    SpendPoints(driver);
    Dress(driver, buyCells);
  } catch (const DriveError&) {
    if (!HeroPlayer::instance->IsDead) throw;
  }
}

/// Deals with whatever covers the joystick. True when the hero was sent home.
bool ClearTheWay(Driver& driver, Visit& visit) {
  driver.Wait(1);
  if (TapIfShown(driver, "ReviveButton")) {
    visit.deaths++;
  } else if (TapIfShown(driver, "RespawnButton")) {
    visit.deaths++;
    return true;
  } else if (!driver.FindAll("PurchaseStaminaView").empty()) {
    driver.Back();
    driver.Skip(std::chrono::hours(4));
    Bot(driver).WalkTo({0, 0, 0});
  } else if (!driver.FreeJoystickPoint()) {
    driver.Back();
  }
  return false;
}

/// Walks first to an area's waypoint not yet found, as a player does to have a way back.
void TouchWaypoint(Driver& driver) {
  const LevelManager& levels = *LevelManager::instance;
  const AreaData& area = *LevelManager::CurrentArea();
  if (area.IsHome || !levels.MapIsReady || LevelSaveData::HaveWaypoint(levels.currentTier, levels.currentAct, area.Key)) return;
  const GameObject& level = *levels.GetLevelContainer();
  const GameObject* point =
      level.FindDescendant("Waypoint") ? level.FindDescendant("Waypoint") : level.FindDescendant("Waypoint(Clone)");
  if (!point || !Bot(driver).WalkTo(point->Position(), 20)) return;
  driver.Wait(0.5f);
  if (!driver.FindAll("AreaView_SelectView").empty()) driver.Back();
  driver.Wait(0.3f);
}

/// Plays on, area by area, printing a line for each.
class Campaign {
 public:
  Campaign(Driver& driver, int seconds) : driver(driver), secondsLeft(seconds) {}

  /// From a fresh count of minutes, until `arrived` holds on entering an area. False when the time ran out first.
  bool PlayUntil(const std::function<bool()>& arrived, bool buyCells) {
    fmt::print(
        "Hero {}:\n\n| area | tier | level | time | seconds to kill | deaths | minutes | gold | drops |\n"
        "|---|---|---|---|---|---|---|---|---|\n",
        PlayerSaveData::GetPlayerSaveData()->SelectedHero);
    visit = {};
    played = 0;
    while (secondsLeft > 0 && !arrived()) {
      const float start = Now(driver);
      if (visit.seconds == 0) TouchWaypoint(driver);
      bot.Play(20, [&] {
        visit.Watch(Now(driver));
        return visit.IsOver();
      });
      const int took = std::max(1, RoundToInt(Now(driver) - start));
      secondsLeft -= took;
      played += took;
      visit.seconds += took;
      if (!driver.FreeJoystickPoint() || HeroPlayer::instance->IsDead) {
        sentHome |= ClearTheWay(driver, visit);
      } else if (LevelManager::instance->MapIsReady && PiecesInBag() >= kPiecesWorthAStop) {
        TakeStock(driver, buyCells);
      }
      if (visit.IsOver()) std::exchange(visit, {}).Print(played);
      // Back at home after a death, a player takes the travel map to where he was.
      if (sentHome && LevelManager::instance->MapIsReady && LevelManager::CurrentArea()->IsHome) {
        sentHome = false;
        if (TravelToFurthestWaypoint(driver)) std::exchange(visit, {}).Print(played);
      }
    }
    if (arrived()) return true;
    visit.Print(played);
    return false;
  }

 private:
  Driver& driver;
  Bot bot{driver};
  int secondsLeft, played = 0;
  bool sentHome = false;
  Visit visit;
};

}  // namespace

DRIVE_COMMAND(campaign,
              "MINUTES [as HERO] [tier N] [to AREA]: the bot plays on, wearing what it finds, and prints a line for each area; "
              "with a hero, it first gets him at his statue, saving gold for him where he has a price") {
  Campaign campaign(driver, RoundToInt(words.Number() * 60.f));
  const int hero = words.Take("as") ? words.Integer() : PlayerSaveData::GetPlayerSaveData()->SelectedHero;
  const int goalTier = words.Take("tier") ? words.Integer() : 0;
  const std::string goal = words.Take("to") ? words.Rest() : "";
  if (const int missing = ChangeHeroAtStatue(driver, hero); missing > 0) {
    const int price = missing + Gold();
    fmt::print("Saving {} gold for the statue of hero {}.\n", price, hero);
    const auto canPay = [&] {
      return LevelManager::CurrentArea()->IsHome && LevelManager::instance->MapIsReady && Gold() >= price;
    };
    if (!campaign.PlayUntil(canPay, false)) throw DriveError("it did not save enough gold");
    if (ChangeHeroAtStatue(driver, hero) > 0) throw DriveError("the statue asks for more gold than it showed");
    TravelToFirstHome(driver);
    fmt::print("\n");
  }
  const auto arrived = [&] {
    return LevelManager::instance->MapIsReady && LevelManager::CurrentArea()->Key == goal &&
           LevelManager::instance->currentTier >= goalTier;
  };
  if (!campaign.PlayUntil(arrived, true) && !goal.empty()) throw DriveError("it only got to " + LevelManager::CurrentArea()->Key);
}

}  // namespace grimvale
