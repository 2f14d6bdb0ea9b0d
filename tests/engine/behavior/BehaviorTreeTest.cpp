/*
 * Runs small behavior trees frame by frame and compares the order in which their tasks start,
 * abort and end. A task appends its hooks to a variable of its tree, and the fixture grows a tree
 * from JSON, runs some frames and takes the text out again. A second variable feeds the condition
 * that aborts are tested with. The remaining tests cover disabling, shared trees with parameters,
 * clones and faults in the JSON.
 */
#include "engine/behavior/BehaviorTree.h"

#include "engine/behavior/BehaviorTask.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

/// Writes its hooks into the variable "Trace": +name at the start, !name when aborted, -name at the end.
struct Work : BehaviorTask {
  static void Describe(Schema<Work>& schema) {
    schema.Field("name", &Work::name);
    schema.Field("ticks", &Work::ticks);
    schema.Field("result", &Work::result);
    schema.Field("hide", &Work::hide);
  }
  // Dereferences the variable unchecked, so "Trace" must be set on a tree before its first frame.
  void Note(const char* sign) { *GetTree().FindVariable<std::string>("Trace") += sign + name; }
  // The count is reset at each start, since the same task runs again whenever its tree starts
  // over.
  void OnStart() override { left = ticks, Note("+"); }
  TaskStatus OnUpdate() override {
    if (hide) hide->SetActive(false);
    // With ticks at 1 the task finishes in its first update; with 99 it outlasts the tests here.
    return --left > 0 ? TaskStatus::Running : result;
  }
  void OnEnd() override { Note("-"); }
  void OnConditionalAbort() override { Note("!"); }

  std::string name;
  int ticks = 1, left = 0;
  TaskStatus result = TaskStatus::Success;
  Ref<GameObject> hide;
};
REGISTER_CLASS(Work);

struct IsNear : BehaviorCondition {
  TaskStatus OnUpdate() override { return *GetTree().FindVariable<bool>("Near") ? TaskStatus::Success : TaskStatus::Failure; }
};
REGISTER_CLASS(IsNear);

struct BehaviorTreeTest : SceneFixture {
  void Grow(const std::string& root) {
    // The child "Lamp" is there for trees that refer to another object.
    tree = Spawn(R"({"children": {"Lamp": {}}, "BehaviorTree": {"tree": )" + root + "}}").GetComponent<BehaviorTree>();
    tree->SetVariable("Trace", std::string());
    tree->SetVariable("Near", false);
  }
  std::string Trace(int frames) {
    Frames(frames);
    // Empties the variable as it reads it, so each call gives only what happened since the last
    // one.
    return std::exchange(*tree->FindVariable<std::string>("Trace"), "");
  }

  Ref<BehaviorTree> tree;
};

const std::string kA = R"({"Work": {"name": "a"}})", kFailing = R"({"Work": {"name": "f", "result": "Failure"}})",
                  kLong = R"({"Work": {"name": "l", "ticks": 99}})";

TEST_F(BehaviorTreeTest, BranchesRunTheirChildren) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {R"({"Sequence": [)" + kA + "," + kFailing + "," + kLong + "]}", 2, "+a-a+f-f+a-a+f-f"},
      {R"({"Selector": [)" + kFailing + "," + kA + "," + kLong + "]}", 1, "+f-f+a-a"},
      {R"({"Parallel": [)" + kLong + "," + kA + "]}", 3, "+l+a-a"},
      {R"({"Parallel": [)" + kLong + "," + kFailing + "]}", 1, "+l+f-f-l"},
      {R"({"Sequence": [{"count": 2, "Repeat": )" + kA + "}," + kLong + "]}", 5, "+a-a+a-a+l"},
      {R"({"Sequence": [{"Invert": )" + kFailing + "}," + kLong + "]}", 2, "+f-f+l"},
      {R"({"Sequence": [)" + kA + R"(, {"Wait": 0.49}]})", 31, "+a-a"},
      {R"({"Sequence": [)" + kA + R"(, {"Wait": 0.49}]})", 32, "+a-a+a-a"},
  };
  for (const auto& [root, frames, trace] : cases) {
    Grow(root);
    EXPECT_EQ(Trace(frames), trace) << root;
  }
  Grow(R"({"RandomSelector": [)" + kA + R"(, {"Work": {"name": "b"}}]})");
  EXPECT_THAT(Trace(20), testing::AllOf(testing::HasSubstr("+a"), testing::HasSubstr("+b")));
}

