/*
 * Steps a scene by hand and checks when components, routines and tasks run, end and are freed, and
 * how poses pass from parent to child. Diarist writes each hook it receives into the global diary,
 * which Read returns and empties, so every expectation covers only what happened since the last
 * Read. Worker counts instead, and the fixture puts one into each scene. Sixty frames make a
 * second.
 */
#include "support/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> diary;
Event<> bell;

struct Diarist : Component {
  // Four letters are enough to tell the objects apart and keep the expected lists short.
  void Note(const std::string& what) { diary.push_back(Object().name.substr(0, 4) + " " + what); }
  void Created() override { Note("created"); }
  void Enabled() override {
    Note("enabled");
    // The subscription ends when the component is disabled, so a second ring does not reach an
    // object that has destroyed itself.
    Listen(bell, &Diarist::Hear);
  }
  void Start() override { Note("start"); }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override {
    Note("destroyed");
    // Destroys another object while this one is being torn down, which the scene has to finish in
    // the same frame.
    if (takesAlong) takesAlong->Destroy();
  }
  void Quitting() override { Note("quit"); }
  void Hear() {
    Object().Destroy();
    // Runs after Destroy on purpose: the object is disabled at once but must stay alive until the
    // frame ends.
    Note("heard");
  }

  Ref<GameObject> takesAlong;
};
REGISTER_CLASS(Diarist);

struct Worker : Component {
  void Update() override {
    // Noted before the throw, so the list also shows the calls that failed.
    deltas.push_back(DeltaTime());
    if (throws) throw std::runtime_error("boom");
  }
  void PhysicsStep() override { steps++; }

  Routine Count(float seconds) {
    count++;
    co_await Seconds{seconds};
    count++;
  }
  Routine CountTwice() {
    co_await Count(0.5f);
    co_await RealSeconds{1};
    co_await Count(0);
  }
  Routine SwitchOff() {
    // Too long to be kept inside most string objects, so reading it after the host went off and on
    // shows that the routine's frame still lives.
    const std::string local(100, 'x');
    Object().SetActive(false);
    Object().SetActive(true);
    count = static_cast<int>(local.size());
    co_await NextFrame{};
    // Never reached: the switch-off ended the routine, and switching on again does not revive it.
    count = -1;
  }
  Task<int> Outlive() {
    co_await GetScene().Delay(0.1f);
    co_return ++count;
  }

  std::vector<float> deltas;
  int steps = 0, count = 0;
  bool throws = false;
};

class Lifetime : public SceneFixture {
 protected:
  // The diary is global and outlives a test, so what an earlier one left has to go.
  Lifetime() { diary.clear(); }
  static std::vector<std::string> Read() { return std::exchange(diary, {}); }
  Worker& worker = scene.CreateObject("Worker").AddComponent<Worker>();
};

TEST_F(Lifetime, HooksComeInOrderAndStartOnlyOnce) {
  GameObject& top = Spawn(R"({"Diarist": {}, "children": {"Kid": {"Diarist": {}}, "Off": {"active": false, "Diarist": {}}}})");
  // The whole tree is created, parents first and the inactive child included, before the first
  // object is enabled.
  EXPECT_THAT(Read(), ElementsAre("Test created", "Kid created", "Off created", "Test enabled", "Kid enabled"));
  Frames(1);
  EXPECT_THAT(Read(), ElementsAre("Test start", "Kid start"));
  top.SetActive(false);
  top.SetActive(true);
  Frames(1);
  // Start is missing here, since it ran the first time round.
  EXPECT_THAT(Read(), ElementsAre("Test disabled", "Kid disabled", "Test enabled", "Kid enabled"));
  scene.Quit();
  // Quitting reaches the inactive child too, though it was never enabled.
  EXPECT_THAT(Read(), ElementsAre("Test quit", "Kid quit", "Off quit"));
}

