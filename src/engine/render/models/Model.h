#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/models/ModelShape.h"

namespace engine {

class Assets;

/// Replacements for a model's named colours. A name that it lacks is passed over.
using ModelColors = std::map<std::string, Color>;

constexpr float kPropDetail = 0.8f, kEnemyDetail = 1, kHeroDetail = 1.4f, kPortraitDetail = 2.4f;

/// A figure or prop made of primitives, with its skeleton. docs/content/models.md has the format.
class Model {
 public:
  static constexpr const char* kAssetFolder = "models";
  /// As many as the shader takes, points included.
  static constexpr size_t kMostBones = 24;

  struct Bone {
    std::string name;
    /// An earlier bone; -1 for the first, which is "Root".
    int parent = -1;
    /// In model space.
    Vec3 pivot{0};
  };

  static std::unique_ptr<Model> Load(Assets& assets, std::string_view name);

  /// In the rest pose. It is built at first use, and kept for as long as the model.
  const Mesh& GetMesh(float detail, const ModelColors& overrides = {}) const;
  const std::vector<Bone>& Bones() const { return bones; }
  std::optional<int> FindBone(std::string_view boneName) const;
  bool HasColor(const std::string& colorName) const { return colors.contains(colorName); }

 private:
  struct Variant {
    float detail;
    ModelColors overrides;
    Mesh mesh;
  };

  void Read(Assets& assets, const Json& json, int depth);
  void ReadBones(const Json& json);
  void SetBone(const Bone& bone, const Json& place);
  void ReadShapes(const Json& json);
  int BoneNamed(const Json& name) const;
  int MirrorOf(int bone) const;
  std::optional<Color> FindColor(const std::string& text, const ModelColors& overrides = {}) const;

  ModelColors colors;
  std::vector<Bone> bones{{"Root"}};
  std::vector<ModelShape> shapes;
  mutable std::vector<std::unique_ptr<Variant>> variants;
};

}  // namespace engine
