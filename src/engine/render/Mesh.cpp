/*
 * Keeps vertices and indices in memory, where Append can join meshes, and sends a packed copy to
 * the GPU at the first Draw.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// The order and types of these fields must match the attribute list in Draw.
struct PackedVertex {
  Vec4 positionAndBone;
  glm::i8vec4 normalAndShine;
  glm::u8vec4 colorAndGlow;
};

/// The shader knows an outline by its negative shine.
PackedVertex Pack(const MeshVertex& vertex) {
  // The added 0.5 rounds the colours, as conversion to a byte cuts the fraction off: 0.5 becomes
  // 128, not 127.
  return {Vec4(vertex.position, vertex.bone), Vec4(vertex.normal, vertex.ink ? -1 : vertex.shine) * 127.f,
          glm::clamp(Vec4(vertex.color, vertex.glow), 0.f, 1.f) * 255.f + 0.5f};
}

}  // namespace

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  const glm::mat3 linear(matrix), normalMatrix = glm::transpose(glm::inverse(linear));
  for (MeshVertex vertex : other.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = Normalized(normalMatrix * vertex.normal);
    vertices.push_back(vertex);
    bounds.Add(vertex.position);
  }
  // A mirroring matrix turns triangles inside out, so their last two corners swap: 0, 1, 2 is
  // added as 0, 2, 1.
  const size_t flip = glm::determinant(linear) < 0;
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    for (size_t corner : {i, i + 1 + flip, i + 2 - flip}) indices.push_back(first + other.indices[corner]);
  }
}

void Mesh::RecalculateBounds() {
  bounds = {};
  for (const MeshVertex& vertex : vertices) bounds.Add(vertex.position);
}

void Mesh::Draw(Gpu& gpu, size_t firstIndex, size_t count) const {
  if (!geometry.IsReady()) {
    std::vector<PackedVertex> packed(vertices.size());
    std::ranges::transform(vertices, packed.begin(), Pack);
    geometry.Upload(gpu, {{4}, {4, Attribute::Type::SignedByte}, {4, Attribute::Type::Byte}}, packed, indices);
  }
  if (count > 0) geometry.Draw(gpu, firstIndex, count);
}

}  // namespace engine
