/*
 * Shows a model on an object: it grows the bones as child objects, poses the mesh by their world
 * matrices and draws it. Pose does the shared work of fetching the mesh, testing it against the
 * view and sending the bone matrices, and it must succeed before the mesh is drawn. The outermost
 * renderer above, the wearer, decides how everything hanging below it leans and is lit. Mesh and
 * wearer are looked up when first needed and dropped when the model, colours or hierarchy change.
 */
#include "engine/render/models/ModelRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/RenderView.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/models/ModelSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float kPropShear = 0.4f, kUsualShadow = 1.6f;
/// At full strength a status colour would wash out the figure.
constexpr float kStatusStrength = 0.45f;

/// Finds the model's bones below an object, and makes those that are missing.
std::vector<Ref<GameObject>> GrowSkeleton(GameObject& object, const Model& model) {
  std::vector<Ref<GameObject>> made;
  for (const Model::Bone& bone : model.Bones()) {
    // Parents come earlier in the list, so the parent's object is already in made.
    GameObject& parent = bone.parent < 0 ? object : *made[bone.parent];
    GameObject* child = parent.FindChild(bone.name);
    if (!child) {
      child = &parent.AddChild(bone.name);
      // Pivots are in model space but a child is placed relative to its parent: a pivot at (0.5,
      // 1.5, 0) under one at (0, 1, 0) gives (0.5, 0.5, 0). A child that was already there keeps
      // its own position.
      child->SetLocalPosition(bone.parent < 0 ? bone.pivot : bone.pivot - model.Bones()[bone.parent].pivot);
    }
    made.emplace_back(child);
  }
  return made;
}

}  // namespace

REGISTER_CLASS(ModelRenderer);

void Material::Describe(Schema<Material>& schema) {
  schema.Field("saturation", &Material::saturation);
  schema.Field("tint", &Material::tint);
  schema.Field("emission", &Material::emission);
}

void ModelRenderer::Describe(Schema<ModelRenderer>& schema) {
  schema.Field("model", &ModelRenderer::model);
  schema.Field("colors", &ModelRenderer::colors);
  schema.Field("detail", &ModelRenderer::detail);
  schema.Field("style", &ModelRenderer::style);
  schema.Field("shadow", &ModelRenderer::shadow);
  schema.Field("material", &ModelRenderer::material);
  schema.Field("alpha", &ModelRenderer::alpha);
  schema.Field("keptInSight", &ModelRenderer::keptInSight);
  schema.Field("cutForSight", &ModelRenderer::cutForSight);
  schema.Operation("FlashWhite", &ModelRenderer::FlashWhite);
}

// The model's name is taken from the JSON itself. SetModel finds the objects made here by name, so
// the skeleton is not made twice.
void ModelRenderer::Expand(const Json& fields, Reader& reader) {
  const Json* name = fields.Find("model");
  if (!name || !name->IsString()) return;
  if (const Model* named = reader.AssetsFor(fields).Find<Model>(name->AsString())) GrowSkeleton(Object(), *named);
}

// An override has to name one of the model's colours, or it would silently change nothing.
void ModelRenderer::Validate(const Json& fields, Reader&) {
  for (const auto& [name, color] : colors) {
    if (model && !model->HasColor(name)) fields.At("colors").Fail(fmt::format("the model has no colour \"{}\"", name));
  }
}

// Clears what is left of an old flash and lets the next hit flash at once.
void ModelRenderer::Enabled() {
  flashEnd = 0;
  hitFlashStart = -kInfinity;
  GetScene().Get<ModelSystem>().renderers.Add(*this, slot);
}

void ModelRenderer::Disabled() { GetScene().Get<ModelSystem>().renderers.Remove(slot); }

// The new mesh is fetched at the next use. Bone objects of the former model stay in the scene;
// only the list of them is rebuilt, so a root set by SetRootBone has to be set again.
void ModelRenderer::SetModel(const Model* newModel) {
  model = newModel;
  mesh = nullptr;
  bones.clear();
  if (model) bones = GrowSkeleton(Object(), *model);
}

void ModelRenderer::SetColors(ModelColors newColors) {
  colors = std::move(newColors);
  mesh = nullptr;
}

// This can leave the list shorter than the skeleton, which is why FindBone and Pose check its
// size.
void ModelRenderer::SetRootBone(GameObject* root) {
  if (bones.empty()) bones.emplace_back();
  bones[0] = root;
}

GameObject* ModelRenderer::FindBone(std::string_view name) const {
  const std::optional<int> index = model ? model->FindBone(name) : std::nullopt;
  return index && *index < std::ssize(bones) ? bones[*index].Get() : nullptr;
}

void ModelRenderer::Flash(Color color, float seconds) {
  flashColor = color;
  flashStart = Now();
  flashEnd = flashStart + seconds;
}

// The rest counts from the start of the last hit flash: one at 1.0 s ends at 1.12 s, and the next
// can start at 1.3 s. Calls to Flash do not delay it.
void ModelRenderer::FlashWhite() {
  if (Now() < hitFlashStart + kHitFlashRest) return;
  hitFlashStart = Now();
  Flash(kWhite.WithAlpha(0.8f), kHitFlashSeconds);
}

