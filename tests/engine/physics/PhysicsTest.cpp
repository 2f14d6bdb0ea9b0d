/*
 * Checks physics queries and trigger events as components in a scene meet them. The fixture keeps
 * a trigger ball named zone at the origin with a Listener on it; tests place other balls, call
 * Step to run one frame, and compare the names that the zone heard in it. Queries are asked
 * straight after a change, with no frame between, since they must see transforms and layers as
 * they stand.
 */
#include "engine/physics/Physics.h"

#include "support/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes every enter as "+name" and every exit as "-name", in the order they come.
struct Listener : Component {
  void TriggerEntered(Collider& other) override {
    // The name is noted before the hook runs, so an enter is on record even when the hook throws.
    heard.push_back("+" + other.Object().name);
    if (onEnter) onEnter(other);
  }
  void TriggerExited(Collider& other) override { heard.push_back("-" + other.Object().name); }

  std::vector<std::string> heard;
  std::function<void(Collider&)> onEnter;
};

struct PhysicsTest : SceneFixture {
  GameObject& Ball(std::string name, const char* layer, Vec3 at, bool isTrigger = false) {
    GameObject& ball = scene.CreateObject(std::move(name));
    ball.SetLayer(Layer::Named(layer));
    ball.SetPosition(at);
    ball.AddComponent<SphereCollider>().SetTrigger(isTrigger);
    return ball;
  }
  std::vector<std::string> Step() {
    Frames(1);
    // Emptying the list as it is returned limits each result to the events of one frame.
    return std::exchange(zone.heard, {});
  }

  Physics& physics = scene.Get<Physics>();
  Listener& zone = Ball("zone", "Attack", Vec3(0), true).AddComponent<Listener>();
};

TEST_F(PhysicsTest, QueriesSeeThisFramesTransformsAndLayers) {
  GameObject& parent =
      Spawn(R"({"children": {"Plank": {"layer": "Wall", "at": [0, 0, 5], "BoxCollider": {"size": [4, 1, 1]}}}})");
  Collider* plank = parent.GetComponentInChildren<Collider>();
  const Layer wall = Layer::Named("Wall");
  // The plank is 1 deep and centred on z = 5, so its near face is at 4.5, which is 7.5 from z =
  // -3.
  EXPECT_FLOAT_EQ(physics.Raycast({0, 0, -3}, kForward)->distance, 7.5f) << "through the trigger";
  // Unlike the ray, an overlap counts the trigger: the two are the zone and the plank.
  EXPECT_EQ(physics.OverlapSphere(Vec3(0), 5).size(), 2u);

  parent.SetRotation(Yaw(90));
  // The turn and the scale carry the plank to x = 10, now 2 thick and 8 long along z. Its near
  // face is at x = 9, so the sphere of radius 0.5 cast from z = 3.5 stops after 8.5.
  parent.SetLocalScale(Vec3(2));
  EXPECT_FALSE(physics.Raycast(Vec3(0), kForward));
  EXPECT_NEAR(physics.SphereCast({0, 0, 3.5f}, 0.5f, kRight, 20, wall)->distance, 8.5f, 1e-3f);

  plank->Object().SetLayer(Layer());
  EXPECT_THAT(physics.OverlapBox({10, 0, 0}, Vec3(1), kNoRotation, wall), IsEmpty());
  EXPECT_THAT(physics.OverlapBox({10, 0, 0}, Vec3(1), kNoRotation, Layer()), ElementsAre(plank));
  // The parent is moved and destroyed in the same frame; the move must not leave the plank behind
  // in the world.
  parent.SetPosition(kUp * 0.1f);
  parent.Destroy();
  EXPECT_THAT(physics.SphereCastAll(Vec3(0), 1, kRight), IsEmpty());
}

TEST_F(PhysicsTest, EnterAndExitComeOnceToBothSidesOfAPairInTheTable) {
  Ball("wall", "Wall", Vec3(0));
  GameObject& body = Ball("body", "HurtBox", {3, 0, 0});
  Listener& bodyHears = body.AddComponent<Listener>();
  // The wall ball sits right on the zone and is still not heard, because their layers are no pair
  // in the table.
  EXPECT_THAT(Step(), IsEmpty());
  // The two radii add up to 1, so the balls touch at 0.9 and are apart at 1.1.
  body.SetPosition({0.9f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("+body"));
  EXPECT_THAT(Step(), IsEmpty());
  body.SetPosition({1.1f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("-body"));
  // Step empties the zone's list alone, so this one has gathered both events.
  EXPECT_THAT(bodyHears.heard, ElementsAre("+zone", "-zone"));
}

TEST_F(PhysicsTest, ComingBackEntersAgainAndVanishingSendsNoExit) {
  GameObject& body = Ball("body", "HurtBox", Vec3(0));
  EXPECT_THAT(Step(), ElementsAre("+body"));
  // Switched off and on within one frame, the body counts as new: a second enter comes, with no
  // exit before it.
  body.SetActive(false);
  body.SetActive(true);
  EXPECT_THAT(Step(), ElementsAre("+body"));
  body.Destroy();
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_THAT(Step(), IsEmpty());
}

// An object lists the components that hear of its moves, so that list must follow what is added and taken off.
TEST_F(PhysicsTest, AColliderAddedOrRemovedAfterMovesFollowsTheLaterOnes) {
  GameObject& body = scene.CreateObject("body");
  body.SetLayer(Layer::Named("Wall"));
  body.AddComponent<Listener>();
  for (const float x : {10.f, 20.f}) {
    body.SetPosition({x, 0, 0});
    (void)body.Position();
  }
  Collider& ball = body.AddComponent<SphereCollider>();
  body.SetPosition({30, 0, 0});
  EXPECT_THAT(physics.OverlapSphere({30, 0, 0}, 1), ElementsAre(&ball));
  // Once removed, the collider must be gone from its last place and must not follow the object to
  // the next one.
  ball.Remove();
  Frames(1);
  body.SetPosition({40, 0, 0});
  EXPECT_THAT(physics.OverlapSphere({40, 0, 0}, 1), IsEmpty());
  EXPECT_THAT(physics.OverlapSphere({30, 0, 0}, 1), IsEmpty());
}

TEST_F(PhysicsTest, AHookMayDestroyOrThrow) {
  Ball("first", "HurtBox", Vec3(0));
  GameObject& second = Ball("second", "HurtBox", Vec3(0));
  Ball("third", "HurtBox", Vec3(0));
  // The hook destroys a body whose own enter is still due and then throws. The second must not be
  // heard, the third still must, and the exception ends up as one logged error.
  zone.onEnter = [&](Collider& other) {
    if (other.Object().name != "first") return;
    second.Destroy();
    throw std::runtime_error("broken hook");
  };
  EXPECT_THAT(Step(), ElementsAre("+first", "+third"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
