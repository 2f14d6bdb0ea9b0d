/*
 * Remembers the state and the program it last sent to GL, and sends them again only when they
 * change. Set and HoldColor each replace one remembered value, and Apply then writes out the whole
 * state from both. Code that changes blending, depth, culling, the colour mask or the program by
 * direct GL calls would make these memories wrong. The destination is bound anew on each DrawInto,
 * so passing it CurrentDestination() undoes a framebuffer bound elsewhere.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"

namespace engine {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Apply(const DrawState& state, bool colorHeld) {
  using enum DrawState::Blend;
  Switch(GL_BLEND, state.blend != Opaque);
  glBlendEquation(state.blend == Max ? GL_MAX : GL_FUNC_ADD);
  // Colours arrive premultiplied: 0.5 at alpha 0.5 over 1 gives 0.5 + 1 * (1 - 0.5) = 1. GL_MAX
  // disregards these factors.
  state.blend == Multiply ? glBlendFunc(GL_DST_COLOR, GL_ZERO) : glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, state.depth != DrawState::Depth::Off);
  glDepthFunc(state.depth == DrawState::Depth::Behind ? GL_GREATER : GL_LEQUAL);
  glDepthMask(state.depth == DrawState::Depth::TestAndWrite);
  Switch(GL_CULL_FACE, state.cull != DrawState::Cull::None);
  glCullFace(state.cull == DrawState::Cull::Front ? GL_FRONT : GL_BACK);
  const bool color = state.writesColor && !colorHeld;
  glColorMask(color, color, color, color);
}

}  // namespace

Gpu::Gpu(Path shaderFolder) : shaderFolder(std::move(shaderFolder)) {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) throw std::runtime_error("There is no OpenGL ES context to draw with");
  software = Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(ToLower(name), "software");
  // The world is left-handed, so outward triangles wind clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL begins with depth writes on, the default DrawState has them off. Sending everything once
  // makes the comparison in Set hold from the first call.
  Apply(current, colorHeld);
}

Gpu::~Gpu() = default;

Shader& Gpu::Use(std::string_view name, std::string_view defines) {
  const std::string key = std::string(name).append(" ").append(defines);
  auto found = shaders.find(key);
  // The shader is built before it is stored, so one that throws leaves no entry and is tried again
  // next time. The key keeps the defines as given: "A B" and "B A" make two programs.
  if (found == shaders.end()) found = shaders.emplace(key, std::make_unique<Shader>(*this, shaderFolder, name, defines)).first;
  Shader& shader = *found->second;
  if (std::exchange(currentShader, &shader) != &shader) glUseProgram(shader.Id());
  return shader;
}

void Gpu::Set(const DrawState& state) {
  if (std::exchange(current, state) != state) Apply(state, colorHeld);
}

void Gpu::HoldColor(bool held) {
  if (std::exchange(colorHeld, held) != held) Apply(current, colorHeld);
}

void Gpu::DrawInto(const RenderTarget& target) { DrawInto({target.Id(), {{0, 0}, target.Size()}}); }

void Gpu::DrawInto(const Destination& where) {
  destination = where;
  glBindFramebuffer(GL_FRAMEBUFFER, where.framebuffer);
  glViewport(where.viewport.origin.x, where.viewport.origin.y, where.viewport.size.x, where.viewport.size.y);
}

void Gpu::Clear(Color color) {
  const DrawState before = current;
  // While colour is held its mask stays shut, and only the depth is cleared.
  Set(kSolid);  // Clearing obeys the write masks.
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Set(before);
}

void Gpu::DrawScreen() {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  counters.drawCalls++;
  counters.triangles++;
}

void Gpu::Finish() { glFinish(); }

}  // namespace engine
