/*
 * Runs abilities from table rows on the two fighters and reads the outcome from stats, health,
 * held abilities and visible effects. Some tests write their own rows to isolate one trigger,
 * condition or value, and others use keys from the game's tables, such as Poison or Freeze. In
 * AddAbility the object it is called on holds the ability, and the arguments name the giver and
 * then the receiver, who need not be the holder.
 */
#include "AbilityFixture.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "game/combat/abilities/IAffixEquipable.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/attacks/Attack.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AffixData.h"

namespace grimvale {
namespace {

using S = StringConst;
using Abilities = AbilityFixture;

// Each firing adds 1 Strength with no cap on the stacks, so the final Strength is the number of
// firings.
constexpr const char* kCounts = R"("AbilityFunction": "SetStatModifier", "StatTag": "Strength", "Value": "1", "MaxStack": -1)";

TEST_F(Abilities, EachTriggerAndConditionFiresOnItsOccasionOnly) {
  // The copies share Jab's row until one is changed, so each differs from the plain hit in a
  // single respect.
  AttackMessage hit = Jab(hero, foe), critical = hit, inert = hit;
  critical.isCritical = true;
  inert.attackData = FindRow<AttackData>("SpikeFloorDamage");
  // Only the pointer is captured, so the messages have to live as long as the cases that use them.
  const auto landing = [&](AttackMessage* message) { return [this, message] { hero.OnAttackAfterHit.Raise(message); }; };
  const auto onHit = [](const char* condition, const char* value) {
    return fmt::format(R"("Trigger": "OnAttackAfterHit", "Condition": "{}", "ConditionValue": "{}")", condition, value);
  };
  // Each case holds part of a row, the occasion and the expected firings. OnTick fires once in
  // five frames and OnConditionPass in each of them. The distance case leaves the hero at x = -4,
  // about 3.6 from the foe, which lies within a range of 5000 but not of 1000. The kill comes last
  // because the count checks need a living foe.
  const std::tuple<std::string, std::function<void()>, int> cases[] = {
      {R"("Trigger": "OnDamageTaken")", [&] { hero.TakeDamage(&hit); }, 1},
      {R"("Trigger": "OnBeforeAttackMessageCreated")", [&] { hero.OnBeforeAttackMessageCreated.Raise(&hero, &foe); }, 1},
      {R"("Trigger": "OnAttackBeforeHit")", [&] { hero.OnAttackBeforeHit.Raise(&hit); }, 1},
      {R"("Trigger": "OnDodged")", [&] { hero.Dodge(&hit); }, 1},
      {R"("Trigger": "OnBlock")", [&] { hero.OnBlock.Raise(&hit); }, 1},
      {R"("Trigger": "OnGoldPickUp", "Condition": "OnUpdate")", [&] { hero.OnGoldPickUp.Raise(); }, 1},
      {R"("Trigger": "OnStartStanding")", [&] { hero.OnStartStanding.Raise(); }, 1},
      {R"("Trigger": "OnStartMoving")", [&] { hero.OnStartMoving.Raise(); }, 1},
      {R"("Trigger": "OnStartStanding", "EndTrigger": "OnStartMoving")",
       [&] { hero.OnStartStanding.Raise(), hero.OnStartMoving.Raise(); }, 0},
      {R"("Trigger": "OnTick")", [&] { Frames(5); }, 1},
      {R"("Trigger": "OnConditionPass")", [&] { Frames(5); }, 5},
      {R"("Condition": "DistanceTraveled", "ConditionValue": "1000", "Duration": "9000")",
       [&] { Frames(2), hero.WarpTo({-4, 0, -6}), Frames(2); }, 1},
      {onHit("", ""), landing(&inert), 0},
      {onHit("", ""), landing(nullptr), 0},
      {onHit("IsCriticalHit", "!"), landing(&critical), 1},
      {onHit("IsCriticalHit", ""), landing(&critical), 0},
      {onHit("AttackHasTag", "Quick"), landing(&hit), 1},
      {onHit("RollChance", "0"), landing(&hit), 0},
      {onHit("RollAgainstStats", "MaxHealth"), landing(&hit), 1},
      {onHit("GameActorHasAbility", "Chill;!Fear"), landing(&hit), 1},
      {onHit("GameActorHasAbility", "!Chill;!Fear"), landing(&hit), 0},
      {onHit("GameActorCountCheck", "Enemy;EqualTo;1;5000"), landing(&hit), 1},
      {onHit("GameActorCountCheck", "Enemy;EqualTo;1;1000"), landing(&hit), 0},
      {R"("Trigger": "OnKillTarget")", [&] { foe.KillGameActor(&hit); }, 1},
  };
  int number = 0;
  for (const auto& [row, occasion, firings] : cases) {
    // Rows stay in the table from case to case, so each case needs a key of its own or earlier
    // rows would fire along with it.
    const std::string key = fmt::format("Case{}", number++);
    Rows({fmt::format(R"("Key": "{}", {}, {})", key, row, kCounts)});
    Give(hero, key);
    occasion();
    EXPECT_EQ(hero.Final(S::Strength), firings) << row;
    // Removal has to take the stacks back as well, which also lets the next case start from 0.
    hero.RemoveAbility(key);
    EXPECT_EQ(hero.Final(S::Strength), 0) << row;
  }
}

TEST_F(Abilities, EachValueSourceGivesItsAmount) {
  hero.owner = &foe;
  // The attack values differ so that a result of 7 or 9 tells whether the actor's or his owner's
  // stat was read.
  hero.GetStat(S::Attack).SetBaseValue(7);
  foe.GetStat(S::Attack).SetBaseValue(9);
  hero.GetStat(S::MaxMana).SetBaseValue(1000);
  const AffixSave roll{"KillingSpree_0", 100};
  const std::tuple<std::string, const char*, int> cases[] = {
      {"Own", "{CombatUnit(Attack:Value)}", 7},
      {"Owners", "{CombatUnitOwner(Attack:Value)}", 9},
      {"Special", "{GameSpecialValue(Simplicity:ManaDivision)}", 10},
      {roll.Key, "{AffixSaveData(KillingSpree_0:Value)}", FindRow<AffixData>(roll.Key)->MaxValue}};
  for (const auto& [key, value, amount] : cases) {
    const std::string row = fmt::format(R"("Key": "{}", "Trigger": "OnAbilityInit", "Value": "{}", )", key, value);
    // Two rows under one key both fire on init, so a single AddAbility tests the value in mana and
    // in health.
    Rows({row + R"("AbilityFunction": "RecoverMana")", row + R"("AbilityFunction": "RecoverHealth")"});
    hero.GetStat(S::Mana).SetBaseValue(0);
    // Health starts at 1, not 0, which is why the amount is expected on top of 1.
    hero.GetStat(S::Health).SetBaseValue(1);
    hero.AddAbility(key, &hero, &hero, &roll);
    EXPECT_EQ(hero.Final(S::Mana), amount) << value;
    EXPECT_EQ(hero.Final(S::Health), 1 + amount) << value;
  }
}

TEST_F(Abilities, APiecePlaysItsActionsOnlyWhenEveryRowOfTheKeyAgrees) {
  struct Piece : GameActor {
    void PlayAbilityEquipmentActions() override { plays++; }
    int plays = 0;
  };
  Piece& piece = scene.CreateObject("Piece").AddComponent<Piece>();
  // The second row has neither trigger nor function, but its condition still decides whether the
  // first may act, because that one requires all conditions of the key.
  Rows({R"("Key": "Echo", "Trigger": "OnDamageTaken", "RequireAllConditions": true, "AbilityFunction": "EquipmentAction")",
        R"("Key": "Echo", "Condition": "GameActorHasAbility", "ConditionValue": "Slow")"});
  // The piece holds and gives the ability while the hero receives it, so a hit on the hero makes
  // the piece play its actions.
  piece.AddAbility("Echo", &piece, &hero);
  Hit(foe, hero);
  EXPECT_EQ(piece.plays, 0);
  Give(hero, "Slow");
  Hit(foe, hero);
  EXPECT_EQ(piece.plays, 1);
}

TEST_F(Abilities, OnDeathFiresForAWatcherButNeverForItsHolder) {
  // AbilityTarget is given here, so Rows leaves it alone, and the Strength goes to the giver and
  // not to the one who dies.
  Rows({std::string(R"("Key": "Mourn", "Trigger": "OnDeath", "AbilityTarget": "AbilityGiver", )") + kCounts});
  // The hero holds this one and listens to the foe. The foe's own copy goes down with him and must
  // not count.
  hero.AddAbility("Mourn", &hero, &foe);
  Give(foe, "Mourn");
  AttackMessage hit = Jab(hero, foe);
  foe.KillGameActor(&hit);
  EXPECT_EQ(hero.Final(S::Strength), 1);
  EXPECT_EQ(foe.Final(S::Strength), 0);
}

TEST_F(Abilities, PoisonStacksTicksStandsStillInAPauseAndLeavesNothing) {
  hero.GetStat(S::Attack).SetBaseValue(10);
  for (int i = 0; i < 7; i++) foe.AddAbility("Poison", &hero, &foe);
  EXPECT_EQ(foe.Final(S::DamageReduction), -15);
  RunFor(1.5f);
  const int health = foe.Final(S::Health);
  EXPECT_LT(health, 100);
  // The poison is gone after 2 more seconds of running time, so 4 seconds in the pause would have
  // ended it if its clock ran on.
  scene.time.scale = 0;
  RunFor(4);
  EXPECT_EQ(foe.Final(S::Health), health);
  // Several stacks share a single visible effect.
  EXPECT_EQ(Shown("PoisonFX"), 1);
  scene.time.scale = 1;
  RunFor(2);
  EXPECT_LT(foe.Final(S::Health), health);
  EXPECT_FALSE(foe.HasAbility("Poison"));
  EXPECT_EQ(foe.Final(S::DamageReduction) + Shown("PoisonFX"), 0);
}

TEST_F(Abilities, AStatusSurvivesItsGiverAndThePool) {
  foe.AddAbility("Ignite", &hero, &foe);
  RunFor(1);
  // Giver and pooled objects vanish while the status is running, and it still has to reach its end
  // without them.
  hero.Object().Destroy();
  PoolingSystem::instance->ClearPool();
  RunFor(1.5f);
  EXPECT_FALSE(foe.HasAbility("Ignite"));
}

TEST_F(Abilities, FreezeStopsACharacterUntilItEndsAndFearDrivesHimOff) {
  foe.ApplyStatusEffect("Freeze", &hero, &foe);
  // The second Freeze must not add a second effect, nor leave the foe slowed once the time is up.
  foe.ApplyStatusEffect("Freeze", &hero, &foe);
  EXPECT_EQ(foe.Final(S::MovementSpeed), 0);
  EXPECT_EQ(foe.GetModifiedAnimationSpeed(), 0);
  EXPECT_EQ(Shown("FreezeFX"), 1);
  RunFor(1.6f);
  EXPECT_EQ(foe.Final(S::MovementSpeed), 400);
  EXPECT_EQ(foe.GetModifiedAnimationSpeed() * foe.GetCharacterView()->AbsoluteAnimationSpeed, 1);
  EXPECT_EQ(Shown("FreezeFX"), 0);
  foe.ApplyStatusEffect("Fear", &hero, &foe);
  RunFor(0.5f);
  // They start 3 apart, so more than 4 means the foe has moved away.
  EXPECT_GT(Distance(hero.Position(), foe.Position()), 4);
}

TEST_F(Abilities, AnAuraComesAndGoes) {
  hero.GetStat(S::Duelist).SetBaseValue(20);
  Give(hero, "Duelist");
  // The flag is true while the foe is on the field as the hero's one opponent. Returning to true
  // at the end shows that the aura can come back after it has lapsed.
  for (const bool alone : {true, false, true}) {
    foe.Object().SetActive(alone);
    RunFor(1.2f);
    EXPECT_EQ(hero.Final(S::Damage), alone ? 20 : 0);
    EXPECT_EQ(foe.HasAbility("DuelistBoost"), alone);
  }
}

TEST_F(Abilities, AnExecutionKillsAndTheCorpseTakesNoStatus) {
  hero.GetStat(S::ExecutionThreshold).SetBaseValue(20);
  hero.GetStat(Symbol("PoisonChance")).SetBaseValue(100);
  Give(hero, "Executioner");
  Give(hero, "Venomous");
  // 79 of 100 health leaves 21, just above the threshold of 20, so this hit only poisons. The next
  // one takes the foe below it.
  Hit(hero, foe, 79);
  EXPECT_TRUE(foe.HasAbility("Poison"));
  // The subscription keeps its own share of the list, so the list stays valid even if a sound
  // plays after the test body has ended.
  const auto heard = std::make_shared<std::vector<std::string>>();
  scene.Get<Audio>().OnPlay.Subscribe([heard](const Sound& sound) { heard->push_back(sound.name); });
  Hit(hero, foe, 2);
  EXPECT_TRUE(foe.IsDead);
  // The killing hit would poison too, as the chance is 100, so this covers both the old poison and
  // a new one.
  EXPECT_FALSE(foe.HasAbility("Poison"));
  EXPECT_EQ(Shown("ExecutionFX"), 1);
  EXPECT_THAT(*heard, testing::Contains("Execution"));
}

TEST_F(Abilities, ALiveModifierFollowsItsStatUntilItIsRemoved) {
  Rows({R"("Key": "Adrenaline", "Trigger": "OnAbilityInit", "AbilityFunction": "SetStatModifier", "StatTag": "Strength",
           "Value": "{MissingHealthRatio(Health:Value)}", "MaxStack": 1)"});
  Give(hero, "Adrenaline");
  Hit(foe, hero, 75);
  // The ability was given at full health. The hit leaves 25 of 100 and the modifier now reads 25,
  // so it was worked out again after init.
  EXPECT_EQ(hero.Final(S::Strength), 25);
  hero.RemoveAbility("Adrenaline");
  // A further change of health must not bring the removed modifier back.
  Hit(foe, hero);
  EXPECT_EQ(hero.Final(S::Strength), 0);
}

TEST_F(Abilities, ReviveWorksOnce) {
  SaveHandler::Instance()->Set(PlayerSaveData::NewSave());
  Rows({R"("Key": "Defy", "Trigger": "OnHealthReachesZero", "AbilityFunction": "Revive", "Value": "50", "MaxStack": 1)"});
  Give(hero, "Defy");
  Hit(foe, hero, 500);
  EXPECT_EQ(hero.Final(S::Health), 50);
  // MaxStack 1 is used up by the first revival, so the same blow now kills.
  Hit(foe, hero, 500);
  EXPECT_TRUE(hero.IsDead);
}

TEST_F(Abilities, ARemovedAbilityFiresNoMore) {
  const std::string counts = std::string(R"("Key": "Once", "Trigger": "OnDamageTaken", )") + kCounts;
  // Both keys remove themselves in their first row and count in a later one. Strength staying at 0
  // shows that the remaining rows are skipped, whether the removal happens on an event or while
  // the ability is still being added.
  Rows({R"("Key": "Once", "Trigger": "OnDamageTaken", "DoAllFunctions": true, "AbilityFunction": "RemoveAbility")", counts,
        R"("Key": "Never", "Trigger": "OnAbilityInit", "AbilityFunction": "RemoveAbility")",
        std::string(R"("Key": "Never", "Trigger": "OnAbilityInit", )") + kCounts});
  Give(hero, "Never");
  Give(hero, "Once");
  Hit(foe, hero);
  EXPECT_TRUE(hero.GetAbilityGroups().empty());
  EXPECT_EQ(hero.Final(S::Strength), 0);
}

TEST_F(Abilities, ADestroyedHolderTakesHisAbilitiesAlongButNotThoseHeGave) {
  // The foe holds Chill although it works on the hero, while the hero holds the boost that the foe
  // gave him. Destroying the foe must end the first and leave the second.
  foe.AddAbility("Chill", &foe, &hero);
  hero.AddAbility("WerebearBoost", &foe, &hero);
  foe.Object().Destroy();
  Frames(1);
  EXPECT_EQ(hero.Final(S::MovementSpeedBoost), 0);
  EXPECT_EQ(hero.GetModifiedAnimationSpeed(), 1);
  EXPECT_GT(hero.Final(S::MaxHealth), 100);
}

TEST_F(Abilities, UnknownKeysAndFailedInitConditionsGiveNothing) {
  Rows({R"("Key": "Brave", "InitCondition": "GameActorHasAbility", "InitConditionValue": "!Slow",
           "InitConditionTarget": "AbilityReceiver")"});
  // The order matters: Slow has to be there before Brave is tried, since Brave is refused to
  // anyone who has it. Only Slow remains, and only the unknown key is logged as an error.
  for (const char* key : {"Slow", "Brave", "Nonsense"}) Give(hero, key);
  EXPECT_EQ(hero.GetAbilityGroups().size(), 1u);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("key: Nonsense")));
}

TEST_F(Abilities, AnAffixWorksThroughItsRolledStat) {
  // An empty holder is enough, as it serves to say whose affixes are taken off again below.
  struct Holder : IAffixEquipable {
  } holder;
  GameActor& piece = scene.CreateObject("Piece").AddComponent<GameActor>();
  // The piece needs a unit of its own before an affix is equipped through it.
  piece.CreateDummyCombatUnit();
  const AffixSave roll{"KillingSpree_0", 100};
  IAffixEquipable::EquipAffix(FindRow<AffixData>(roll.Key), &piece, &hero, &holder, &roll);
  // 500 damage kills the foe before the after-hit event is raised.
  Hit(hero, foe, 500);
  EXPECT_EQ(hero.Final(S::Damage), FindRow<AffixData>(roll.Key)->MaxValue);
  IAffixEquipable::UnEquipAffixes(&holder);
  EXPECT_EQ(hero.Final(S::KillingSpree), 0);
}

TEST_F(Abilities, TemplatesBindGrantsAndTriggers) {
  // A second after being enabled, the trigger switches off its own object. The checks at 0.5 and
  // 1.1 seconds fall on either side of that, and the boost has to go with the aura.
  GameObject& aura =
      Spawn(R"({"SphereCollider": {"radius": 1, "isTrigger": true}, "AbilityTrigger": {"abilityKey": "WerebearBoost"},
      "GameTrigger_OnEnable": {"delayTime": 1, "OnSucessEvents": {"on": ".", "call": "SetActive", "with": false}}})",
            {.position = foe.Position()});
  foe.Object().AddComponent<SphereCollider>();
  RunFor(0.5f);
  EXPECT_TRUE(foe.HasAbility("WerebearBoost"));
  RunFor(0.6f);
  EXPECT_FALSE(aura.IsActive() || foe.HasAbility("WerebearBoost"));
}

