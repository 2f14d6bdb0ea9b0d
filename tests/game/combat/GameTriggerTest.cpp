/*
 * Raises the events that triggers listen for and counts how often they report success or failure.
 * Watch subscribes the two counters to an object's trigger and then runs a frame, and the tests
 * raise events or move objects afterwards. The counters run on through a whole test, so expected
 * values are totals.
 */
#include "game/combat/triggers/GameTrigger.h"

#include "engine/physics/Collider.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/data/tables/AttackData.h"
#include "support/ArenaFixture.h"

namespace grimvale {
namespace {

// Counts how often it is asked, which shows whether a trigger stopped at an earlier condition.
struct FixedCondition : GameCondition {
  bool ConditionPass() override {
    asked++;
    return passes;
  }
  bool passes = true;
  int asked = 0;
};

struct GameTriggerTest : ArenaFixture {
  /// Counts what the object's trigger raises.
  GameTrigger& Watch(GameObject& object) {
    // The object must already carry a trigger, because the result is dereferenced unchecked.
    GameTrigger& trigger = *object.GetComponent<GameTrigger>();
    trigger.OnSucessEvents.Subscribe(&trigger, [this] { successes++; });
    trigger.OnFailEvents.Subscribe(&trigger, [this] { failures++; });
    Frames(1);
    return trigger;
  }
  int successes = 0, failures = 0;
};

TEST_F(GameTriggerTest, AnEnemysDeathTestsTheConditionsUpToTheFirstThatFails) {
  GameObject& object = Spawn(R"({"GameTrigger_OnEnemyDied": {}})");
  auto &first = object.AddComponent<FixedCondition>(), &second = object.AddComponent<FixedCondition>();
  Watch(object).gameConditions = {&first, &second};
  Enemy::OnEnemyKilled.Raise(nullptr);
  first.passes = false;
  Enemy::OnEnemyKilled.Raise(nullptr);
  object.SetActive(false);
  Enemy::OnEnemyKilled.Raise(nullptr);
  // The first kill passes both conditions. The second stops at the first condition, so the second
  // one is not asked again. The third finds the object inactive and counts as neither success nor
  // failure.
  EXPECT_EQ(std::tuple(successes, failures, second.asked), std::tuple(1, 1, 1));
}

TEST_F(GameTriggerTest, OnlyAHitThatCanSetOffSkillsFires) {
  CharacterActor& fighter = Fighter({-6, 0, -6}, R"("GameTrigger_OnAttackHit": {"gameActor": "."})");
  Watch(fighter.Object());
  AttackData row;
  AttackMessage hit{.attackData = &row};
  for (const bool procs : {false, true}) {
    // The message points at the row, so changing the row here changes what the next raise sees.
    row.CanProcSkills = procs;
    fighter.OnAttackAfterHit.Raise(&hit);
    EXPECT_EQ(successes, procs ? 1 : 0);
  }
}

TEST_F(GameTriggerTest, AOneTimeTriggerIsSpentByThePlayerAloneAndStaysSpent) {
  GameObject& walker = Fighter({-6, 0, -6}).Object();
  walker.AddComponent<SphereCollider>();
  // The total stays at 1 in the last round: a fresh volume with the same key does not fire again.
  for (const auto& [tag, fired] : {std::pair("Enemy", 0), {"Player", 1}, {"Player", 1}}) {
    walker.tag = tag;
    GameObject& volume = Spawn(R"({"SphereCollider": {"radius": 1, "isTrigger": true}, "GameTrigger_OneTime": {"key": "Seen"}})",
                               {.position = walker.Position()});
    Watch(volume);
    Frames(2);
    EXPECT_EQ(successes, fired) << tag;
    volume.Destroy();
  }
}

}  // namespace
}  // namespace grimvale