TEST_F(BehaviorTreeTest, ChangedConditionsAbortWhatTheirBranchWatches) {
  // What happens when the target comes near during the chase, and when it leaves during the bite.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"None", "", ""}, {"LowerPriority", "!l-l+bite", ""}, {"Both", "!l-l+bite", "!bite-bite+l"}};
  for (const auto& [abort, coming, leaving] : cases) {
    Grow(R"({"Selector": [{"abort": ")" + abort + R"(", "Sequence": ["IsNear", {"Work": {"name": "bite", "ticks": 99}}]},)" +
         kLong + "]}");
    EXPECT_EQ(Trace(3), "+l");
    tree->SetVariable("Near", true);
    EXPECT_EQ(Trace(3), coming) << abort;
    tree->SetVariable("Near", false);
    EXPECT_EQ(Trace(3), leaving) << abort;
  }
}

TEST_F(BehaviorTreeTest, DisablingEndsLeavesEvenFromInsideOne) {
  Grow(R"({"Sequence": [)" + kA + "," + kLong + "]}");
  Trace(1);
  tree->SetEnabled(false);
  // Being disabled ends the running task without the abort hook, and enabling starts again from
  // the root, hence the second "+a-a+l".
  EXPECT_EQ(Trace(2), "-l");
  tree->SetEnabled(true);
  EXPECT_EQ(Trace(1), "+a-a+l");

  // Here h switches off the object its own tree sits on, in the middle of an update. Both h and l
  // must end exactly once, and a, next in line, must not start.
  Grow(R"({"Parallel": [)" + kLong + R"(, {"Work": {"name": "h", "hide": "."}},)" + kA + "]}");
  EXPECT_EQ(Trace(3), "+l+h-h-l");
}

TEST_F(BehaviorTreeTest, SharedTreesTakeParametersAndReferencesFollowClones) {
  assets.files.AddFile("behaviors/Hider.json", R"({"parameters": {"what": "."}, "tree": {"Work": {"hide": "$what"}}})");
  Grow(R"({"use": "Hider", "what": "Lamp"})");
  GameObject& clone = scene.Instantiate(tree->Object());
  // The clone's task writes its trace here too, so the variable has to exist before the frame
  // below.
  clone.GetComponent<BehaviorTree>()->SetVariable("Trace", std::string());
  // The original is stopped before it ever runs. If the clone's reference still led to the
  // original's Lamp, that one would go dark instead.
  tree->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(clone.FindChild("Lamp")->IsActive());
  EXPECT_TRUE(tree->Object().FindChild("Lamp")->IsActive());
}

TEST_F(BehaviorTreeTest, FaultsNameFileAndLine) {
  assets.files.AddFile("behaviors/Loop.json", R"({"tree": {"use": "Loop"}})");
  int number = 0;
  for (const std::string root :
       {R"("Nope")", R"("BehaviorTree")", R"({"Work": {"nope": 1}})", R"({"Sequence": 3})", "{}", R"({"use": "Loop"})",
        R"({"use": "Loop", "nope": 1})", R"({"Parallel": [], "abort": "Self"})", R"({"Work": {"hide": "Nope"}})"}) {
    const std::string name = "Broken" + std::to_string(++number);
    AddTemplate(name, R"({"BehaviorTree": {"tree": )" + root + "}}");
    assets.FindTemplate(name);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(".json:1"))) << root;
  }
}

}  // namespace
}  // namespace engine
