#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sight.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/models/Material.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderView;

/// How a model is shown. A Character is tipped away from the camera so that its face shows, and is never in the dark. A Prop is
/// sheared and lit like the scenery. Plain is lit like a character, and stands exactly as it is placed.
NAMED_ENUM(ModelStyle, Character, Prop, Plain);

/// Draws a model in one call. Its bones are objects below this one, under "Root", for clips to move and for things to hang on.
/// A model that hangs below another is tipped with it. Disabling the component hides it.
class ModelRenderer : public Component {
 public:
  static void Describe(Schema<ModelRenderer>& schema);

  const Model* GetModel() const { return model; }
  ModelStyle GetStyle() const { return style; }
  /// Shows another model, and adds the bones that it needs.
  void SetModel(const Model* newModel);
  void SetColors(ModelColors newColors);

  /// In the order of the model's bones. One that is empty follows its parent.
  const std::vector<Ref<GameObject>>& Bones() const { return bones; }
  void SetBones(std::vector<Ref<GameObject>> newBones) { bones = std::move(newBones); }
  GameObject* RootBone() const { return bones.empty() ? nullptr : bones[0].Get(); }
  void SetRootBone(GameObject* root);
  /// The object of the bone or point of that name, if the model has it.
  GameObject* FindBone(std::string_view name) const;

  /// Covers it with a colour that fades in that much game time; the colour's alpha is the strength at first.
  void Flash(Color color, float seconds);
  /// The white flash of a hit. A hit soon after the last flash began starts none, so that a figure under steady fire keeps its
  /// shape and shading between short flashes.
  void FlashWhite();
  static constexpr float kHitFlashSeconds = 0.12f, kHitFlashRest = 0.3f;

  /// This renderer's and those below it, wherever they are hidden.
  bool IsInSight() { return Wearer().keptInSight; }
  /// Whether it is cut away round the figure in sight, which it is unless it is that figure or another character.
  bool IsCutForSight();
  /// Where the figure stands, as the view draws it.
  Sight SightOf(const RenderView& view);
  /// The same for a camera whose right is that way, for those who place things beside the figure rather than draw it.
  Sight SightOf(Vec3 cameraRight);
  /// Whether it may stand in front of that figure.
  bool MayCover(const RenderView& view, const Sight& sight);
  /// As one flat shape in a premultiplied colour, without its outline.
  void DrawSilhouette(const RenderView& view, Vec4 fill, DrawState state);

  /// Without a material it has its own colours. Keep the old one to restore it.
  const Material* material = nullptr;
  ColorBlock block;
  /// The glow of a status effect, which is apart from the block.
  std::optional<Color> statusEmission;
  /// Below 1 it fades as a whole, with its shadow.
  float alpha = 1;
  /// Scenery is cut away round it while it stands in front, and it shows through everything else as a silhouette.
  bool keptInSight = false;
  /// Whether it is cut away round the figure in sight when it stands in front of it; unless given, all but characters are.
  std::optional<bool> cutForSight;

  void Expand(const Json& fields, Reader& reader) override;
  void Validate(const Json& fields, Reader& reader) override;

 private:
  friend class ModelSystem;

  void Created() override { SetModel(model); }
  void Enabled() override;
  void Disabled() override;
  void HierarchyChanged() override { wearer = nullptr; }

  /// Characters are tipped this far away from the camera. A pose may reach this many times the rest pose's radius.
  static constexpr float kTipDegrees = 20, kPoseReach = 1.5f;

  /// The outermost renderer at or above this one.
  const ModelRenderer& Wearer();
  Mat4 Leaning(const RenderView& view) const;
  float ShadowWidth();
  /// Makes the shader current with the skin posed; nothing when the model is out of the view.
  Shader* Pose(const RenderView& view, std::string_view defines);
  void Draw(const RenderView& view);

  const Model* model = nullptr;
  /// Replacements for the model's named colours.
  ModelColors colors;
  /// 0.8 for props, 1 for enemies, 1.4 for heroes and bosses.
  float detail = kEnemyDetail;
  ModelStyle style = ModelStyle::Character;
  /// The width of the blob on the ground, before scaling. Unless given, 1.6 for a character that is not worn, and else none.
  std::optional<float> shadow;

  std::vector<Ref<GameObject>> bones;
  const Mesh* mesh = nullptr;
  Ref<ModelRenderer> wearer;
  Color flashColor = kClear;
  float flashStart = 0, flashEnd = 0, hitFlashStart = -kInfinity;
  /// Whether the last pose turned it inside out, which culls its other faces.
  bool mirrored = false;
  ListSlot slot;
};

}  // namespace engine
