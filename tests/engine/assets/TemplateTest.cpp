/*
 * Checks that templates written as JSON become objects whose fields, references and event bindings
 * point where they should. Small components with described fields serve as the material: the
 * fixture spawns them from text, and the tests clone them, raise their events and look at the
 * results. A table of faulty templates then checks that each mistake is reported with its file and
 * line.
 */
#include "support/SceneFixture.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The gap in the values makes sure that a name is read as its value 5 and not as its position in
// the list.
NAMED_ENUM(Metal, Tin, Gold = 5);

// A base that is no component, so that a reference to it has to be found through the component
// that inherits it.
struct Tally {
  virtual ~Tally() = default;
  int total = 0;
};

struct Lever : Component, Tally {
  static void Describe(Schema<Lever>& schema) {
    schema.Field("metal", &Lever::metal);
    schema.Field("weights", &Lever::weights);
    schema.Field("partner", &Lever::partner);
    schema.Field("spare", &Lever::spare);
    schema.Field("OnPulled", &Lever::OnPulled);
    schema.Operation("Add", &Lever::Add);
    schema.Operation("Point", &Lever::Point);
    schema.Instance(instance);
  }
  void Add(int amount) { total += amount; }
  void Point(Ref<GameObject> at) { spare = at; }

  static inline Ref<Lever> instance;
  Metal metal = Metal::Tin;
  std::vector<int> weights;
  Ref<Tally> partner;
  Ref<GameObject> spare;
  Event<int> OnPulled;
};
REGISTER_CLASS(Lever);

struct LongLever : Lever {};
REGISTER_CLASS(LongLever);

struct Bell : Component {
  static void Describe(Schema<Bell>& schema) { schema.Field("OnRung", &Bell::OnRung); }
  Event<> OnRung;
};
REGISTER_CLASS(Bell);

using Templates = SceneFixture;

TEST_F(Templates, ExtendNestAndRemapTheirReferences) {
  // The first binding has no "with" and passes on the number the event was raised with; the second
  // gives Point a fixed object.
  AddTemplate("Pair", R"({"Lever": {"metal": "Gold", "weights": [1, 2], "partner": "Twin", "spare": "@Pair",
                                    "OnPulled": [{"on": "Twin", "call": "Add"}, {"call": "Point", "with": "Twin"}]},
                          "children": {"Twin": {"Lever": {"partner": ".."}}, "Extra": {}}})");
  GameObject& top = Spawn(R"({"children": {
    "A": {"extends": "Pair"},
    "B": {"extends": "Pair", "LongLever": {"replaces": "Lever", "weights": [3]}, "children": {"Extra": null}},
    "B/Twin": {"tag": "Odd"}, "Cell": {"repeat": 3}}})");
  EXPECT_EQ(top.name, "Test1(Clone)");
  // A, B and three Cells make five. "B/Twin" is a path that changes a child B already has, so it
  // adds none.
  EXPECT_EQ(top.ChildCount(), 5);
  EXPECT_EQ(scene.FindWithTag("Odd"), top.FindChild("B/Twin"));

  GameObject& copy = scene.Instantiate(*top.FindChild("B"));
  LongLever& lever = *copy.GetComponent<LongLever>();
  Lever& twin = *copy.FindChild("Twin")->GetComponent<Lever>();
  EXPECT_EQ(copy.ChildCount(), 1);
  EXPECT_EQ(lever.metal, Metal::Gold);
  // The replacing component keeps the metal it was not given, but a list that is given takes the
  // place of the old one: [3], not [1, 2, 3].
  EXPECT_EQ(lever.weights, std::vector{3});
  EXPECT_EQ(lever.spare.Get(), assets.FindTemplate("Pair"));
  // The ".." of the copied twin must lead to the copy's own lever, not to the one in B it was
  // cloned from.
  EXPECT_EQ(twin.partner.Get(), &lever);
  // The bindings run on the copy: Add gives its twin 4, and Point overwrites spare, which is why
  // the template was checked before this. The twin under B stays at 0.
  lever.OnPulled.Raise(4);
  EXPECT_EQ(lever.partner->total, 4);
  EXPECT_EQ(lever.spare.Get(), &twin.Object());
  EXPECT_EQ(top.FindChild("B/Twin")->GetComponent<Lever>()->total, 0);
}

TEST_F(Templates, BindingsReachASingleInstance) {
  Bell& bell = *Spawn(R"({"Bell": {"OnRung": {"call": "Lever.Add", "with": 7}}})").GetComponent<Bell>();
  bell.OnRung.Raise();
  Lever::instance = &scene.CreateObject("Manager").AddComponent<Lever>();
  // Only this raise counts. The first found no instance and was not kept for later, so the total
  // is 7 and not 14.
  bell.OnRung.Raise();
  EXPECT_EQ(Lever::instance->total, 7);
}

TEST_F(Templates, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("Levr": {})", "unknown component \"Levr\""},
      {R"("Lever": {"metl": 1})", "unknown field (Lever.metl)"},
      {R"("Lever": {"metal": "Iron"})", "none of Tin, Gold"},
      {R"("Lever": {"weights": [1.5]})", "whole number"},
      {R"("Lever": {"partner": "Nobody"})", "no object \"Nobody\""},
      {R"("Lever": {"spare": "@Nothing"})", "no template \"Nothing\""},
      {R"("Lever": {"OnPulled": "Ad"})", "operation \"Ad\""},
      {R"("Lever": {"OnPulled": "SetActive"})", "does not give"},
      {R"("layer": "Walll")", "no layer"},
      {R"("extends": "Nothing")", "to extend"},
      {R"("children": {"A/B": {}})", "no child \"A\""},
      {R"("children": {"A": {"repeat": 1000000}})", "too many"},
      {R"("tag": "A", "tag": "B")", "twice"},
      {R"("at": [1, )", "syntax error"},
  };
  int number = 0;
  for (const auto& [member, message] : cases) {
    const std::string name = fmt::format("Broken{}", ++number);
    AddTemplate(name, fmt::format("{{\n{}}}", member));
    assets.FindTemplate(name);
    // Contains lets further errors follow from the same mistake, as long as one has both the place
    // and the reason.
    EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr("templates/" + name + ".json:2: "), HasSubstr(message))));
  }
  // The template reaches itself through a child, so building it would never end; it has to be
  // refused instead.
  AddTemplate("Loop", R"({"children": {"Again": {"extends": "Loop"}}})");
  EXPECT_FALSE(assets.FindTemplate("Loop"));
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("contains itself")));
  EXPECT_FALSE(assets.FindTemplate("Missing"));
}

}  // namespace
}  // namespace engine
