/*
 * Takes the hero from area to area and checks what a journey costs, what it keeps and what it
 * rebuilds, along with death, revival and the launch of a saved game. Travel starts a build that
 * takes several frames, so a test calls FinishBuild or runs time on before it reads the new area.
 * Exits and portals react to where StandAt puts him and for how long. Location, tier and wallet
 * live in the save, which outlasts each build.
 */
#include "engine/ui/controls/Button.h"
#include "game/characters/gameover/GameOverView.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/worn/pets/Pet.h"
#include "game/interface/PopUpView.h"
#include "game/interface/UIController.h"
#include "game/progression/items/ItemSystem.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/shell/GameManager.h"
#include "game/world/props/AreaSwitcher.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

using LevelFlow = WorldFixture;

TEST_F(LevelFlow, LeavingHomeCostsStaminaAndCanBeRetried) {
  const auto stamina = [] { return CurrencySaveData::GetCurrencySave(CurrencyType::Stamina); };
  // ChangeAmount takes a difference, so this sets the wallet to 4 whatever it held. The way out
  // costs 5: 4 is refused, and 4 + 1 leaves 0.
  stamina()->ChangeAmount(4 - stamina()->amount);
  StandAt(Places().exitPoint->Position());
  EXPECT_EQ(Here(), "Home_0");
  EXPECT_TRUE(UIController::IsShowing("PurchaseStaminaView"));

  UIController::PressBack();
  stamina()->ChangeAmount(1);
  // He has to step off the exit first, so that standing on it again is a new arrival.
  StandAt(Vec3(0.f));
  StandAt(Places().exitPoint->Position());
  FinishBuild();
  EXPECT_EQ(Player().CurrentLocation, "Forest1");
  EXPECT_EQ(stamina()->amount, 0);

  // Only leaving home costs.
  while (!levels.CurrentAreaData->NextAreaData.empty()) {
    // Copied before he leaves, because CurrentAreaData changes with the build. The wallet is at 0,
    // so a fee on any of these exits would hold him back and fail the check.
    const std::string next = levels.CurrentAreaData->NextAreaData;
    StandAt(Places().exitPoint->Position());
    FinishBuild();
    ASSERT_EQ(Here(), next);
  }
}

TEST_F(LevelFlow, TimeStandsUntilTheBuildEndsThoughAPausingViewCloses) {
  AddTemplate("Onward", R"({"PopUpView": {}})");
  UIController::PopupUI("Onward", 8)->GetComponent<PopUpView>()->StartLevelHandler();
  // Frames 1 to 5 must leave time stopped and the map unready; the sixth flips both together.
  for (int frame = 1; frame < 6; frame++) {
    Frames(1);
    EXPECT_EQ(scene.time.scale, 0) << frame;
    EXPECT_FALSE(levels.MapIsReady) << frame;
  }
  Frames(1);
  EXPECT_TRUE(levels.MapIsReady);
  EXPECT_EQ(scene.time.scale, 1);
  EXPECT_EQ(Here(), "Forest1");
}

TEST_F(LevelFlow, ALaunchResumesOnlyWhatItCan) {
  tables.AddRows<AreaData>(R"([{"ID": 9001, "Key": "Cellar", "IsSpecialDungeon": true, "PreviousAreaData": "Forest1"}])");
  // A special dungeon resumes in the area before it, and a hero without health at home. An unknown
  // area leads to the home of the saved act, so act 2 gives Home_2, while act 7 has none and gives
  // Home_0.
  const struct {
    const char* stored;
    int health, act;
    const char* resumed;
  } cases[] = {{"Forest1", 40, 0, "Forest1"},
               {"Cellar", 40, 0, "Forest1"},
               {"Forest1", 0, 0, "Home_0"},
               {"Nowhere", 40, 2, "Home_2"},
               {"Nowhere", 40, 7, "Home_0"}};
  for (const auto& [stored, health, act, resumed] : cases) {
    Player().CurrentLocation = stored;
    Player().HeroHealth = health;
    Player().currentAct = act;
    Player().SelectedHero = 17;
    Launch();
    EXPECT_EQ(Player().CurrentLocation, resumed) << stored;
    // At home he has 100 whatever was saved; elsewhere the saved 40 is kept, give or take 1.
    EXPECT_NEAR(Player().HeroHealth, levels.CurrentAreaData->IsHome ? 100 : health, 1) << stored;
    EXPECT_EQ(Player().SelectedHero, 0);
  }
}

