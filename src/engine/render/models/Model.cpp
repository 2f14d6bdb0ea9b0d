/*
 * Builds models from JSON files and turns their shapes into meshes. Load starts a recursive Read,
 * which takes in the model named by "extends" first and then lays the file's own fields over it.
 * Colours, bones and shapes are read in that order, because shapes look up both colours and bones.
 * GetMesh later resolves the colours again, this time with overrides, and keeps one mesh for each
 * pair of detail and overrides.
 */
#include "engine/render/models/Model.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/models/ShapeMesher.h"

namespace engine {
namespace {

// The loaded model has depth 0, so a chain of up to 16 bases is accepted and the sixteenth may not
// extend another.
constexpr int kLongestLineage = 16;
const Vec3 kBottomShade{0.8f, 0.78f, 0.86f};

// "HandR" gives "HandL"; a name without the final R comes back unchanged.
std::string LeftName(std::string name) {
  if (name.ends_with('R')) name.back() = 'L';
  return name;
}

}  // namespace

std::unique_ptr<Model> Model::Load(Assets& assets, std::string_view name) {
  const ContentFile* file = assets.files.Find(kAssetFolder, name, ".json");
  if (!file) return nullptr;
  auto model = std::make_unique<Model>();
  model->Read(assets, file->ReadJson(), 0);
  return model;
}

void Model::Read(Assets& assets, const Json& json, int depth) {
  constexpr std::array<std::string_view, 5> kFields{"extends", "colors", "bones", "points", "shapes"};
  for (const auto& [name, value] : json.Members()) {
    if (std::ranges::count(kFields, name) == 0) value.Fail(fmt::format("a model has no field \"{}\"", name));
  }
  // The base fills this same object first. The file's own colours and bones then replace those of
  // the same name, while its shapes are added after the base's.
  if (const Json* base = json.Find("extends")) {
    const ContentFile* file = assets.files.Find(kAssetFolder, base->AsString(), ".json");
    if (!file) base->Fail(fmt::format("there is no model \"{}\"", base->AsString()));
    if (depth == kLongestLineage) base->Fail("these models extend each other in a circle");
    Read(assets, file->ReadJson(), depth + 1);
  }
  if (const Json* named = json.Find("colors")) {
    for (const auto& [name, value] : named->Members()) {
      const std::optional<Color> color = Color::Parse(value.AsString());
      if (!color) value.Fail("expected a colour like \"#rrggbb\"");
      colors[name] = *color;
    }
  }
  // Both groups share one list, one set of names and the limit of kMostBones. Bones go first, so
  // that a point can hang on any of them.
  for (const char* group : {"bones", "points"}) {
    if (const Json* named = json.Find(group)) ReadBones(*named);
  }
  if (const Json* list = json.Find("shapes")) ReadShapes(*list);
}

void Model::ReadBones(const Json& json) {
  for (const auto& [name, value] : json.Members()) {
    const Json::Array& items = value.Items();
    if (items.size() != 4) value.Fail("expected [parent, x, y, z]");
    const Bone bone{name, BoneNamed(items[0]), {items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()}};
    SetBone(bone, value);
    // A right bone brings its left twin along: "HandR" under "ArmR" at (0.5, 1, 0) also sets
    // "HandL" under "ArmL" at (-0.5, 1, 0). If there is no "ArmL", both hang on "ArmR".
    if (name.ends_with('R')) SetBone({LeftName(name), MirrorOf(bone.parent), bone.pivot * Vec3(-1, 1, 1)}, value);
  }
}

void Model::SetBone(const Bone& bone, const Json& place) {
  // A known bone is replaced where it stands, since children and shapes refer to it by index. Its
  // parent must still come earlier, because skeletons are built and posed in one pass over the
  // list. "Root" at index 0 can therefore not be replaced.
  if (const std::optional<int> index = FindBone(bone.name)) {
    if (bone.parent >= *index) place.Fail(fmt::format("the parent of \"{}\" must be declared before it", bone.name));
    bones[*index] = bone;
  } else {
    if (bones.size() == kMostBones) place.Fail(fmt::format("a model has at most {} bones and points", kMostBones));
    bones.push_back(bone);
  }
}

void Model::ReadShapes(const Json& json) {
  // A line without "bone" stays on the bone of the line before; the first lines of each file go on
  // "Root".
  int bone = 0;
  for (const Json& line : json.Items()) {
    ModelShape& shape = shapes.emplace_back(ModelShape::Read(line));
    if (const Json* name = line.Find("bone")) bone = BoneNamed(*name);
    shape.bone = bone;
    shape.mirroredBone = MirrorOf(bone);
    // GetMesh uses the result of FindColor unchecked, so every colour has to resolve here.
    // Overrides cannot undo that, as they are only searched in addition.
    for (const std::string& color : {shape.color, shape.endColor.empty() ? shape.color : shape.endColor}) {
      if (!FindColor(color)) line.Fail(fmt::format("there is no colour \"{}\"", color));
    }
  }
}

std::optional<int> Model::FindBone(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &Bone::name);
  return found == bones.end() ? std::nullopt : std::optional(static_cast<int>(found - bones.begin()));
}

int Model::BoneNamed(const Json& name) const {
  const std::optional<int> bone = FindBone(name.AsString());
  if (!bone) name.Fail(fmt::format("there is no bone \"{}\"", name.AsString()));
  return *bone;
}

int Model::MirrorOf(int bone) const { return FindBone(LeftName(bones[bone].name)).value_or(bone); }

// Overrides win over the model's own names, and text that is neither is tried as a literal colour.
std::optional<Color> Model::FindColor(const std::string& text, const ModelColors& overrides) const {
  for (const ModelColors* source : {&overrides, &colors}) {
    if (const auto found = source->find(text); found != source->end()) return found->second;
  }
  return Color::Parse(text);
}

// The detail is compared as given, before it is clamped. Each variant has its own allocation, so a
// returned mesh stays where it is when the list grows.
const Mesh& Model::GetMesh(float detail, const ModelColors& overrides) const {
  for (const auto& variant : variants) {
    if (variant->detail == detail && variant->overrides == overrides) return variant->mesh;
  }
  ShapeMesher mesher(std::clamp(detail, 0.25f, 6.f));
  for (const ModelShape& shape : shapes) {
    const Vec3 color = FindColor(shape.color, overrides)->Rgb();
    if (shape.endColor.empty()) {
      mesher.Add(shape, shape.kind == ModelShape::Kind::Tube ? color : color * kBottomShade, color);
    } else {
      mesher.Add(shape, color, FindColor(shape.endColor, overrides)->Rgb());
    }
  }
  return variants.emplace_back(new Variant{detail, overrides, mesher.Finish()})->mesh;
}

}  // namespace engine
