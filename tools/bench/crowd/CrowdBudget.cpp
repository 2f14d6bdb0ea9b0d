/*
 * Measures what a frame costs on the engine alone when many agents ask for a path each frame while
 * trigger spheres are moved through the same hall. TimeEngineChase builds a scene for the given
 * counts, steps it kFrames times and returns the frame times with the number of trigger entries.
 * The components take their input and leave their counts through pointers into that function's
 * locals. The measurement runs three crowd sizes, and compares the largest with the same chase on
 * the bare libraries.
 */
#include "bench/crowd/BareChase.h"
#include "bench/crowd/Chase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

namespace {

constexpr int kFrames = 1200;

struct Chaser : Component {
  void Update() override {
    agent->CalculatePath(*quarry, path);
    agent->SetDestination(*quarry);
  }

  Ref<NavMeshAgent> agent;
  const Vec3* quarry = nullptr;
  NavMeshPath path;
};

struct Shot : Component {
  // The position follows from the index and the time alone, so no error builds up from step to
  // step.
  void PhysicsStep() override { Object().SetPosition(Chase::ShotAt(index, Now())); }
  void TriggerEntered(Collider&) override { ++*hits; }

  int index = 0;
  int* hits = nullptr;
};

GameObject& AddPart(GameObject& parent, const char* layer, Vec3 at) {
  GameObject& part = parent.AddChild(layer);
  part.SetLayer(Layer::Named(layer));
  part.SetLocalPosition(at);
  return part;
}

struct EngineRun {
  Samples frames;
  int hits = 0;
};

EngineRun TimeEngineChase(int chasers, int shots) {
  // The run and the quarry are declared before the scene and so destroyed after it, which keeps
  // the components' pointers to them valid for as long as the scene lives.
  EngineRun run;
  Vec3 quarry{0.f};
  Assets assets(ShippedContentRoots());
  Scene scene(assets);
  GameObject& hall = scene.CreateObject("Hall");
  const auto addBox = [&](const char* layer, const Shape& box) {
    // A shape holds half extents while the collider takes whole ones: 1.5 becomes a side of 3.
    AddPart(hall, layer, box.center).AddComponent<BoxCollider>().SetSize(box.halfExtents * 2.f);
  };
  addBox("Navmesh", Chase::Ground());
  for (const Shape& pillar : Chase::Pillars()) addBox("Wall", pillar);
  // Baked once the ground and pillars stand, and before the chasers and shots add their own
  // colliders to the hall.
  hall.AddComponent<NavMeshSurface>().Bake();

  for (int i = 0; i < chasers; i++) {
    GameObject& body = AddPart(hall, "Character", Chase::ChaserStart(i, chasers));
    Chaser& chaser = body.AddComponent<Chaser>();
    chaser.quarry = &quarry;
    chaser.agent = &body.AddComponent<NavMeshAgent>();
    chaser.agent->speed = Chase::kChaserSpeed;
    chaser.agent->radius = Chase::kChaserRadius;
    AddPart(body, "HurtBox", kUp).AddComponent<CapsuleCollider>().SetTrigger(true);
  }
  for (int i = 0; i < shots; i++) {
    GameObject& body = AddPart(hall, "Attack", Chase::ShotAt(i, 0.f));
    SphereCollider& ball = body.AddComponent<SphereCollider>();
    ball.SetRadius(Chase::kShotRadius);
    ball.SetTrigger(true);
    Shot& shot = body.AddComponent<Shot>();
    shot.index = i;
    shot.hits = &run.hits;
  }

  for (int frame = 0; frame < kFrames; frame++) {
    // Moved outside the timed call, so a sample holds the step alone; the chasers then all read
    // the same new position.
    quarry = Chase::QuarryAt(scene.time.Now());
    run.frames.TimeThread([&] { scene.Step(kPhysicsStep); });
  }
  return run;
}

}  // namespace

MEASURE(Crowd) {
  // The second run cuts only the agents to a quarter, the third cuts the triggers too. Four times
  // the agents may cost five times the frame, a little more than linear growth.
  const EngineRun many = TimeEngineChase(300, 500), few = TimeEngineChase(75, 500), small = TimeEngineChase(75, 125);
  const double median = many.frames.Median(), bare = TimeBareChase(300, 500, kFrames).Median();
  ReportAtMost("300 agents asking for a path every frame and 500 triggers: median frame", median, 4, "ms");
  ReportAtMost("  99th percentile", many.frames.Percentile(99), 8, "ms");
  Report("  triggers entered in a frame", static_cast<double>(many.hits) / kFrames, "");
  Report("  bare DetourCrowd and Bullet", bare, "ms");
  ReportAtMost("  against the bare libraries", median / bare, 2, "x");
  ReportAtMost("  growth from 75 to 300 agents", median / few.frames.Median(), 5, "x");
  Report("  the same, with the triggers growing from 125 to 500 too", median / small.frames.Median(), "x");
}

}  // namespace grimvale
