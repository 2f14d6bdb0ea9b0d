/*
 * Keeps vertices and indices in GPU buffers, with a vertex array that remembers how to read them.
 * An upload replaces the contents and describes the layout; `Draw` then needs to bind only the
 * array. Quads share one index list, which grows to the largest number asked for.
 */
#include "engine/render/gl/Geometry.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/gl/Gpu.h"

namespace engine {

std::span<const uint32_t> Geometry::QuadIndices(size_t quads) {
  static std::vector<uint32_t> indices;
  // Continues where the list ends: 12 indices are 2 quads, so the next begins at vertex 8. A quad
  // at 4 adds 4, 5, 6, 4, 6, 7.
  for (auto first = static_cast<uint32_t>(indices.size() / 6 * 4); indices.size() < quads * 6; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // A later call may grow the list and move its memory, so the span must be used up before then.
  return std::span(indices).first(quads * 6);
}

void Geometry::UploadBytes(Gpu& gpu, std::initializer_list<Attribute> layout, std::span<const std::byte> vertices, size_t stride,
                           std::span<const uint32_t> indices) {
  // Read before `array.Make` below. A first upload is taken as lasting, a repeated one as changing
  // often.
  const GLenum usage = IsReady() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  // The array must be bound first, because it records the index buffer and the attributes set
  // after it.
  glBindVertexArray(array.Make(gpu));
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Make(gpu));
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Make(gpu));
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  indexCount = indices.size();

  GLuint location = 0;
  size_t offset = 0;
  for (const auto [count, type] : layout) {
    const bool isFloat = type == Attribute::Type::Float;
    const GLenum glType = isFloat ? GL_FLOAT : type == Attribute::Type::Byte ? GL_UNSIGNED_BYTE : GL_BYTE;
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised. The pointer argument is an offset into the bound
    // vertex buffer: 3 floats followed by 4 bytes lie at 0 and 12.
    glVertexAttribPointer(location++, count, glType, !isFloat, static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
    offset += count * (isFloat ? sizeof(float) : 1);
  }
}

void Geometry::Draw(Gpu& gpu, size_t firstIndex, size_t count) const {
  if (count == 0 || !IsReady()) return;
  glBindVertexArray(array.Id());
  // The offset is in bytes, so a start at index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
  gpu.counters.drawCalls++;
  gpu.counters.triangles += static_cast<int>(count / 3);
}

}  // namespace engine
