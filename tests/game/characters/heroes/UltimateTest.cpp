/*
 * Casts the ultimates of several heroes and checks what they hit, what they cost, who receives the
 * gestures meanwhile and what remains when they are cut short. Ready dresses and builds a hero,
 * Cast starts his skill, and Finger sends gestures to whoever holds them at that moment. Since a
 * skill can take the gestures over, a test has to ask again after each step instead of keeping the
 * answer.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/interface/input/InputManager.h"
#include "support/HeroFixture.h"

namespace grimvale {
namespace {

// These ids go to ChangeHero and to the hero saves. Id 0 has no name here and appears as a bare
// number in the last test.
constexpr int kBerserker = 1, kIceMage = 2, kDruid = 3, kShieldHero = 4;

class UltimateTest : public HeroFixture {
 protected:
  /// That hero with full mana, facing the victim; with another weapon than his own if one is named.
  HeroPlayer& Ready(int id, const char* weapon = nullptr) {
    // Ready is called several times within one test, so the previous hero's equipment comes off
    // first. The hero is unlocked only if he has no save yet, and he must be the current one
    // before Build.
    Undress();
    if (!HeroSaveData::GetHeroSaveData(id)) HeroSaveData::UnlockHero(id);
    player->ChangeHero(id);
    // Without a named weapon the hero's id doubles as the row number of his own weapon.
    const int row = weapon ? FindRow<UniqueEquipmentData>(weapon)->ID : id;
    ItemSystem::GetNewUniqueEquipment(row, 0, false, false)->SetToEquip(EquipmentPosition::MainHand, id);
    HeroPlayer& hero = Build();
    // The mana is set on the live stat, so it has to come after Build.
    hero.GetStat(StringConst::Mana).SetBaseValue(300);
    Frames(1);
    return hero;
  }
  static void Cast() { HeroPlayer::instance->ultimateSkillController->InitSkill(); }
  static IControllable& Finger() { return *InputManager::instance->controllable; }
  static bool HeroHasGestures() { return InputManager::instance->controllable.Get() == HeroPlayer::instance.Get(); }
};

TEST_F(UltimateTest, EveryOneWoundsAndHandsTheGesturesBack) {
  const struct {
    int hero;
    // Cases that name no status leave it null, and the check below then passes without asking for
    // one.
    const char *weapon, *status;
  } cases[] = {{kBerserker, "Skullsplitter"},         {kBerserker, "Stormcleaver"}, {kIceMage, "Winterfang", "Chill"},
               {kIceMage, "Glacier Heart", "Freeze"}, {kDruid, "Wildheart"},        {kShieldHero, "Oathkeeper"}};
  for (const auto& [id, weapon, status] : cases) {
    SCOPED_TRACE(weapon);
    HeroPlayer& hero = Ready(id, weapon);
    const int priority = hero.GetAgent()->avoidancePriority;
    Cast();
    EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }, 1));
    EXPECT_TRUE(!status || victim.HasAbility(status));
    // The cast costs 100 of 300. Even with a second's growth the rest stays well below 250.
    EXPECT_LT(hero.Final(StringConst::Mana), 250);
    // Time for the skill to run out. Whatever it borrowed must then be back: the gestures, the
    // agent's avoidance priority and the animator's values.
    RunFor(3.1f);
    EXPECT_TRUE(HeroHasGestures());
    EXPECT_EQ(hero.GetAgent()->avoidancePriority, priority);
    EXPECT_EQ(hero.animator->GetFloat("y"), 0);
    EXPECT_TRUE(hero.animator->CurrentState(1).IsName("Default"));
  }
}

TEST_F(UltimateTest, ADragSteersTheSpinAndTheBearButNotTheChargeAndNoneIsCastTwice) {
  for (const int id : {kBerserker, kDruid, kShieldHero}) {
    SCOPED_TRACE(id);
    HeroPlayer& hero = Ready(id);
    Cast();
    Cast();
    // The second cast is ignored: 300 less one payment of 100. No frame has run, so the number is
    // exact.
    EXPECT_EQ(hero.Final(StringConst::Mana), 200);
    Finger().Dragging(kRight);
    RunFor(0.5f);
    const Vec3 way = hero.Position() - home;
    // A dot product above 0.95 keeps the path within about 18 degrees of the expected direction.
    // The shield hero goes on straight ahead although the drag points right.
    EXPECT_GT(glm::dot(Normalized(way), id == kShieldHero ? kForward : kRight), 0.95f);
  }
}

TEST_F(UltimateTest, ARebuildOrADeathInMidSkillLeavesAHeroWhoWalksAndNothingThatHits) {
  for (const int id : {kBerserker, kDruid, kShieldHero}) {
    for (const bool dies : {false, true}) {
      SCOPED_TRACE(fmt::format("hero {}, dies {}", id, dies));
      HeroPlayer& first = Ready(id);
      Cast();
      RunFor(0.25f);
      dies ? first.KillGameActor(nullptr) : first.RebuildHero();
      RunFor(0.1f);
      // Wounds are counted after a short delay, so that a blow already landing is not blamed on a
      // leftover. During the next second the number must not change.
      const int wounds = Wounds();
      RunFor(1);
      EXPECT_EQ(Wounds(), wounds);
      if (dies) first.Revive(100);
      ASSERT_TRUE(HeroHasGestures());
      // A rebuild puts a new hero in place, so `first` is not used beyond this point. After a
      // death it is `first` himself who was revived.
      HeroPlayer& hero = *HeroPlayer::instance;
      EXPECT_TRUE(hero.animator->Object().IsActive());
      const Vec3 start = hero.Position();
      Finger().Dragging(kRight);
      Frames(1);
      EXPECT_GT(hero.Position().x, start.x);
    }
  }
}

TEST_F(UltimateTest, TheBearKeepsHisShareOfHealthAndAtLeastOnePoint) {
  HeroPlayer& hero = Ready(kDruid);
  const int most = hero.Final(StringConst::MaxHealth);
  hero.RestoreHealth(50);
  Cast();
  EXPECT_GT(hero.Final(StringConst::MaxHealth), most);
  // Half of the old maximum becomes half of the larger one. The small tolerance allows for
  // rounding to whole points.
  EXPECT_NEAR(hero.GetHealthRemainRatio(), 0.5f, 0.005f);
  // Scaled back to the smaller maximum, 2 points come to less than 2, and the hero must be left
  // with 1 and not 0.
  hero.GetStat(StringConst::Health).SetBaseValue(2);
  hero.ultimateSkillController->EndSkill();
  EXPECT_EQ(hero.Final(StringConst::MaxHealth), most);
  EXPECT_EQ(hero.Final(StringConst::Health), 1);
}

// Lifting the finger casts with an enemy in reach; with one in sight but out of reach it is refused, once in a while and never
// for free; with none in sight it does nothing at all, since walking about with full mana is no attempt to cast.
TEST_F(UltimateTest, ALiftedFingerCastsOrSaysWhyNot) {
  // A map that is ready, without building one.
  LevelManager::instance = Spawn(R"({"LevelManager": {}})").GetComponent<LevelManager>();
  LevelManager::instance->MapIsReady = true;
  for (const int id : {0, kBerserker, kIceMage, kDruid, kShieldHero}) {
    SCOPED_TRACE(id);
    HeroPlayer& hero = Ready(id);
    int casts = 0, refusals = 0;
    hero.OnSkillCast.Subscribe([&] { casts++; });
    hero.OnSkillRefused.Subscribe([&] { refusals++; });
    const auto lift = [&](float victimDistance) {
      victim.WarpTo(home + kForward * victimDistance);
      // Dropping the target and running a frame makes the hero choose anew at the new distance
      // before the finger is lifted.
      hero.SetTarget(nullptr);
      Frames(1);
      Finger().MouseUp();
      Frames(1);
    };
    lift(12);
    // The second lift follows at once and must not raise a second refusal.
    lift(12);
    EXPECT_EQ(std::pair(casts, refusals), std::pair(0, 1));
    EXPECT_EQ(hero.Final(StringConst::Mana), 300);
    // This wait outlasts the pause between refusals. Without it the silence at a distance of 40
    // could come from that pause and would prove nothing about sight.
    RunFor(2.1f);
    lift(40);
    EXPECT_EQ(std::pair(casts, refusals), std::pair(0, 1));
    lift(3);
    EXPECT_EQ(std::pair(casts, refusals), std::pair(1, 1));
    // The handlers refer to counters that live for one pass of the loop, so they must be gone
    // before the pass ends.
    hero.OnSkillCast.Clear();
    hero.OnSkillRefused.Clear();
  }
}

}  // namespace
}  // namespace grimvale