TEST_F(Abilities, AnAttackGrantsItsKeysButNoneToACorpse) {
  Attack& attack = *Spawn(R"({"AttackSingleTarget": {"sourceKey": "Jab"},
      "GiveAbilityToAttacker_OnAttack": {"attack": ".", "sourceKey": "Invincible"},
      "GiveAbilityToDefender_OnAttackBeforeHit": {"attack": ".", "sourceKey": "Slow"},
      "GiveAbilityToDefender_OnAttackHit": {"attack": ".", "sourceKey": "Chill"}})")
                        .GetComponent<Attack>();
  // Gives the handlers a frame to start before the first hit is made.
  Frames(1);
  attack.AttackHit(hero, foe, hero.Position());
  EXPECT_TRUE(hero.HasAbility("Invincible") && foe.HasAbility("Slow") && foe.HasAbility("Chill"));
  // The hero became invincible as the attacker in the first hit, so this one costs him nothing.
  attack.AttackHit(foe, hero, foe.Position());
  EXPECT_EQ(hero.Final(S::Health), 100);
  foe.GetStat(S::Health).SetBaseValue(1);
  attack.AttackHit(hero, foe, hero.Position());
  // The list is empty, so the dead foe has lost the keys from the first hit and gained none from
  // the last, not even the one given before the hit.
  EXPECT_TRUE(foe.IsDead && foe.GetAbilityGroups().empty());
}