TEST_F(LevelFlow, PortalsLeadToTheRightHomeAfterAnUnbrokenWait) {
  const Vec3 origin(0.f), aside(0, 0, -4);
  levels.SetAct(3);
  levels.SpawnNextActPortal();
  // Three stays of 1.9 s add up to 5.7 s and still do not move him, so leaving resets the wait.
  // One stay of 2.5 s is enough.
  for (int visit = 0; visit < 3; visit++) {
    StandAt(origin, 1.9f);
    StandAt(aside);
  }
  EXPECT_EQ(Here(), "Home_0");
  StandAt(origin, 2.5f);
  EXPECT_EQ(Here(), "Home_99");

  // The tier climbs from 1 to 2 and stays there, so the third portal still leads home but raises
  // nothing.
  for (const int tier : {1, 2, 2}) {
    levels.SpawnEndPortal(origin);
    StandAt(origin, 2.5f);
    EXPECT_EQ(Here(), "Home_0");
    EXPECT_EQ(Player().currentTier, tier);
  }

  Enter("Forest1");
  levels.SpawnReturnPortal(origin);
  StandAt(origin, 1);
  HeroPlayer::instance->IsDead = true;
  RunFor(2);
  EXPECT_EQ(Here(), "Forest1") << "a dead hero has left the portal";
}

TEST_F(LevelFlow, AHeroWhoStandsOnTheRingWhereAPortalOpensIsCountedIn) {
  Enter("Forest1");
  const Vec3 spot = HeroPlayer::instance->Position();
  StandAt(spot, 1);
  // Near the edge of its ring of runes, which is 3.6 across.
  levels.SpawnReturnPortal(spot + Vec3(1.7f, 0, 0));
  // He does not move after the portal opens, so it has to notice him without a fresh entry. At 1.7
  // from the centre he is just inside the radius of 1.8.
  RunFor(2.5f);
  EXPECT_EQ(Here(), "Home_0");
}

TEST_F(LevelFlow, StatueRefreshesThatOverlapCountADayOnce) {
  constexpr int kDruid = 3;
  RunFor(0.5f);
  const auto days = GameTimerSaveData::Find(std::to_string(kDruid));
  ASSERT_TRUE(days);
  const int before = days->CountRemain;
  // Moves the saved time back by exactly one day in milliseconds, so one day is due. Were both
  // refreshes to count it, the remainder would drop by 2.
  days->SetTime(days->SavedTime - 86'400'000);
  // Each wallet change refreshes the statue's button, and both wait for the server's time together.
  const auto gold = CurrencySaveData::GetCurrencySave(CurrencyType::Gold);
  gold->ChangeAmount(1);
  gold->ChangeAmount(1);
  RunFor(1);
  EXPECT_EQ(days->CountRemain, before - 1);
}

TEST_F(LevelFlow, HomeOnlyObjectsShowOnlyThere) {
  const char* json = R"({"UITag": {"Tag": "Home"}})";
  const GameObject& early = Spawn(json);
  Enter("Forest1");
  // One object is there before he leaves and the other is made while he is away, so both a change
  // of area and a spawn have to apply the rule.
  const GameObject& late = Spawn(json);
  EXPECT_FALSE(early.IsActive() || late.IsActive());
  levels.ReturnToHome();
  EXPECT_TRUE(early.IsActive() && late.IsActive());
}

