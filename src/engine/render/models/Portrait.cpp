/*
 * Turns a JSON definition of a posed model into a still picture. Read fills a Portrait and rejects
 * names that its model lacks. Paint assembles the posed mesh, turns it toward the viewer and
 * rasterizes it into a Bitmap. ToSprite wraps Paint in a callback, so nothing is painted until
 * that callback is given a size.
 */
#include "engine/render/models/Portrait.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/models/MeshRasterizer.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int kSupersampling = 2;
/// The share of the picture that a whole model fills.
constexpr float kFill = 0.96f;

/// The posed model with what it wears, in model space.
Mesh Assemble(const Portrait& portrait) {
  const std::vector<Model::Bone>& bones = portrait.model->Bones();
  std::vector<Mat4> skin;
  for (const Model::Bone& bone : bones) {
    const auto turn = portrait.pose.find(bone.name);
    const Mat4 turned = Compose(bone.pivot, turn == portrait.pose.end() ? kNoRotation : Euler(turn->second), Vec3(1));
    // Turns the bone about its pivot, then follows its parent. A parent must stand before its
    // children in the list, as skin[bone.parent] has to exist already.
    skin.push_back((bone.parent < 0 ? Mat4(1) : skin[bone.parent]) * glm::translate(turned, -bone.pivot));
  }
  Mesh mesh = portrait.model->GetMesh(kPortraitDetail, portrait.colors);
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.position = skin[vertex.bone] * Vec4(vertex.position, 1);
    vertex.normal = skin[vertex.bone] * Vec4(vertex.normal, 0);
  }
  for (const auto& [name, worn] : portrait.wear) {
    const std::optional<int> bone = portrait.model->FindBone(name);
    // The worn model's origin lands on the bone's pivot and follows the pose.
    if (bone && worn) mesh.Append(worn->GetMesh(kPortraitDetail), glm::translate(skin[*bone], bones[*bone].pivot));
  }
  return mesh;
}

void CutToDisc(Bitmap& picture) {
  for (int y = 0; y < picture.size.y; y++) {
    for (int x = 0; x < picture.size.x; x++) {
      // Measures from texel centres in shares of the picture, so an oblong picture gets an
      // ellipse. In a 4 by 4 picture the corner texel lies 0.53 from the middle and is cleared.
      if (Length((Vec2(x, y) + 0.5f) / Vec2(picture.size) - 0.5f) > 0.5f) picture.At(x, y) = {};
    }
  }
}

}  // namespace

void Portrait::Describe(Schema<Portrait>& schema) {
  schema.Field("model", &Portrait::model);
  schema.Field("colors", &Portrait::colors);
  schema.Field("wear", &Portrait::wear);
  schema.Field("pose", &Portrait::pose);
  schema.Field("yaw", &Portrait::yaw);
  schema.Field("pitch", &Portrait::pitch);
  schema.Field("roll", &Portrait::roll);
  schema.Field("focus", &Portrait::focus);
  schema.Field("span", &Portrait::span);
  schema.Field("round", &Portrait::round);
  schema.Field("size", &Portrait::size);
}

Portrait Portrait::Read(const Json& json, Assets& assets) {
  Portrait portrait;
  Reader reader{.assets = &assets};
  ClassOf<Portrait>().Read(&portrait, json, reader);
  if (!reader.problems.empty()) throw DataError(reader.problems.front());
  // Must come before the loop below, which uses the model without a test.
  if (!portrait.model) json.Fail("a portrait needs a model");
  for (const char* field : {"wear", "pose", "colors"}) {
    const Json* named = json.Find(field);
    if (!named) continue;
    for (const auto& [name, value] : named->Members()) {
      const bool known = field == std::string_view("colors") ? portrait.model->HasColor(name) : !!portrait.model->FindBone(name);
      if (!known) value.Fail(fmt::format("the model has no \"{}\"", name));
    }
  }
  return portrait;
}

Bitmap Portrait::Paint(Int2 texels) const {
  // Read from the right: yaw acts first, then pitch, then roll.
  const Mat4 toView = glm::mat4_cast(AngleAxis(roll, kForward) * AngleAxis(-pitch, kRight) * Yaw(180 + yaw));
  Mesh seen;
  seen.Append(Assemble(*this), toView);
  if (seen.bounds.IsEmpty()) return Bitmap(texels);

  const Vec2 pixels = texels * kSupersampling, fit = pixels / Vec2(seen.bounds.Size()) * kFill;
  const Vec2 middle = span > 0 ? Vec2(toView * Vec4(focus, 1)) : Vec2(seen.bounds.Center());
  // The last argument is pixels per model unit. For 512 by 512 pixels, bounds of 2 by 4 units give
  // a fit of 245.8 and 122.9, and the smaller one keeps both sides inside; a span of 2 gives 256.
  Bitmap picture = RasterizeMesh(seen, pixels, middle, span > 0 ? pixels.y / span : std::min(fit.x, fit.y));
  if (round) CutToDisc(picture);
  return picture.Resized(texels);
}

Sprite Portrait::ToSprite(std::string name) const {
  // The callback holds its own copy of the portrait and may outlive this one, but the models
  // behind its pointers must live as long as the sprite.
  return {std::move(name), size, [portrait = *this](Int2 texels) { return portrait.Paint(texels); }};
}

}  // namespace engine
