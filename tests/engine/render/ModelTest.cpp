/*
 * Loads models from JSON written in the tests and checks their meshes, their error messages and
 * the bones they give to a spawned object. Load puts the text into the asset files under a name
 * and asks for the model by that name, getting null if it is broken.
 */
#include "engine/assets/Assets.h"
#include "engine/render/models/ModelRenderer.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

class Models : public SceneFixture {
 protected:
  const Model* Load(const std::string& name, std::string json) {
    assets.files.AddFile("models/" + name + ".json", std::move(json));
    return assets.Find<Model>(name);
  }
};

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a closed
// mesh facing outward this is its volume wherever it stands; triangles facing inward count as
// negative.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(Models, ShapesAndTheirMirrorsAreClosedAndFaceOutward) {
  // The volumes are worked out by hand: the ball of diameter 2 has 4.19, and the L-shaped plate
  // has an area of 300 and a depth of 0.1, which makes 30.
  const std::pair<std::string, float> cases[] = {
      {R"("ball": 2)", 4.19f},
      {R"("box": [1, 2, 3], "round": 0)", 6},
      {R"("cylinder": 2)", 6.28f},
      {R"("cone": [2, 3, 2])", 3.14f},
      {R"("torus": [2, 1])", 4.93f},
      {R"("tube": [[0, 0, 0, 0.5], [0, 0, 20, 0.5]])", 16},
      {R"("lathe": [[1, 0], [1, 1], [0, 4]])", 6.28f},
      {R"("plate": [[0, 0], [0, 20], [10, 20], [10, 10], [20, 10], [20, 0]], "depth": 0.1)", 30},
  };
  int number = 0;
  for (const auto& [shape, volume] : cases) {
    const Model* model = Load(fmt::format("Shape{}", number++),
                              fmt::format(R"({{"shapes": [{{{}, "at": [3, 1, 2], "mirror": true, "ink": false}}]}})", shape));
    ASSERT_TRUE(model) << shape;
    // The mirrored twin doubles the volume. Were it inside out, the two would cancel out to about
    // 0.
    EXPECT_NEAR(VolumeOf(model->GetMesh(4)), 2 * volume, 0.08f * volume) << shape;
  }
}

TEST_F(Models, BrokenOnesNameFileAndLine) {
  int number = 0;
  // The position in this list gives each model its name. The last one is number 8 and so extends
  // itself; a body added before it would change that.
  for (const char* body : {R"("shapes": [{"ball": 1, "color": "none"}])", R"("shapes": [{"ball": 1, "bone": "Tail"}])",
                           R"("shapes": [{"ball": 1, "box": 1}])", R"("shapes": [{"tube": [[0, 0, 0, 1]]}])",
                           R"("shapes": [{"ball": 1, "ring": 1e9}])", R"("shapes": [{"ball": 1, "colour": "#ffffff"}])",
                           R"("bones": {"Root": ["Root", 0, 0, 0]})", R"("extends": "Nothing")", R"("extends": "Broken8")"}) {
    const std::string name = fmt::format("Broken{}", number++);
    EXPECT_EQ(Load(name, fmt::format("{{\n{}}}", body)), nullptr) << body;
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("models/" + name + ".json:2"))) << body;
  }
}

TEST_F(Models, ATemplateHangsThingsOnMirroredBones) {
  // The template names HandL directly under the hero, but its children must end up on the model's
  // bone of that name, deep in the skeleton.
  GameObject& hero = Spawn(R"({"ModelRenderer": {"model": "Gunslinger"}, "children": {"HandL": {"children": {"Gun": {}}}}})");
  GameObject* gun = hero.FindChild("Root/Body/ArmL/HandL/Gun");
  ASSERT_TRUE(gun);
  EXPECT_LT(Distance(gun->Position(), {-0.56f, 0.58f, 0.06f}), 1e-4f);
  GameObject& copy = scene.Instantiate(hero);
  EXPECT_EQ(copy.GetComponent<ModelRenderer>()->FindBone("ArmL"), copy.FindChild("Root/Body/ArmL"));
  // A copy must take over the bones it was copied with and not grow a second Root.
  EXPECT_EQ(copy.ChildCount(), 1);
}

}  // namespace
}  // namespace engine
