#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Gpu;

/// Owns one GL object. It reads empty until it is made, and again once its context is gone. A copy starts empty.
class GlName {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit GlName(Kind kind) : kind(kind) {}
  GlName(const GlName& other) : kind(other.kind) {}
  GlName(GlName&& other) noexcept : kind(other.kind), id(other.id), owner(std::move(other.owner)) {}
  GlName& operator=(GlName other) noexcept;
  ~GlName();

  /// The object's number, made on first use.
  unsigned Make(Gpu& gpu);
  /// 0 while there is no object.
  unsigned Id() const { return owner ? id : 0; }

 private:
  Kind kind;
  unsigned id = 0;
  Ref<Gpu> owner;
};

}  // namespace engine
