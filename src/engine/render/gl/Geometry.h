#pragma once

#include <initializer_list>
#include <span>

#include "engine/render/gl/GlName.h"

namespace engine {

/// One input of a vertex shader. A vertex's attributes lie one after the other, and take the locations 0, 1, 2...
struct Attribute {
  /// Bytes are read as 0 to 1, signed bytes as -1 to 1.
  enum class Type { Float, Byte, SignedByte };

  int count = 4;
  Type type = Type::Float;
};

/// Indexed triangles on the GPU. It may be uploaded once, or again for every frame.
class Geometry {
 public:
  /// False until it is uploaded, and again after the context has gone.
  bool IsReady() const { return array.Id() != 0; }

  /// Takes any contiguous container of vertices.
  template <class Vertices>
  void Upload(Gpu& gpu, std::initializer_list<Attribute> layout, const Vertices& vertices, std::span<const uint32_t> indices) {
    UploadBytes(gpu, layout, std::as_bytes(std::span(vertices)), sizeof(vertices[0]), indices);
  }
  /// Every four vertices are the corners of a quad, in order round it; each quad takes six indices.
  template <class Vertices>
  void UploadQuads(Gpu& gpu, std::initializer_list<Attribute> layout, const Vertices& vertices) {
    Upload(gpu, layout, vertices, QuadIndices(std::size(vertices) / 4));
  }

  void Draw(Gpu& gpu) const { Draw(gpu, 0, indexCount); }
  void Draw(Gpu& gpu, size_t firstIndex, size_t count) const;

 private:
  static std::span<const uint32_t> QuadIndices(size_t quads);
  void UploadBytes(Gpu& gpu, std::initializer_list<Attribute> layout, std::span<const std::byte> vertices, size_t stride,
                   std::span<const uint32_t> indices);

  GlName array{GlName::Kind::VertexArray}, vertexBuffer{GlName::Kind::Buffer}, indexBuffer{GlName::Kind::Buffer};
  size_t indexCount = 0;
};

}  // namespace engine