TEST_F(LevelFlow, TwoEndingsShareOneViewThatOffersAReviveOnlyIfBothDid) {
  // The mixed pairs come in both orders, since neither the first nor the second call may override
  // a refusal by the other.
  for (const auto& [first, second] : {std::pair(true, true), {true, false}, {false, true}}) {
    levels.ShowGameOverView(first);
    levels.ShowGameOverView(second);
    Frames(1);
    ASSERT_EQ(scene.FindComponents<GameOverView>().size(), 1u);
    const GameObject& view = scene.FindComponent<GameOverView>()->Object();
    EXPECT_EQ(view.FindDescendant("ReviveButton")->IsActive(), first && second);
    view.FindDescendant("NoThanksButton")->GetComponent<Button>()->Click();
    view.FindDescendant("RespawnButton")->GetComponent<Button>()->Click();
    FinishBuild();
    EXPECT_FALSE(scene.FindComponent<GameOverView>());
  }
}

TEST_F(LevelFlow, AVideoRevivesHimWholeAndBrieflyInvincible) {
  Spawn(R"({"RewardVideoManager": {}})");
  HeroPlayer& hero = *HeroPlayer::instance;
  // Below zero on purpose: a revival that merely added full health to this would fall short of the
  // ratio of 1.
  hero.GetStat(StringConst::Health).SetBaseValue(-5);
  hero.KillGameActor(nullptr);
  Frames(1);
  scene.FindObject("ReviveButton")->GetComponent<Button>()->Click();
  ASSERT_TRUE(RunUntil([&] { return !hero.IsDead; }));
  EXPECT_EQ(hero.GetHealthRemainRatio(), 1);
  EXPECT_TRUE(hero.HasAbility(StringConst::Invincible));
  EXPECT_TRUE(RunUntil([&] { return !hero.HasAbility(StringConst::Invincible); }, 4));
}

TEST_F(LevelFlow, TheOfferEndsInRealTimeWhenItsCountdownLandsOnZero) {
  HeroPlayer::instance->KillGameActor(nullptr);
  const GameObject& view = scene.FindComponent<GameOverView>()->Object();
  // The offer must not depend on game time, which stands still here. After 29 steps 14.5 s have
  // gone and it is open; the 30th reaches 15.
  scene.time.scale = 0;
  // From its first frame, half seconds take 15 s to exactly 0, with nothing left below it.
  for (int step = 0; step < 29; step++) scene.Step(0.5f);
  EXPECT_TRUE(view.FindDescendant("ReviveButton")->IsActive());
  scene.Step(0.5f);
  EXPECT_FALSE(view.FindDescendant("ReviveButton")->IsActive());
  EXPECT_TRUE(view.FindDescendant("RespawnButton")->IsActive());
}

TEST_F(LevelFlow, APetArrivesBesideTheHero) {
  const int shaman = FindRow<UniqueEquipmentData>("Little Shaman")->ID;
  ItemSystem::GetNewUniqueEquipment(shaman, 0, false, false)->SetToEquip(EquipmentPosition::Pet, 0);
  Enter("Forest1");
  const auto gap = [&] { return Distance(scene.FindComponent<Pet>()->Position(), HeroPlayer::instance->Position()); };
  EXPECT_LT(gap(), 2);

  // A change to the grid rebuilds him where he stands, far from where the pet was left.
  const Vec3 away = HeroPlayer::instance->Position();
  HeroPlayer::instance->WarpTo(NavmeshUltility::GenerateRandomPointAroundDonut(away, 8, 9, HeroPlayer::instance->GetAgent()));
  Frames(1);
  // Makes sure the pet was really left behind, or the last check would hold without the rebuild
  // bringing it along.
  ASSERT_GT(gap(), 5);
  HeroPlayer::instance->RebuildHero();
  Frames(1);
  EXPECT_LT(gap(), 2);
}

TEST_F(LevelFlow, ASeasonResetLeavesAHeroWithHealth) {
  GameManager::ResetAccount();
  Enter("Forest1");
  EXPECT_GT(HeroPlayer::instance->Final(StringConst::Health), 0);
}

}  // namespace
}  // namespace grimvale
