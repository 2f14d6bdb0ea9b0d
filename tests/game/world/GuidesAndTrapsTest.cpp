/*
 * Moves the hero about and checks what hurts, heals or guides him: spikes, a fountain, footprints,
 * minimap marks, a waypoint and auto-play. Most tests first call EnterEmptyHalls, which loads the
 * halls without guards, so that little besides the thing under test acts on him. StandAt then puts
 * him in place, and the test reads his health, the shown prints and marks, or the open views.
 * Stops and waits are chosen to fall on either side of a limit.
 */
#include "engine/navigation/Navigation.h"
#include "engine/render/effects/WorldSprite.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/enemies/Boss.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/interface/PopUpView.h"
#include "game/interface/UIController.h"
#include "game/progression/drops/DropItem.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/progression/items/ItemSystem.h"
#include "game/world/guides/BottingManager.h"
#include "game/world/guides/GPSSYSTEM_FOOTPRINT.h"
#include "game/world/maps/MiniMapManager.h"
#include "game/world/spawning/EnemySpawnPoint.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

class GuidesAndTraps : public WorldFixture {
 protected:
  static HeroPlayer& Hero() { return *HeroPlayer::instance; }
  static int Health() { return Hero().Final(StringConst::Health); }
  // Five percent of full health, rounded up: 100 gives 5 and 101 gives 6.
  static int SpikeHit() { return CeilToInt(static_cast<float>(Hero().Final(StringConst::MaxHealth)) * 0.05f); }
  /// The health that one step to that place costs.
  int CostOfStepTo(Vec3 place) {
    // Whatever changes his health during the stand is counted, healing included, in which case the
    // cost is negative.
    const int before = Health();
    StandAt(place);
    return before - Health();
  }
  /// The three halls without their guards, and with `extra` among their children.
  void EnterEmptyHalls(std::string_view extra = "") {
    // `extra` is pasted in front of the guards, so unless it is empty it must end with a comma. A
    // null removes the inherited child, and doubled braces come out of fmt::format as single ones.
    AddTemplate("EmptyHalls", fmt::format(R"({{"extends": "HallBase", "children": {{{}
        "Guards#1": null, "Guards#2": null, "Guards#3": null, "Guards#4": null}}}})",
                                          extra));
    tables.AddRows<AreaData>(R"([{"ID": 9001, "Key": "Halls", "HandCrafted": true, "PrefabPath": "EmptyHalls",
                                  "StartPointPrefabPath": "StartPoint"}])");
    Enter("Halls");
  }
  // Hidden prints are skipped and the order of the children is kept, so back() is the last print
  // of the trail.
  static std::vector<Vec3> ShownFootprints() {
    std::vector<Vec3> shown;
    GameObject& trail = GPSSYSTEM_FOOTPRINT::instance->Object();
    for (int i = 0; i < static_cast<int>(trail.ChildCount()); i++) {
      if (trail.Child(i).IsActive()) shown.push_back(trail.Child(i).Position());
    }
    return shown;
  }
};

TEST_F(GuidesAndTraps, SpikesHurtOnEntryAndByDistanceAndForgetWhoLeftTheGame) {
  EnterEmptyHalls(R"("Field": {"extends": "SpikeTile", "at": [0, 0, 68], "BoxCollider": {"size": [2, 0.8, 8]}},
                     "Overlap": {"extends": "SpikeTile", "at": [0, 0, 68]},)");
  // The first three stops lie 3 units apart on the field. Entry costs a hit, 3 units on cost
  // nothing although the overlapping tile is there too, and 6 units from the entry cost the second
  // hit.
  const Vec3 edge(0, 0, 65), middle(0, 0, 68), farEdge(0, 0, 71), plain(6, 0, 68), farPlain(0, 0, 0);
  EXPECT_EQ(CostOfStepTo(edge), SpikeHit());
  EXPECT_EQ(CostOfStepTo(middle), 0);
  EXPECT_EQ(CostOfStepTo(farEdge), SpikeHit());

  // He is taken out of the game on the spikes, and comes back beside them.
  Hero().Object().SetActive(false);
  Frames(2);
  Hero().Object().SetPosition(plain);
  Hero().Object().SetActive(true);
  EXPECT_EQ(CostOfStepTo(plain), 0);
  EXPECT_EQ(CostOfStepTo(edge), SpikeHit());
  StandAt({4, 0, 65});
  // This move is some 65 units long, yet it is free because it starts beside the spikes: only
  // distance covered on them counts.
  EXPECT_EQ(CostOfStepTo(farPlain), 0);
}

TEST_F(GuidesAndTraps, AFountainWaitsForAWoundAndHealsOnce) {
  EnterEmptyHalls();
  const Vec3 fountain(-5, 0, 21), away(0, 0, 0);
  // The order matters, as all three visits are to the same fountain. The visit at full health must
  // not use it up, the first wound is healed, and the second stays at half.
  for (const auto& [before, after] : {std::pair{1.f, 1.f}, {0.5f, 1.f}, {0.5f, 0.5f}}) {
    StandAt(away);
    Hero().SetHealthToRatio(before);
    StandAt(fountain);
    EXPECT_NEAR(Hero().GetHealthRemainRatio(), after, 0.05f);
  }
}