// A bullet's hit usually ends it, and with it the handler that rides on it.
TEST_F(Abilities, AHitThatSwitchesOffItsAttackStillGivesItsKey) {
  Attack& attack =
      *Spawn(R"({"AttackSingleTarget": {"sourceKey": "Jab", "AttackHitEvents": {"on": ".", "call": "SetActive", "with": false}},
      "GiveAbilityToDefender_OnAttackHit": {"attack": ".", "sourceKey": "Chill"}})")
           .GetComponent<Attack>();
  Frames(1);
  attack.AttackHit(hero, foe, hero.Position());
  // Confirms that the hit really switched the object off, without which the next check would prove
  // little.
  EXPECT_FALSE(attack.Object().IsActiveSelf());
  EXPECT_TRUE(foe.HasAbility("Chill"));
}

TEST_F(Abilities, TargetingByLineFindsTheDeadButByPathDoesNot) {
  // This fighter is 4 away and the foe 3, so the foe is nearer as long as the dead are counted.
  CharacterActor& further = Fighter({-2, 0, -6});
  foe.KillGameActor(nullptr);
  EXPECT_EQ(GameActorContainer::GetClosestCharacterActor(hero.Position(), 5, hero), &foe);
  EXPECT_EQ(GameActorContainer::GetClosestCharacterActorWithinNavmeshPath(hero.Position(), 5, hero), &further);
  // The hero himself is at distance 0, so finding nobody within 2 shows that the actor passed in
  // is left out.
  EXPECT_EQ(GameActorContainer::GetClosestCharacterActor(hero.Position(), 2, hero), nullptr);
}

}  // namespace
}  // namespace grimvale
