/*
 * Gathers the placed copies of a model's shapes in two meshes, one for skins and one for outlines.
 * Add builds a shape's surface once and hands a copy of it to AddCopy for each place in its ring
 * and each mirror image. AddCopy places it and adds skin, leaves and ink as the shape asks. Finish
 * joins the two meshes and moves the result out, so it is the last call on a mesher.
 */
#include "engine/render/models/ShapeMesher.h"

#include "engine/render/models/Primitives.h"

namespace engine {
namespace {

constexpr float kGoldenAngle = 2.399963f;
// Caps a count that grows with the inverse square of the leaf size.
constexpr int kMostLeaves = 2000;

/// Fine models are seen from near, where the full width would look clumsy.
float OutlineWidth(float detail) { return detail < 2 ? 0.045f : 0.028f; }

}  // namespace

MeshVertex ShapeMesher::Coat::At(Vec3 position, Vec3 normal, float blend) const {
  return {position, bone, normal, shape.shine, Lerp(startColor, endColor, blend), shape.glow};
}

void ShapeMesher::Add(const ModelShape& shape, Vec3 startColor, Vec3 endColor) {
  const Surface surface = BuildSurface(shape, detail);
  const Mat4 mirror = Compose(Vec3(0), kNoRotation, {-1, 1, 1});
  for (int i = 0; i < shape.ring; i++) {
    // The ring turns about the model's y axis after the shape is placed, so `at` sets its radius.
    // A ring of 4 stands at 0, 90, 180 and 270 degrees; a ring of 0 adds nothing.
    const Mat4 placement = glm::mat4_cast(Yaw(360.f * i / shape.ring)) * Compose(shape.at, Euler(shape.turn), shape.scale);
    AddCopy(surface, placement, {shape, startColor, endColor, shape.bone});
    // The mirror acts last, in model space, so the copy lands across the plane x = 0 and can hang
    // on another bone.
    if (shape.mirror) AddCopy(surface, mirror * placement, {shape, startColor, endColor, shape.mirroredBone});
  }
}

Mesh ShapeMesher::Finish() {
  // AddSkin fills the vertices directly, so the bounds are worked out here.
  skin.RecalculateBounds();
  skin.Append(outlines);
  return std::move(skin);
}

// Takes the surface by value, as placing it must not change the one that Add uses for the next
// copy.
void ShapeMesher::AddCopy(Surface surface, const Mat4& placement, const Coat& coat) {
  surface.Transform(placement);
  if (coat.shape.kind == ModelShape::Kind::Bush) {
    // The leaves take the placement itself because they are built round the origin, while the
    // surface has already been moved. The ball beneath gets darker colours and gives the bush its
    // outline.
    AddLeaves(placement, coat);
    AddSkin(surface, {coat.shape, coat.startColor * 0.6f, coat.startColor, coat.bone});
  } else {
    AddSkin(surface, coat);
  }
  if (coat.shape.ink) AddOutline(surface, coat);
}

void ShapeMesher::AddSkin(const Surface& surface, const Coat& coat) {
  const std::vector<Vec3> normals = surface.ShadingNormals();
  // A point has one vertex for each normal that its triangles give it.
  std::vector<std::vector<uint32_t>> verticesOf(surface.points.size());
  for (const Surface::Triangle& triangle : surface.triangles) {
    // Cross is as long as twice the area, so small triangles give tiny vectors. Scaling them up
    // first helps them survive normalizing.
    const Vec3 face = Normalized(surface.Cross(triangle) * 1e4f);
    for (const int point : triangle.corners) {
      const Vec3 normal = triangle.flat ? face : normals[point];
      std::vector<uint32_t>& made = verticesOf[point];
      // Normals within about 2.6 degrees share a vertex. A smooth point thus needs one, while the
      // corner of a sharp box gets three, one for each face.
      auto match = std::ranges::find_if(made, [&](uint32_t index) { return dot(skin.vertices[index].normal, normal) > 0.999f; });
      if (match == made.end()) {
        match = made.insert(match, static_cast<uint32_t>(skin.vertices.size()));
        skin.vertices.push_back(coat.At(surface.points[point], normal, surface.blends[point]));
      }
      skin.indices.push_back(*match);
    }
  }
}

void ShapeMesher::AddOutline(const Surface& surface, const Coat& coat) {
  const auto first = static_cast<uint32_t>(outlines.vertices.size());
  const std::vector<Vec3> normals = surface.OutlineNormals();
  for (size_t i = 0; i < normals.size(); i++) {
    // One vertex for each welded point keeps the hull whole where the skin splits its vertices.
    // The surface is already placed, so the line's width does not grow with the shape's scale.
    MeshVertex vertex = coat.At(surface.points[i] + normals[i] * OutlineWidth(detail), -normals[i], surface.blends[i]);
    vertex.color = vertex.color * 0.13f + Vec3(0.03f, 0.02f, 0.06f);
    vertex.glow = 1;
    vertex.ink = true;
    outlines.vertices.push_back(vertex);
  }
  for (const Surface::Triangle& triangle : surface.triangles) {
    // Winding the hull backwards shows only its far side when back faces are culled, which leaves
    // a rim round the skin.
    for (const int corner : {0, 2, 1}) outlines.indices.push_back(first + triangle.corners[corner]);
  }
}

void ShapeMesher::AddLeaves(const Mat4& placement, const Coat& coat) {
  const Vec3 radii = coat.shape.size * 0.5f;
  const float leaf = coat.shape.leaf;
  // Grows with the bush's footprint measured in leaves. Radii of 1 with a leaf of 0.2 give 550
  // leaves; a leaf of 0.1 would give 2200 and is capped.
  const int count = std::min(kMostLeaves, RoundToInt(22.f * radii.x * radii.z / (leaf * leaf)));
  Mesh leaves;
  for (int i = 0; i < count; i++) {
    // A sunflower spiral spreads them evenly from the crown to a little below the waist.
    const float y = 1 - 1.4f * (i + 0.5f) / count, reach = std::sqrt(1 - y * y), turn = i * kGoldenAngle;
    const Vec3 outward(std::sin(turn), 0, std::cos(turn)), onBall = outward * reach + kUp * y;
    // Dividing by the radii gives the true normal of an ellipsoid; multiplying would give the
    // place on it.
    const Vec3 normal = Normalized(onBall / radii);
    // The leaf points outward near the crown and downward at the waist, swung by up to 25 degrees
    // either way. Each leaf uses three seeds of its own, i * 3 to i * 3 + 2.
    const Vec3 droop = AngleAxis(25 * Jitter(i * 3), normal) * Normalized(cross(normal, cross(outward, kUp)));
    const Vec3 along = Normalized(droop + normal * 0.5f) * (leaf * (1.15f + 0.2f * Jitter(i * 3 + 1)));
    const Vec3 side = cross(normal, droop) * (leaf * 0.4f), root = onBall * radii * 0.92f - along * 0.3f;
    const Vec3 waist = root + along * 0.45f + normal * (leaf * 0.06f);
    // Leaves are lighter toward the crown, and each one runs from a darker root to a lighter tip.
    const float tone = 0.42f + 0.4f * y + 0.16f * Jitter(i * 3 + 2);
    const auto first = static_cast<uint32_t>(leaves.vertices.size());
    leaves.vertices.insert(leaves.vertices.end(),
                           {coat.At(root, normal, tone - 0.35f), coat.At(waist - side, normal, tone),
                            coat.At(root + along, normal, tone + 0.25f), coat.At(waist + side, normal, tone)});
    leaves.indices.insert(leaves.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  skin.Append(leaves, placement);
}

}  // namespace engine
