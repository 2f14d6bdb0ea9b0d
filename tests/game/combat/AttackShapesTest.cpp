/*
 * Checks how the different attack shapes find their victims and how often they hit them: areas,
 * single targets, zones, grouped patches, particles and black holes. Healths starting at 100 and
 * rows dealing 10 turn the number of hits into the number of tens missing. Positions are chosen
 * against the shapes' sizes, so moving a fighter or resizing a shape changes who is hit. The last
 * test loads faulty templates and checks the complaints.
 */
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/AttackFixture.h"
#include "game/combat/attacks/AttackDamageOverTime.h"
#include "game/combat/attacks/AttackShapes.h"
#include "game/combat/attacks/Blackhole.h"

namespace grimvale {
namespace {

using AttackShapesTest = AttackFixture;

// Burn ticks once a second. The radius of 2 takes in foes at 1.5 and also the attacker at the
// centre.
constexpr const char* kZone =
    R"({"layer": "Attack", "SphereCollider": {"radius": 2, "isTrigger": true}, "AttackDamageOverTime": {"sourceKey": "Burn"}})";
constexpr const char* kPatch = R"({"AttackGroupedDOT": {"sourceKey": "Burn", "boxSize": 3, "hurtBoxLayer": "HurtBox"}})";

TEST_F(AttackShapesTest, AnAreaHitsTheFoesInsideItAndASingleTargetAnywhere) {
  CharacterActor &near = Foe({0, 0, 1.5f}), &far = Foe({0, 0, 6}), &ally = Fighter({-1.5f, 0, 0});
  auto& area = Owned<AttackAOE>(R"({"extends": "BlastBase", "AttackAOE": {"sourceKey": "Jab"}})");
  int reports = 0;
  area.AttackInfoHitEvent.Subscribe([&] { reports++; });
  const auto healths = [&] { return std::vector{Health(near), Health(far), Health(ally)}; };
  area.InitAttack();
  // The ally at 1.5 is as close as the nearer foe and is spared only because friendly fire is off.
  EXPECT_THAT(healths(), ElementsAre(90, 100, 100));
  area.friendlyFire = true;
  area.InitAttack();
  EXPECT_THAT(healths(), ElementsAre(80, 100, 90));
  // The box is moved six units north, so it reaches the far foe and no longer the two near the
  // origin.
  area.colliderType = AttackCollider::Box, area.offset = {0, 1, 6};
  area.InitAttack();
  EXPECT_THAT(healths(), ElementsAre(80, 90, 90));
  far.KillGameActor(nullptr);
  area.InitAttack();
  // Four attacks give three reports: the second hit two fighters but reported once, and the last
  // found only a dead foe and stayed silent.
  EXPECT_EQ(reports, 3);

  auto& single = Owned<Attack>(R"({"AttackSingleTarget": {"sourceKey": "Jab"}})", {-9, 0, -9});
  // Without a defender this attack does nothing, so the foe loses just 10 over the two calls.
  // Distance does not matter to it.
  single.InitAttack();
  single.SetDefender(&near);
  single.InitAttack();
  EXPECT_EQ(Health(near), 70);
}

TEST_F(AttackShapesTest, AZoneHitsOnEntryAndAtEachTickUntilTheFoeLeaves) {
  CharacterActor& foe = Foe({0, 0, 1.5f});
  Owned<Attack>(kZone);
  Frames(2);
  EXPECT_EQ(Health(foe), 90);
  RunFor(2.2f);
  // One hit on entry and one at each of the two ticks in 2.2 seconds: 100 - 30 = 70.
  EXPECT_EQ(Health(foe), 70);
  foe.WarpTo({0, 0, 9});
  RunFor(2);
  EXPECT_EQ(Health(foe), 70);
  EXPECT_EQ(Health(attacker), 100);
}

TEST_F(AttackShapesTest, AZoneThatAHitSwitchesOffHitsNobodyElse) {
  CharacterActor &first = Foe({0, 0, 1.5f}), &second = Foe({0, 0, -1.5f}), &third = Foe({-1.5f, 0, 0});
  auto& zone = Owned<AttackDamageOverTime>(kZone);
  Frames(2);
  // The listener switches the zone off in the middle of its tick. The zone must notice this before
  // it turns to the next foe.
  zone.AttackHitEvents.Subscribe([&] { zone.SetActive(false); });
  RunFor(3);
  // All three were hit on entry and one more before the zone went off. Which one depends on the
  // order of the tick, so the order is left open.
  EXPECT_THAT((std::vector{Health(first), Health(second), Health(third)}), testing::UnorderedElementsAre(90, 90, 80));
}

TEST_F(AttackShapesTest, GroupedBoxesShareATickPassDodgeAndOutliveTheirFirstAttacker) {
  CharacterActor &foe = Foe({0, 0, 1.5f}), &successor = Fighter({-9, 0, 0});
  // A certain dodge would stop an ordinary hit, so the losses below show that grouped ticks ignore
  // it.
  Set(foe, StringConst::DodgeChance, 2000);
  Owned<Attack>(kPatch, {0, 0, 1});
  Attack& second = Owned<Attack>(kPatch, {0, 0, 2});
  RunFor(1.2f);
  // The foe stands in both boxes, yet the first tick costs him 10 and not 20.
  EXPECT_EQ(Health(foe), 90);
  attacker.Object().Destroy();
  RunFor(1);
  // Both patches belonged to the attacker, so without him a whole tick passes with no damage.
  EXPECT_EQ(Health(foe), 90);
  // A new owner sets the group going again through the second patch, although the first still
  // belongs to nobody.
  second.SetOwner(&successor);
  RunFor(1);
  EXPECT_EQ(Health(foe), 80);
}

TEST_F(AttackShapesTest, ParticlesHitOncePerTickAndFindARebuiltHero) {
  Owned<Attack>(R"({"AttackParticleSystem": {"sourceKey": "Burn", "hitEachEnteringParticle": false},
                    "ParticleSystem": {"emitters": [{"rate": 30, "life": 1, "direction": [0, 0, 1], "speed": 5}]}})",
                kUp);
  for (int life = 0; life < 2; life++) {
    GameObject& body = scene.Instantiate("Hero_Gunslinger", {.position = Vec3(0, 0, 3)});
    HeroPlayer& hero = *body.GetComponent<HeroPlayer>();
    hero.Initialize(1);
    attacker.CampID = hero.CampID + 1;
    // Dodging keeps the hero alive and lets each hit be counted through OnDodged.
    Set(hero, StringConst::DodgeChance, 2000);
    int hits = 0;
    hero.OnDodged.Subscribe([&] { hits++; });
    RunFor(2.5f);
    // At 30 particles a second dozens reach him, but the tick of one second lets two or three
    // count.
    EXPECT_THAT(hits, testing::AnyOf(2, 3)) << life;
    body.Destroy();
    // A frame passes before the next hero is built; the particle attack stays the same and has to
    // find the new body.
    Frames(1);
  }
}

