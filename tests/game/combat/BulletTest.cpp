/*
 * Checks where bullets fly, when they end, whom they hurt and how launchers spread them.
 * BulletTemplate() or AddTemplate() registers a kind, Launch() or a launcher takes a bullet from
 * the pool, and Flying() shows what is still in the air. A finished bullet stays active for about
 * a second before it returns to the pool and may be handed out again. State or listeners left on
 * it would therefore reach its next flight.
 */
#include "game/combat/AttackFixture.h"
#include "game/combat/bullets/BulletLaunchers.h"

namespace grimvale {
namespace {

struct BulletTest : AttackFixture {
  std::vector<Bullet*> Flying() {
    std::vector<Bullet*> bullets = scene.FindComponents<Bullet>();
    // Ended bullets can still be active objects, so the flight state decides and not the activity.
    std::erase_if(bullets, [](const Bullet* bullet) { return !bullet->IsFlying(); });
    return bullets;
  }
  GameAction& Launcher(const std::string& kind, const std::string& pattern) {
    // Launchers are tested with a bullet that hardly leaves its place, so its position still shows
    // where it was fired.
    BulletTemplate("Mine", "BulletWander");
    return Owned<GameAction>(fmt::format(
        R"({{"ActionEvent_BulletLauncher_{}": {{"bulletPrefab": "@Mine", "bulletLauncherData": {{{}}}}}}})", kind, pattern));
  }
};

TEST_F(BulletTest, EachKindFliesItsPathEndsAndIsReused) {
  struct Case {
    const char *kind, *fields;
    Vec3 afterHalfASecond;
    float endsAt;
  };
  const Case cases[] = {
      {"BulletProjectile",
       R"("endConditions": [{"endCondition": "DistanceTraveled", "value": 8}, {"endCondition": "LifeTime", "value": 3}])",
       {0, 1, 5},
       0.8f},
      {"BulletChaser", R"("rotationSpeed": 60)", {-4.83f, 0.7f, 0.1f}, 3},
      {"BulletDelayAttack", R"("delayTime": 0.7, "OnDelayedEvents": "EndBullet")", {0, 1, 0}, 0.7f},
      {"BulletOrbit", R"("initialRadius": 2, "orbitSpeed": 6.283, "radiusIncreaseSpeed": 0)", {0, 1, 2}, 3},
      {"BulletParabola", R"("travelTime": 1, "parabolaHeight": 8)", {-8, 4.5f, 0}, 1},
      {"BulletRaindown",
       R"("acceleration": -19, "endConditions": [{"endCondition": "HitGround"}, {"endCondition": "LifeTime", "value": 3}])",
       {0, 0, 0},
       0.1f},
      {"BulletReturn", R"("forwardDistance": 4, "stayAtDestinationTime": 0.5)", {0, 1, 4}, 1.3f},
      {"BulletWander", R"("followOwner": true)", {0, 0, 0}, 3},
      {"BulletZigZag", R"("zigzagAmount": 4)", {3, 1, 5}, 3}};
  // The target belongs to the attacker's own camp, so bullets can aim at it without being ended by
  // a hit on a foe.
  attacker.Target = &Fighter({-16, 0, 0});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    const Bullet& prefab = BulletTemplate(each.kind, each.kind, each.fields);
    Bullet& bullet = Launch(prefab);
    const float start = scene.time.Now();
    float end = 0;
    bullet.EndEvents.Subscribe([&] { end = scene.time.Now(); });
    RunFor(0.5f);
    EXPECT_THAT(bullet.Position(), IsNear(each.afterHalfASecond, 0.25f));
    ASSERT_TRUE(RunUntil([&] { return !bullet.Object().IsActive(); }));
    EXPECT_NEAR(end - start, each.endsAt, 0.06f);
    // The object lingers for a second after its end before the pool switches it off.
    EXPECT_NEAR(scene.time.Now() - end, 1, 0.04f);
    // The listener writes to a local of this round, and the same bullet is about to fly again, so
    // it has to go first.
    bullet.EndEvents.Clear();
    // The same address proves reuse, and the next check that the ended state and the hidden root
    // were both reset.
    EXPECT_EQ(&Launch(prefab), &bullet);
    EXPECT_TRUE(bullet.IsFlying() && bullet.root->IsActive());
  }
}

TEST_F(BulletTest, ABulletEndsAtItsFirstFoeUnlessItPierces) {
  CharacterActor &ally = Fighter({0, 0, 2}), &first = Foe({0, 0, 4}), &second = Foe({0, 0, 6});
  const Bullet& prefab = BulletTemplate("Slug", "BulletProjectile");
  Launch(prefab);
  RunFor(2);
  Set(attacker, StringConst::PierceChance, 100);
  Launch(prefab);
  RunFor(1);
  // Both slugs pass the ally. The first stops at the nearer foe, while the second pierces him and
  // hits both: 100 - 20 and 100 - 10.
  EXPECT_THAT((std::vector{Health(ally), Health(first), Health(second)}), ElementsAre(100, 80, 90));
}

TEST_F(BulletTest, TheShippedBasesHurtWhoeverStandsThere) {
  // Each fragment leaves a brace open, which the format string below closes after the sourceKey.
  const std::pair<const char*, const char*> cases[] = {{"HostileProjectileBase", R"("Root": {"AttackOnTriggerEnter")"},
                                                       {"LobbedBombBase", R"("Blast": {"AttackAOE")"},
                                                       {"MeteorBase", R"("Blast": {"AttackAOE")"},
                                                       {"DelayedBlastBase", R"("Blast": {"AttackAOE")"},
                                                       {"ZoneBase", R"("Root/Hit": {"AttackDamageOverTime")"},
                                                       {"GroundPatchBase", R"("Root/Hit": {"AttackGroupedDOT")"}};
  for (const auto& [base, attack] : cases) {
    CharacterActor& foe = Foe({0, 0, 6});
    attacker.Target = &foe;
    AddTemplate(fmt::format("My{}", base),
                fmt::format(R"({{"extends": "{}", "children": {{{}: {{"sourceKey": "Burn"}}}}}}}})", base, attack));
    // Half a unit short of the foe, so that falling, flying and lying kinds all reach him within
    // two seconds.
    Launch(Prefab(fmt::format("My{}", base)), {0, 1, 5.5f});
    EXPECT_TRUE(RunUntil([&] { return Health(foe) < 100; }, 2)) << base;
    // The next foe takes the same place, so leftovers of this base must not be there to hurt him.
    PoolingSystem::instance->ClearPool();
    foe.Object().Destroy();
  }
}

TEST_F(BulletTest, AHostileBombMarksWhereItWillLandWhileItsShadowRunsBelowIt) {
  attacker.Target = &Foe({0, 0, 6});
  AddTemplate("MyBomb", R"({"extends": "HostileBombBase", "children": {"Blast": {"AttackAOE": {"sourceKey": "Burn"}}}})");
  const Bullet& bomb = Launch(Prefab("MyBomb"));
  ASSERT_TRUE(bomb.Object().FindDescendant("Mark"));
  const GameObject &mark = *bomb.Object().FindDescendant("Mark"), &shadow = *bomb.Object().FindDescendant("Shadow");
  EXPECT_THAT(mark.Position(), IsNear(Vec3(0, 0, 6), 0.01f));
  RunFor(0.5f);
  // The mark hangs under the bomb but keeps its place in the world, so it goes on showing the
  // landing point during the flight.
  EXPECT_THAT(mark.Position(), IsNear(Vec3(0, 0, 6), 0.01f));
  // The shadow takes the bomb's position with the height removed.
  EXPECT_THAT(shadow.Position(), IsNear(Flat(bomb.Position()), 0.01f));
  EXPECT_GT(Distance(shadow.Position(), mark.Position()), 2);
}

TEST_F(BulletTest, BulletsThatNeedTheirOwnerEndWhenHeIsGone) {
  // The slug passes this foe within the second. It flies on without its owner but no longer hurts
  // anyone.
  CharacterActor& foe = Foe({0, 0, 8});
  Launch(BulletTemplate("Follower", "BulletWander", R"("followOwner": true)"));
  Launch(BulletTemplate("Orbiter", "BulletOrbit", R"("OrbitAroundOwner": true)"));
  Launch(BulletTemplate("Boomerang", "BulletReturn", R"("returnToOwner": true, "forwardDistance": 2)"));
  Bullet& slug = Launch(BulletTemplate("Slug", "BulletProjectile"));
  attacker.Object().Destroy();
  RunFor(1);
  EXPECT_THAT(Flying(), ElementsAre(&slug));
  EXPECT_EQ(Health(foe), 100);
  // Launch() would pass the attacker, so the pool is called directly. A launch without an owner
  // still returns a bullet, but one that is switched off.
  EXPECT_FALSE(PoolingSystem::LaunchBullet(Prefab("Slug"), kUp, kNoRotation, nullptr, false).Object().IsActive());
}

TEST_F(BulletTest, VolleysFanOutAfterTheLauncherHasReported) {
  GameAction& launcher = Launcher("Projectile", R"("LaunchCount": 2, "LaunchInterval": 0.5, "BulletCount": 3, "ArcAngle": 90)");
  // Starts at a value no launch here can give, so a report that never came would not pass for
  // zero.
  size_t flyingAtReport = 9;
  launcher.SetCachedAction([&] { flyingAtReport = Flying().size(); });
  launcher.DoAction();
  EXPECT_EQ(flyingAtReport, 0u);
  std::vector<int> yaws;
  for (const Bullet* bullet : Flying()) yaws.push_back(RoundToInt(YawOf(bullet->Object().Forward())));
  // The arc is divided by the number of bullets: 90 / 3 = 30 degrees apart from -45, so the last
  // sits at 15 and not at 45.
  EXPECT_THAT(yaws, ElementsAre(-45, -15, 15));
  RunFor(0.45f);
  EXPECT_EQ(Flying().size(), 3u);
  RunFor(1);
  // The second volley follows half a second after the first, whose bullets are still flying.
  EXPECT_EQ(Flying().size(), 6u);
}

TEST_F(BulletTest, AConeFiresOneByOneEverFurtherOut) {
  Launcher("Cone", R"("BulletCount": 3, "ArcAngle": 20, "DistanceGap": 2)").DoAction();
  EXPECT_EQ(Flying().size(), 1u);
  RunFor(0.5f);
  std::vector<int> distances;
  for (const Bullet* bullet : Flying()) distances.push_back(RoundToInt(Length(bullet->Position())));
  // Each bullet starts one DistanceGap of 2 further out than the one before; rounding absorbs the
  // small drift since.
  EXPECT_THAT(distances, ElementsAre(0, 2, 4));
}

TEST_F(BulletTest, AScatterSurroundsTheWearersTarget) {
  attacker.Target = &Fighter({-8, 0, 0});
  // The cast is unchecked, so Launcher() must be given a kind that derives from GameActorAction.
  auto& launcher = static_cast<GameActorAction&>(
      Launcher("Scatter", R"("FirePointType": "OwnerOwnerTarget", "BulletCount": 4, "SpawnPointRadiusOffset": 3)"));
  // Replaces the attacker as owner with his gear, so the fire point is found by going from
  // launcher to gear to wearer to target.
  launcher.SetOwner(&Wear());
  launcher.DoAction();
  RunFor(0.5f);
  ASSERT_EQ(Flying().size(), 4u);
  for (const Bullet* bullet : Flying()) EXPECT_NEAR(Distance(bullet->Position(), attacker.Target->Position()), 3, 0.01f);
}

TEST_F(BulletTest, AWalkerLeavesOneBulletForEachStretch) {
  BulletTemplate("Mine", "BulletWander");
  CharacterActor& walker = Fighter({0, 0, 0}, R"("BulletLauncher_ByDistance": {"owner": ".", "bulletPrefab": "@Mine"})");
  // The attacker stands exactly where the walker starts, so he is removed before the walk.
  attacker.Object().Destroy();
  walker.MoveAgentWithDestionation({0, 0, 9});
  // Stops by distance and not by time, so the count does not depend on walking speed.
  ASSERT_TRUE(RunUntil([&] { return walker.Position().z > 3.6f; }));
  EXPECT_EQ(Flying().size(), 3u);
}

}  // namespace
}  // namespace grimvale
