/*
 * Makes a GL object when its number is first asked for and deletes it along with its holder,
 * provided the context that made it still lives.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace engine {

// Swapping hands the old object to the parameter, whose destructor deletes it. Assigning from a
// named object leaves this one empty, since the copy was.
GlName& GlName::operator=(GlName other) noexcept {
  std::swap(kind, other.kind);
  std::swap(id, other.id);
  std::swap(owner, other.owner);
  return *this;
}

GlName::~GlName() {
  // Without an owner there is either no object or no context left to delete it in.
  if (!owner) return;
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
  }
}

unsigned GlName::Make(Gpu& gpu) {
  if (owner) return id;
  owner = &gpu;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
  }
  return id;
}

}  // namespace engine
