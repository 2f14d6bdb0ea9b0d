#include <set>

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

  /// The headings in 32 ways, and whether each takes him half a unit at full pace from there; straight, or at all.
  struct Ways {
    Ways(NavMeshAgent& agent, Vec3 from) {
      for (int way = 0; way < 32; way++) {
        headings[way] = Heading(way * 11.25f);
        const Vec3 moved = Flat(Push(agent, from, headings[way], 5) - from);
        open[way] = Length(moved) >= 0.475f;
        straight[way] = open[way] && glm::dot(Normalized(moved), headings[way]) > 0.9986f;
      }
    }
    /// Whether a way within 60 degrees of this one is straight open.
    bool NearOpen(Vec3 heading) const {
      for (int way = 0; way < 32; way++) {
        if (straight[way] && glm::dot(heading, headings[way]) >= 0.5f) return true;
      }
      return false;
    }

    std::array<Vec3, 32> headings;
    std::array<bool, 32> open, straight;
  };

  /// Steers the hero from every unit of the level in eight ways until something stops him, and checks each place where he
  /// then stands. It must not be a pocket: nine of 32 headings take him half a unit at full pace, which is less than a right
  /// angle's worth. And steered on from there at his own pace, he may be held for a second only where a round body would be:
  /// where no way within 60 degrees of his heading is open. Along a wall he slides, round the corner where it turns away, and
  /// out of a corner along the wall that leads out.
  void ExpectNoPockets() {
    NavMeshAgent& agent = *HeroPlayer::instance->GetAgent();
    Navigation& navigation = scene.Get<Navigation>();
    const float pace = CharacterActor::GetMovementSpeed(HeroPlayer::instance->GetCombatUnit()) / 60.f;
    std::set<std::pair<int, int>> checked;
    for (float x = -70; x <= 70; x += 1) {
      for (float z = -30; z <= 130; z += 1) {
        const auto point = navigation.SamplePosition({x, 0, z}, 0.3f);
        if (!point) continue;
        for (int way = 0; way < 8; way++) {
          const Vec3 stop = Push(agent, point->position, Heading(way * 45.f), 40);
          if (Distance(stop, point->position) > 3.9f) continue;
          if (!checked.insert({FloorToInt(stop.x * 20), FloorToInt(stop.z * 20)}).second) continue;
          const Ways ways(agent, stop);
          EXPECT_GE(std::ranges::count(ways.open, true), 9) << Here() << " at " << stop.x << ", " << stop.z;
          for (const Vec3 heading : ways.headings) {
            if (!ways.NearOpen(heading)) continue;
            agent.Warp(stop);
            for (int frame = 0; frame < 60 && Distance(agent.Position(), stop) < 0.25f; frame++) agent.Move(heading * pace);
            const Vec3 held = agent.Position();
            if (Distance(held, stop) >= 0.25f) continue;
            EXPECT_FALSE(Ways(agent, held).NearOpen(heading))
                << Here() << " held at " << held.x << ", " << held.z << " heading " << YawOf(heading);
          }
        }
      }
    }
    EXPECT_GT(checked.size(), 500) << Here() << ": the walls are met";
  }
};

TEST_F(Steering, NoHomeHallOrThemeHasAPocketThatHoldsTheHero) {
  for (const char* area :
       {"Home_0",      "Home_1",          "Home_2",       "Home_3",         "Home_99",          "Forest1",        "Farm1",
        "Frozen Pass", "Ash Slopes",      "Abyss Rim",    "Ruined Shrine",  "Bone Throne",      "Scarecrow Yard", "Sand Barrow",
        "Frost Hall",  "Winter Court",    "Ember Forge",  "Caldera",        "Eye of the Abyss", "Goblin Warren",  "Last Beacon",
        "Trial Ring",  "Cave of Wonders", "Frozen Hoard", "Clockwork Siege"}) {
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
