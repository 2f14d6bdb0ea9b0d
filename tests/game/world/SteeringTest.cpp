#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/interface/UIController.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

class Steering : public WorldFixture {
 protected:
  static Vec3 Heading(float degrees) {
    const float angle = glm::radians(degrees);
    return {std::sin(angle), 0, std::cos(angle)};
  }
  /// Where a drag that way takes the hero, in steps of a tenth of a unit.
  static Vec3 Push(NavMeshAgent& agent, Vec3 from, Vec3 direction, int steps) {
    agent.Warp(from);
    for (int i = 0; i < steps; i++) agent.Move(direction * 0.1f);
    return agent.Position();
  }

  /// Steers the hero from every unit of the level in eight ways until something stops him, and fails where he then stands in
  /// a pocket: fewer than nine of 32 headings take him half a unit at full pace, which is less than a right angle's worth.
  void ExpectNoPockets() {
    NavMeshAgent& agent = *HeroPlayer::instance->GetAgent();
    Navigation& navigation = scene.Get<Navigation>();
    int stops = 0;
    for (float x = -70; x <= 70; x += 1) {
      for (float z = -30; z <= 130; z += 1) {
        const auto point = navigation.SamplePosition({x, 0, z}, 0.3f);
        if (!point) continue;
        for (int way = 0; way < 8; way++) {
          const Vec3 stop = Push(agent, point->position, Heading(way * 45.f), 40);
          if (Distance(stop, point->position) > 3.9f) continue;
          stops++;
          int open = 0;
          for (int heading = 0; heading < 32; heading++)
            open += Distance(Push(agent, stop, Heading(heading * 11.25f), 5), stop) >= 0.475f;
          EXPECT_GE(open, 9) << Here() << " at " << stop.x << ", " << stop.z;
        }
      }
    }
    EXPECT_GT(stops, 500) << Here() << ": the walls are met";
  }
};

TEST_F(Steering, NoHomeOrThemeHasAPocketThatHoldsTheHero) {
  for (const char* area :
       {"Home_0", "Home_1", "Home_2", "Home_3", "Home_99", "Forest1", "Farm1", "Frozen Pass", "Ash Slopes", "Abyss Rim"}) {
    if (Here() != area) Enter(area);
    ExpectNoPockets();
  }
}

/// A hero who shuffles on the rim of a prop, or is rebuilt on it, has not left it; one who walks away and back has.
TEST_F(Steering, AViewOpensAgainOnlyOnceTheHeroHasLeftItsProp) {
  struct Case {
    const char* prop;
    const char* view;
    Vec3 rim;
  };
  const Vec3 signpost = scene.FindObject("Signpost")->Position(), waypoint = scene.FindObject("Waypoint")->Position();
  for (const Case& prop :
       {Case{"Signpost", "AreaView_ActSelect", {0, 0, 1.2f}}, Case{"Waypoint", "AreaView_SelectView", {0.9f, 0, 0}}}) {
    SCOPED_TRACE(prop.prop);
    const Vec3 at = std::string_view(prop.prop) == "Signpost" ? signpost : waypoint;
    const auto opens = [&](Vec3 place) {
      StandAt(place);
      const bool shown = UIController::IsShowing(prop.view);
      while (UIController::IsShowing(prop.view)) {
        UIController::PressBack();
        Frames(2);
      }
      return shown;
    };
    EXPECT_TRUE(opens(at));
    for (int shuffle = 0; shuffle < 3; shuffle++) {
      EXPECT_FALSE(opens(at + prop.rim * 1.1f));
      EXPECT_FALSE(opens(at + prop.rim * 0.8f));
    }
    LevelManager::BuildHero();
    EXPECT_FALSE(opens(at));
    EXPECT_FALSE(opens(Vec3(0, 0, -2)));
    EXPECT_TRUE(opens(at));
  }
}

}  // namespace
}  // namespace grimvale