TEST_F(GuidesAndTraps, FootprintsFadeBeyondACornerAndFollowANewTarget) {
  EnterEmptyHalls();
  GameObject& goal = scene.CreateObject("Goal");
  goal.SetPosition({-6, 0, 68});
  StandAt({-7, 0, 22});
  levels.SetGPS(goal);
  RunFor(1.1f);
  NavMeshPath path;
  scene.Get<Navigation>().CalculatePath(Hero().Position(), goal.Position(), path);
  // A straight path has just two corners, its ends, so more than two proves that there is a bend
  // to test.
  ASSERT_GT(path.corners.size(), 2u);
  ASSERT_GT(ShownFootprints().size(), 30u);
  StandAt(goal.Position());
  EXPECT_LE(ShownFootprints().size(), path.corners.size() + 2);

  // He still stands on the old path.
  GameObject& start = scene.CreateObject("Back");
  levels.SetGPS(start);
  RunFor(1.1f);
  // Needed before the next line, because back() on an empty vector is undefined.
  ASSERT_FALSE(ShownFootprints().empty());
  EXPECT_LT(Distance(ShownFootprints().back(), start.Position()), 1.f);
}

TEST_F(GuidesAndTraps, TheMinimapRevealsAMarkForGoodOnceTheHeroIsNear) {
  EnterEmptyHalls();
  const auto marks = levels.Object().GetComponentsInChildren<MinimapIcon>();
  const auto fountain = std::ranges::find(marks, "Fountain", [](MinimapIcon* icon) { return icon->Object().Parent()->name; });
  ASSERT_NE(fountain, marks.end());
  const Ref mark = (*fountain)->GetComponent<WorldSprite>();
  // With the fountain near (-5, 0, 21) the stops are about 13, 7.8 and 21.6 units from it. The
  // last is the farthest, and the mark must stay shown there.
  for (const auto& [z, shown] : {std::pair{9.f, false}, {15.f, true}, {0.f, true}}) {
    StandAt({0, 0, z});
    EXPECT_EQ(mark->IsActiveAndEnabled(), shown) << z;
  }
}

TEST_F(GuidesAndTraps, AHeroPutOnAWaypointGetsOneMap) {
  Enter("Forest1");
  // Both of its triggers take him in at once, as when he is rebuilt there.
  StandAt(Places().CachedWaypoint->Position(), 0.5f);
  EXPECT_EQ(std::ranges::count_if(scene.FindComponents<PopUpView>(),
                                  [](const PopUpView* view) { return view->Object().name.starts_with("AreaView_SelectView"); }),
            1);
}

TEST_F(GuidesAndTraps, ARebuiltHeroIsToldTheSizeOfHisMapRing) {
  Enter("Forest1");
  const auto ring = [] { return HeroPlayer::instance->Object().FindDescendant("MinimapRing")->LocalScale().x; };
  RunFor(1.1f);
  const float told = ring();
  LevelManager::BuildHero();
  // The rebuild has to lose the size first, or the final comparison would pass without the ring
  // being told anything.
  ASSERT_NE(ring(), told);
  RunFor(1.1f);
  EXPECT_FLOAT_EQ(ring(), told);
}

TEST_F(GuidesAndTraps, AutoPlayLetsAnUltimateRunToItsActionPoint) {
  EnterEmptyHalls(R"("End": null,)");
  ItemSystem::GetNewUniqueEquipment(FindRow<UniqueEquipmentData>("Peacekeeper")->ID, 0, false, false)
      ->SetToEquip(EquipmentPosition::MainHand, 0);
  LevelManager::BuildHero();
  Enemy* foe = EnemySpawnPoint::DynamicSpawnEnemy("Monolith", 30, {0, 0, 3});
  ASSERT_TRUE(foe);
  foe->SetToAlert(false);
  Hero().GetStat(StringConst::Mana).SetBaseValue(150);
  BottingManager& run =
      *scene.Instantiate("AutoPlay", {&UIController::GetRectTransformWithLayer(7)->Object()}).GetComponent<BottingManager>();
  Frames(1);
  run.StartBotting();
  // It is paid when it fires; cast anew every frame, it would never get there.
  EXPECT_TRUE(RunUntil([] { return Hero().GetCurrentMana() < 100; }, 3));
}

TEST_F(GuidesAndTraps, AutoPlayReportsOnlyOnceTheBossesLootIsGathered) {
  EnterEmptyHalls(R"("End": null,)");
  BottingManager& run =
      *scene.Instantiate("AutoPlay", {&UIController::GetRectTransformWithLayer(7)->Object()}).GetComponent<BottingManager>();
  Frames(1);
  run.StartBotting();
  run.SetToBossKilled();
  // SetToBossKilled alone does not end the run, even after 2 s; what follows the death event below
  // does.
  RunFor(2);
  EXPECT_TRUE(run.IsBotting());

  Boss::OnBossDeath.Raise(nullptr);
  RunFor(0.5f);
  DropItemManager::DropRandomTetrisEquipment({0, 0, 22});
  ASSERT_TRUE(RunUntil([] { return DropItemManager::AllDropItems.empty(); }, 20));
  // The report is due between 0.8 and 1.2 s after the last item is gone, so the run first has to
  // fetch the item dropped above.
  RunFor(0.8f);
  EXPECT_TRUE(run.IsBotting());
  RunFor(0.4f);
  EXPECT_TRUE(UIController::IsShowing("BottingResultView"));
  EXPECT_FALSE(run.IsBotting());
  EXPECT_EQ(run.equipmentFound, 1);
}

}  // namespace
}  // namespace grimvale