TEST_F(Lifetime, AnObjectDestroysItselfInItsHandlerAndTakesAnotherAlong) {
  const Ref<Diarist> self = &scene.CreateObject("Self").AddComponent<Diarist>();
  const Ref<GameObject> other = &scene.CreateObject("Next");
  // Inactive before it gets its component, so it never listens to the bell and notes no enabling
  // or disabling.
  other->SetActive(false);
  other->AddComponent<Diarist>();
  self->takesAlong = other;
  Read();
  bell.Raise();
  bell.Raise();
  // "disabled" comes first because Destroy runs that hook before it returns; the second ring finds
  // no listener.
  EXPECT_THAT(Read(), ElementsAre("Self disabled", "Self heard"));
  EXPECT_TRUE(self);
  Frames(1);
  EXPECT_THAT(Read(), ElementsAre("Self destroyed", "Next destroyed"));
  EXPECT_FALSE(self || other);
  // A Ref to a destroyed object tests as false and throws when followed, rather than reaching into
  // freed memory.
  EXPECT_THROW(self->Hear(), std::logic_error);
}

TEST_F(Lifetime, TimeIsScaledCappedAndSnappedToThePhysicsStep) {
  scene.Step(0.0163f);
  scene.Step(0.0170f);
  EXPECT_EQ(worker.steps, 2);
  scene.Step(5);
  scene.time.scale = 0;
  const int steps = worker.steps;
  scene.Step(0.02f);
  // 0.0163 and 0.0170 both lie near the step of 1/60 s and become exactly that, the five seconds
  // are capped at 0.1, and scale 0 leaves nothing.
  EXPECT_THAT(worker.deltas, ElementsAre(kPhysicsStep, kPhysicsStep, 0.1f, 0.f));
  EXPECT_EQ(worker.steps, steps);
  // Real time is neither capped nor scaled: 2/60 + 5 + 0.02 = 5.0533.
  EXPECT_NEAR(scene.time.unscaledElapsed, 5.0533, 1e-4);
}

TEST_F(Lifetime, AThrowingHookEndsOnlyThatCall) {
  Worker& second = scene.CreateObject("Second").AddComponent<Worker>();
  worker.throws = true;
  Frames(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Worker on \"Worker\": boom"));
  EXPECT_EQ(second.deltas.size(), 1u);
}

TEST_F(Lifetime, RoutinesWaitForGameTimeRealTimeAndEachOther) {
  const RoutineHandle handle = worker.StartRoutine(worker.CountTwice());
  Frames(29);
  // Count adds one before its wait and one after it, and half a second is 30 frames.
  EXPECT_EQ(worker.count, 1);
  Frames(1);
  EXPECT_EQ(worker.count, 2);
  scene.time.scale = 0;
  Frames(61);
  // Real seconds pass although game time stands still, and the last Count waits for zero seconds,
  // which even a stopped clock grants.
  EXPECT_EQ(worker.count, 4);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetime, ARoutineThatDeactivatesItsHostRunsToItsNextWaitOnly) {
  worker.CallLater(0.1f, [&] { worker.count++; });
  worker.StartRoutine(worker.SwitchOff());
  worker.Object().SetActive(false);
  worker.StartRoutine(worker.Count(0));
  RunFor(0.2f);
  // SwitchOff leaves 100, the length of its string, and one increment follows; going on past its
  // wait would have spoilt the sum.
  EXPECT_EQ(worker.count, 101);
  // The warning is for the routine started on a host that was already off.
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("inactive")));
}

TEST_F(Lifetime, ATaskOutlivesItsView) {
  const Ref<Worker> view = &worker;
  const Task<int> task = worker.Outlive();
  worker.Object().Destroy();
  Frames(1);
  // The object is gone after this frame, but the task waits on the scene's delay of 0.1 s and not
  // on the component.
  EXPECT_FALSE(view || task.IsDone());
  RunFor(0.2f);
  EXPECT_EQ(task.Result(), 1);
}

TEST_F(Lifetime, TasksCarryErrorsAndThoseNeverFinishedAreFreed) {
  const auto fail = [](Task<> first, std::shared_ptr<int> witness) -> Task<> {
    co_await first;
    throw std::runtime_error("lost");
  };
  const Task<> all = WhenAll({fail(scene.Delay(), nullptr), scene.Delay()});
  Frames(1);
  EXPECT_THROW(all.Result(), std::runtime_error);
  // An error handed on to whoever holds the task is not logged as well.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // Awaiting an empty task does not wait, so this throws at once; as nobody keeps the result, the
  // error goes to the log.
  fail({}, nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("task: lost"));

  const auto witness = std::make_shared<int>();
  WhenAll({fail(scene.Delay(100), witness)});
  scene.Clear();
  // The waiting coroutine held a copy of the pointer. A count of one shows that Clear freed its
  // frame, though 100 seconds had not passed.
  EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPose) {
  GameObject& holder = Spawn(R"({"at": [1, 0, 0], "turn": 90, "scale": 2, "children": {"Kid": {"at": [0, 0, 1]}}})");
  GameObject& kid = *holder.FindChild("Kid");
  kid.SetParent(&worker.Object());
  // The turn sends the kid's +z to +x and the scale doubles it: 1 + 2 * 1 = 3.
  EXPECT_LT(Distance(kid.Position(), Vec3(3, 0, 0)), 1e-5f);
  EXPECT_LT(Distance(kid.Forward(), kRight), 1e-5f);
  // The new parent is not scaled, so the holder's 2 has to move into the kid's own scale.
  EXPECT_LT(Distance(kid.LocalScale(), Vec3(2.f)), 1e-5f);
  // The kid now hangs below the worker, so this would close a circle.
  EXPECT_THROW(worker.Object().SetParent(&kid), std::logic_error);
}