TEST_F(AttackShapesTest, ABlackHolePullsFoesOnlyWhileItHasAnOwner) {
  CharacterActor &foe = Foe({-9, 0, 2.5f}), &ally = Fighter({-9, 0, -2.5f}), &spared = Foe({-9, 0, 12.5f});
  // The hole belongs to a worn item, and foes are told from allies by that item's camp, which is
  // the attacker's.
  Spawn(R"({"Blackhole": {}})", {.position = Vec3(-9, 0, 0)}).GetComponent<Blackhole>()->SetOwner(&Wear());
  Spawn(R"({"Blackhole": {}})", {.position = Vec3(-9, 0, 10)});
  EXPECT_TRUE(RunUntil([&] { return foe.Position().z < 1; }, 2));
  EXPECT_NEAR(ally.Position().z, -2.5f, 0.1f);
  // He is as far from the ownerless hole as the foe was from the owned one, so only the missing
  // owner explains why he stays.
  EXPECT_NEAR(spared.Position().z, 12.5f, 0.1f);
}

TEST_F(AttackShapesTest, TheUsualAuthoringMistakesAreReported) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("Attack": {"sourceKey": "Nothing"})", "AttackData row"},
      {R"("AttackOnTriggerEnter": {"sourceKey": "Jab"})", "trigger"},
      {R"("extends": "ZoneBase", "children": {"Root/Hit": {"AttackDamageOverTime": {"sourceKey": "Jab"}}})", "TickRate"},
      {R"("extends": "ProjectileBase", "BulletProjectile": {"root": "Look"}, "children": {"Root": {"AttackOnTriggerEnter": {"sourceKey": "Jab"}}})",
       "goes on hitting"},
      {R"("BulletWander": {})", "LifeTime"},
      {R"("Attack": {"sourceKey": "Jab"}, "GiveAbilityToDefender_OnAttackHit": {"sourceKey": "Slowness", "attack": "."})",
       "AbilityData row"},
      {R"("Attack": {"sourceKey": "Jab"}, "ActionEvent_AOEAttack": {"attack": "."})", "waits for ever"},
      {R"("Attack": {"sourceKey": "Jab"}, "ActionEvent_AOEAttack": {"attack": ".", "cachedActionPoint": "EndPoint"})",
       "no damage"}};
  for (const auto& [members, complaint] : cases) {
    AddTemplate(complaint, fmt::format("{{{}}}", members));
    // Looking the template up is what loads it and raises the complaints.
    assets.FindTemplate(complaint);
    // The message must also name the JSON file and line, so that an author can find the mistake.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::ContainsRegex(fmt::format("json:[0-9]+.*{}", complaint))));
  }
}

}  // namespace
}  // namespace grimvale