// The climb does not stop at the first renderer found, so the last one assigned is the outermost.
// The result is kept until the hierarchy changes.
const ModelRenderer& ModelRenderer::Wearer() {
  if (!wearer) {
    for (GameObject* above = &Object(); above; above = above->Parent()) {
      if (auto* renderer = above->GetComponent<ModelRenderer>()) wearer = renderer;
    }
  }
  return wearer ? *wearer : *this;
}

// The lean is applied about the object's position, which itself stays put. For a prop, column 1
// carries y into z, so a point 2 units up shifts by 0.8 along z.
Mat4 ModelRenderer::Leaning(const RenderView& view) const {
  Mat4 lean(1);
  if (style == ModelStyle::Character) lean = glm::mat4_cast(AngleAxis(kTipDegrees, view.right));
  if (style == ModelStyle::Prop) lean[1].z = kPropShear;
  return glm::translate(glm::translate(Mat4(1), Position()) * lean, -Position());
}

// A width given in the data wins even for props and worn models. The absolute value keeps a
// mirrored root from giving a negative width.
float ModelRenderer::ShadowWidth() {
  const bool usual = model && style == ModelStyle::Character && &Wearer() == this;
  return shadow.value_or(usual ? kUsualShadow : 0) * std::abs((RootBone() ? *RootBone() : Object()).WorldScale().x);
}

// Returns null both without a model and out of view, so callers must test the result before they
// touch the mesh or the shader.
Shader* ModelRenderer::Pose(const RenderView& view, std::string_view defines) {
  if (!model) return nullptr;
  if (!mesh) mesh = &model->GetMesh(detail, colors);
  const Mat4 leaning = Wearer().Leaning(view);
  const Mat4 root = leaning * (RootBone() ? *RootBone() : Object()).WorldMatrix();
  // The mesh's bounds are those of the rest pose, so they are widened for limbs that swing out: a
  // diagonal of 2 gives 2 * 1.5 / 2 + 1 = 2.5.
  if (!view.frustum.Touches(
          Bounds::Around(mesh->bounds.Center(), Vec3(Length(mesh->bounds.Size()) * kPoseReach / 2 + 1)).Transformed(root)))
    return nullptr;

  const std::vector<Model::Bone>& skeleton = model->Bones();
  std::array<glm::mat3x4, Model::kMostBones> skin;
  // Transposing and keeping three columns drops the matrix's last row, which is always 0, 0, 0, 1
  // here. The root needs no pivot taken off, as its pivot is the origin.
  skin[0] = glm::transpose(root);
  for (size_t i = 1; i < skeleton.size(); i++) {
    const GameObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
    // Vertices are in model space, so the rest pivot is taken off before the bone's matrix places
    // them. A bone without an object reuses its parent's entry, which is already filled.
    skin[i] = bone ? glm::mat3x4(glm::transpose(glm::translate(leaning * bone->WorldMatrix(), -skeleton[i].pivot)))
                   : skin[skeleton[i].parent];
  }
  Shader& shader = view.Use("model", defines);
  shader.Set("uBone", std::span<const glm::mat3x4>(skin).first(skeleton.size()));
  // A negative determinant means an odd number of mirrored axes, which reverses the winding of the
  // triangles.
  mirrored = glm::determinant(glm::mat3(root)) < 0;
  return &shader;
}

void ModelRenderer::Draw(const RenderView& view) {
  // Scenery is cut away round the figure in sight; characters are not, and it shows through them instead.
  Shader* shader = Pose(view, IsCutForSight() ? "SKINNED SIGHT" : "SKINNED");
  if (!shader) return;
  const Material look = material ? *material : Material{};
  const bool isProp = Wearer().style == ModelStyle::Prop;
  // Runs from 1 at the start down to 0: a quarter of the way through it is 0.75, and an alpha of
  // 0.8 then covers at 0.6.
  const float flash = Now() < flashEnd ? InverseLerp(flashEnd, flashStart, Now()) : 0;
  shader->Set("uTint", Vec4((look.tint * block.tint).Rgb(), look.saturation));
  shader->Set("uEmission", (look.emission + block.emission + statusEmission.value_or(kBlack) * kStatusStrength).Rgb());
  shader->Set("uFlash", flashColor.WithAlpha(flashColor.a * flash).Rgba());
  shader->Set("uLeastLight", isProp ? 0.f : 0.85f);
  shader->Set("uRimStrength", isProp ? 0.15f : 1.f);
  shader->Set("uAlpha", Clamp01(alpha));

  DrawState state = kSolid;
  if (mirrored) state.cull = DrawState::Cull::Front;
  if (alpha < 1) {
    // Depth goes first, so that only the nearest surface is blended and the insides stay hidden.
    view.gpu.Set({state.blend, state.depth, state.cull, false});
    mesh->Draw(view.gpu);
    state.blend = DrawState::Blend::Premultiplied;
  }
  view.gpu.Set(state);
  mesh->Draw(view.gpu);
}

}  // namespace engine