TEST_F(Lifetime, OneWriteOfPositionAndRotationLeavesWhatTwoWould) {
  GameObject& holder = Spawn(R"({"at": [1, 2, 3], "turn": 37, "scale": 1.7, "children": {"A": {"at": [0.3, 0, 1]}, "B": {}}})");
  const Vec3 position(4.1f, -0.7f, 2.9f);
  const Quat rotation = glm::angleAxis(0.7f, Normalized(Vec3(1, 2, 0.5f)));
  for (GameObject* parent : {&holder, static_cast<GameObject*>(nullptr)}) {
    GameObject &two = parent ? *holder.FindChild("A") : Spawn("{}"), &one = parent ? *holder.FindChild("B") : Spawn("{}");
    two.SetRotation(rotation);
    two.SetPosition(position);
    one.SetPositionAndRotation(position, rotation);
    // Compared exactly, not nearly: both ways must do the same arithmetic, under a turned and
    // scaled parent as well as at the root.
    EXPECT_EQ(one.LocalPosition(), two.LocalPosition());
    EXPECT_EQ(one.LocalRotation(), two.LocalRotation());
    EXPECT_EQ(one.WorldMatrix(), two.WorldMatrix());
  }
}

// A move is passed on only to the children whose pose was read since the last one, so each read must leave them listed.
TEST_F(Lifetime, AMoveReachesWhatWasReadSinceInWhateverOrderAndAfterAChangeOfParent) {
  GameObject& top = Spawn(R"({"children": {"Arm": {"at": [1, 0, 0], "children": {"Hand": {"at": [1, 0, 0]}}}, "Leg": {}}})");
  GameObject &arm = *top.FindChild("Arm"), &hand = *top.FindChild("Arm/Hand"), &leg = *top.FindChild("Leg");
  const auto near = [](Vec3 a, Vec3 b) { return Distance(a, b) < 1e-5f; };
  EXPECT_TRUE(near(hand.Position(), {2, 0, 0}));
  arm.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(near(hand.Position(), {1, 0, 1}));
  top.SetPosition({0, 5, 0});
  EXPECT_TRUE(near(hand.Position(), {1, 5, 1}));
  EXPECT_TRUE(near(arm.Position(), {0, 5, 1}));
  top.SetPosition({0, 6, 0});
  // Reading the arm brings it up to date by itself; the hand has not been read yet and must still
  // learn of the move.
  EXPECT_TRUE(near(arm.Position(), {0, 6, 1})) << "the arm first, then the hand";
  EXPECT_TRUE(near(hand.Position(), {1, 6, 1}));

  EXPECT_TRUE(near(leg.Position(), {0, 6, 0}));
  // Keeps the local pose, which is zero, so the leg jumps to the hand.
  leg.SetParent(&hand, Keep::LocalPose);
  EXPECT_TRUE(near(leg.Position(), {1, 6, 1}));
  top.SetRotation(Yaw(90));
  // A quarter turn takes the offset (1, 1) in x and z to (1, -1).
  EXPECT_TRUE(near(leg.Position(), {1, 6, -1}));
  leg.SetParent(nullptr);
  top.SetPosition(Vec3(0));
  // Without a parent the leg keeps its world pose and no longer follows the top, while the hand
  // does.
  EXPECT_TRUE(near(leg.Position(), {1, 6, -1}));
  EXPECT_TRUE(near(hand.Position(), {1, 0, -1}));
}

}  // namespace
}  // namespace engine
