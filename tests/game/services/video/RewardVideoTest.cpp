/*
 * Plays reward videos through the manager and through several kinds of offer, and counts payouts
 * and failures in two shared counters. A video pays only after a wait, during which a blocker
 * covers the screen, so the tests step the clock to points before and after its end.
 */
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/UIController.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/video/RewardVideoHandlerWithSaveTimer.h"
#include "game/services/video/RewardVideoHandler_BioMassReward.h"
#include "game/services/video/RewardVideoManager.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

struct RewardVideoTest : GameFixture {
  RewardVideoTest() { Spawn(R"({"RewardVideoManager": {}})"); }

  // The reference holds only while the offer's object lives, so a test that lets the offer vanish
  // keeps a Ref instead.
  template <class T>
  T& Offer(std::string json) {
    T& offer = *Spawn(std::move(json)).template GetComponent<T>();
    offer.OnVideoCompleted.Subscribe(&offer, [this] { rewards++; });
    offer.OnVideoFailed.Subscribe(&offer, [this] { failures++; });
    Frames(2);
    return offer;
  }

  bool IsBlocked() { return scene.FindObject("Blocker")->IsActive(); }

  int rewards = 0, failures = 0;
};

TEST_F(RewardVideoTest, OnlyTheLaterOfTwoRequestsIsGranted) {
  // Adds 10 where the second request adds 1, so a final 1 proves that the first was dropped and
  // not paid late.
  RewardVideoManager::Instance->ShowRewardVideo("First", [&] { rewards += 10; }, {});
  RunFor(0.1f);
  RewardVideoManager::Instance->ShowRewardVideo("Second", [&] { rewards++; }, {});
  RunFor(0.5f);
  EXPECT_EQ(rewards, 0);
  RunFor(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardVideoTest, EachKindOfOfferPaysUnderTheBlockerWhileTheGameIsPaused) {
  PlayerSaveData::NewSave()->Store();
  StartClock();
  UIController::PopupUI("ShopView", 8);
  UIController::PopupUI("TimedReward_Gold", 8);
  Offer<RewardVideoHandler>(R"({"extends": "Button", "Button": {"onClick": "PlayRewardedVideo"}, "RewardVideoHandler": {}})")
      .Object()
      .name = "Plain";
  for (const char* button : {"Plain", "Claim", "TakeOffer"}) {
    // With the scale at 0 the wait must still end: blocked at 0.6 seconds, free again by 0.9.
    scene.time.scale = 0;
    scene.FindObject(button)->GetComponent<Button>()->Click();
    RunFor(0.6f);
    EXPECT_TRUE(IsBlocked()) << button;
    RunFor(0.3f);
    EXPECT_FALSE(IsBlocked()) << button;
  }
  // Only "Plain" feeds the counter; the other two show their payment in the saved gems and gold.
  EXPECT_EQ(rewards, 1);
  EXPECT_GT(CurrencySaveData::GetCurrencySave(CurrencyType::Gem)->amount, 0);
  EXPECT_GT(CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->amount, 0);
  // The last round set the scale to 0 and no line here sets it back, so finishing the offer has
  // to.
  EXPECT_EQ(scene.time.scale, 1);
}

TEST_F(RewardVideoTest, AnOfferThatGoesWhileItWaitsLeavesNoBlocker) {
  auto& offer = Offer<RewardVideoHandler>(R"({"RewardVideoHandler": {}})");
  offer.PlayRewardedVideo();
  offer.Object().Destroy();
  RunFor(1);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(RewardVideoTest, ACountedOfferNeedsTheServerAndRunsOut) {
  StartClock();
  auto& offer = Offer<RewardVideoHandlerWithSaveTimer>(
      R"({"extends": "PurchaseButton", "RewardVideoHandlerWithSaveTimer": {"KEY": "ShopFreeShards", "purchaseButton": "."}})");
  Server().SetReachable(false);
  offer.PlayRewardedVideo();
  EXPECT_TRUE(RunUntil([&] { return failures == 1; }, 60));
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(IsBlocked());

  Server().SetReachable(true);
  // Back in touch at the next try, a few seconds on.
  RunFor(11);
  // One press more than the offer can pay: four presses, three rewards, none left.
  for (int press = 0; press < 4; press++) {
    offer.PlayRewardedVideo();
    RunFor(1);
  }
  EXPECT_EQ(rewards, 3);
  EXPECT_EQ(GameTimerSaveData::Find("ShopFreeShards")->CountRemain, 0);
}

TEST_F(RewardVideoTest, ATimedOfferDrainsAwayUnlessTaken) {
  const std::string json = R"({"extends": "Button",
    "RewardVideoHandler_BioMassReward": {"button": ".", "fillBar": ".", "root": "Label"}})";
  const Ref<Component> ignored = &Offer<RewardVideoHandler_BioMassReward>(json);
  const Ref<RewardVideoHandler> taken = &Offer<RewardVideoHandler_BioMassReward>(json);
  // Both offers are still there at 14 seconds. By 17 the ignored one has gone while the taken one
  // remains, and by 20 that has gone too.
  RunFor(14);
  taken->PlayRewardedVideo();
  EXPECT_EQ(taken->GetTime().scale, 0);
  RunFor(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ignored);
  EXPECT_TRUE(taken);
  RunFor(3);
  EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace grimvale
