#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/video/RewardVideoHandlerWithSaveTimer.h"
#include "game/services/video/RewardVideoHandler_BioMassReward.h"
#include "game/services/video/RewardVideoManager.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

struct RewardVideoTest : GameFixture {
  RewardVideoTest() { Spawn(R"({"RewardVideoManager": {}})"); }

  template <class T>
  T& Offer(std::string json) {
    T& offer = *Spawn(std::move(json)).template GetComponent<T>();
    offer.OnVideoCompleted.Subscribe(&offer, [this] { rewards++; });
    offer.OnVideoFailed.Subscribe(&offer, [this] { failures++; });
    Frames(2);
    return offer;
  }

  int rewards = 0, failures = 0;
};

TEST_F(RewardVideoTest, OnlyTheLaterOfTwoRequestsIsGranted) {
  RewardVideoManager::Instance->ShowRewardVideo("First", [&] { rewards += 10; }, {});
  RunFor(0.1f);
  RewardVideoManager::Instance->ShowRewardVideo("Second", [&] { rewards++; }, {});
  RunFor(0.5f);
  EXPECT_EQ(rewards, 0);
  RunFor(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardVideoTest, ACountedOfferNeedsTheServerAndRunsOut) {
  StartClock();
  auto& offer = Offer<RewardVideoHandlerWithSaveTimer>(
      R"({"extends": "PurchaseButton", "RewardVideoHandlerWithSaveTimer": {"KEY": "ShopFreeShards", "purchaseButton": "."}})");
  Server().SetReachable(false);
  offer.PlayRewardedVideo();
  EXPECT_TRUE(RunUntil([&] { return failures == 1; }, 60));
  EXPECT_EQ(rewards, 0);

  Server().SetReachable(true);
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
