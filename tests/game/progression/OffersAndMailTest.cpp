/*
 * Plays through timed offers, the magnet boost and mail cards in a running world, and checks what
 * reaches the player's currency saves. Kills are raised as events to make the offer manager roll,
 * and the offers it makes appear as children of a slot. Activating the magnet changes both what
 * later rolls may bring and which drops fly to the hero. Payment and removal take frames to
 * complete, so the tests run some before they look at the result.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/enemies/Enemy.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/magnet/GetMagnetBoost.h"
#include "game/progression/magnet/MagnetManager.h"
#include "game/progression/mail/MailBoxView.h"
#include "game/progression/offers/RewardWithTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

class OffersAndMail : public WorldFixture {
 protected:
  static int64_t Gems() { return CurrencySaveData::GetCurrencySave(CurrencyType::Gem)->amount; }
};

TEST_F(OffersAndMail, KillsRollOncePerIntervalAndNeverForARunningMagnet) {
  const GameObject& slot =
      *Spawn(R"({"extends": "Offers", "RewardWithTimerManager": {"rewardInterval": 2, "weightToGetNothing": 0}})")
           .FindChild("OfferSlot");
  // With an interval of 2 seconds the kills come at 1.2, 2.4, 3.6 and 4.8 seconds. The first is
  // too early, the second rolls, the third comes 1.2 seconds after that roll, and the fourth rolls
  // again. A zero weight for nothing makes each roll bring an offer.
  for (const int offers : {0, 1, 1, 2}) {
    RunFor(1.2f);
    Enemy::OnEnemyKilled.Raise(nullptr);
    EXPECT_EQ(slot.ChildCount(), offers);
  }

  // Counts the difference, because offers from earlier rolls are still in the slot. Twenty rolls
  // are made since a single one may well pick another reward.
  const auto magnetOffersInTwentyRolls = [&] {
    const size_t before = slot.GetComponentsInChildren<GetMagnetBoost>().size();
    for (int i = 0; i < 20; i++) RewardWithTimerManager::Instance->RollSpawnRewards();
    return slot.GetComponentsInChildren<GetMagnetBoost>().size() - before;
  };
  EXPECT_GT(magnetOffersInTwentyRolls(), 0u);
  Finish(MagnetManager::ActivateMagnet());
  EXPECT_EQ(magnetOffersInTwentyRolls(), 0u);
}

TEST_F(OffersAndMail, EachWeightBringsItsOwnOffer) {
  const std::array<std::string, 4> offers = {"TimedReward_Magnet", "TimedReward_Gold", "TimedReward_Gems", ""};
  for (size_t i = 0; i < offers.size(); i++) {
    // The comparisons print as 1 or 0, so for i = 1 gold has the whole weight and the other
    // rewards have none. In the last case the weight lies on nothing and the slot must stay empty.
    // An interval of 0 lets the first kill roll.
    GameObject& owner = Spawn(fmt::format(R"({{"extends": "Offers", "RewardWithTimerManager": {{"rewardInterval": 0,
        "weightToGetMagnet": {:d}, "weightToGetGolds": {:d}, "weightToGetGems": {:d}, "weightToGetNothing": {:d}}}}})",
                                          i == 0, i == 1, i == 2, i == 3));
    Frames(2);
    Enemy::OnEnemyKilled.Raise(nullptr);
    const auto& shown = owner.FindChild("OfferSlot")->Children();
    EXPECT_EQ(shown.empty() ? "" : ReplaceAll(shown.front()->name, "(Clone)", ""), offers[i]);
  }
}

TEST_F(OffersAndMail, TheMagnetPullsOnlyWhatDropsWhileItRuns) {
  const auto keys = [] { return CurrencySaveData::GetCurrencySave(CurrencyType::DungeonKey)->amount; };
  const int64_t before = keys();
  // Six units off, so that a key is not collected merely because the hero stands on it. One key
  // falls before the magnet starts and one after, and the total may grow by one.
  const Vec3 away = HeroPlayer::instance->Position() + kForward * 6.f;
  DropItemManager::DropDungeonKey(away);
  Finish(MagnetManager::ActivateMagnet());
  DropItemManager::DropDungeonKey(away);
  RunFor(3);
  EXPECT_EQ(keys(), before + 1);
}

TEST_F(OffersAndMail, ABoostIsPaidForOnceAndOnlyWhenItIsStored) {
  CurrencySaveData::GetCurrencySave(CurrencyType::Gem)->ChangeAmount(20);
  GetMagnetBoost& offer = *scene.Instantiate("TimedReward_Magnet").GetComponent<GetMagnetBoost>();
  offer.PlayRewardedVideo();
  // A second press while the first is still under way. The gems are untouched right after both
  // calls and drop from 20 to 10 later; charging for both presses would leave 0.
  offer.PlayRewardedVideo();
  EXPECT_EQ(Gems(), 20);
  Frames(10);
  EXPECT_EQ(Gems(), 10);
  EXPECT_TRUE(MagnetManager::IsMagnetActive());
}

TEST_F(OffersAndMail, AMailCardPaysOnceAndLeaves) {
  MailBoxView& box = *scene.Instantiate("MailBoxView").GetComponent<MailBoxView>();
  int claims = 0;
  box.SpawnMail("Sorry", "For the wait.", CurrencyType::Gem, 25, [&] { claims++; });
  Frames(1);
  const GameObject& claim = *box.Object().FindDescendant("Claim");
  EXPECT_EQ(claim.GetComponentInChildren<Text>()->GetText(), "<sprite name=\"Gem\">25");
  claim.GetComponent<Button>()->onClick.Raise();
  // The click is followed by a frame before the card is expected to be gone.
  Frames(1);
  EXPECT_EQ(Gems(), 25);
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(box.Object().GetComponentInChildren<MailView>());
}

}  // namespace
}  // namespace grimvale
