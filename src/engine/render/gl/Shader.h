#pragma once

#include <span>

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/render/gl/GlName.h"

namespace engine {

class Texture;

/// A linked program, got from Gpu::Use. Set its uniforms while it is the current one; a name that it lacks is ignored.
class Shader {
 public:
  Shader(Gpu& gpu, const Path& folder, std::string_view name, std::string_view defines);

  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, Vec2 value);
  void Set(std::string_view uniform, Vec3 value) { Set(uniform, std::span<const Vec3>(&value, 1)); }
  void Set(std::string_view uniform, Vec4 value) { Set(uniform, std::span<const Vec4>(&value, 1)); }
  void Set(std::string_view uniform, const Mat4& value);
  void Set(std::string_view uniform, std::span<const Vec3> values);
  void Set(std::string_view uniform, std::span<const Vec4> values);
  void Set(std::string_view uniform, std::span<const glm::mat3x4> values);
  /// Binds a texture to a unit and points the sampler at it.
  void Set(std::string_view sampler, const Texture& texture, int unit = 0);

  unsigned Id() const { return program.Id(); }

  /// The view whose camera and light uniforms it holds, so that they are sent once.
  uint64_t viewSerial = 0;

 private:
  int Location(std::string_view uniform);

  GlName program{GlName::Kind::Program};
  StringMap<int> locations;
};

}  // namespace engine
