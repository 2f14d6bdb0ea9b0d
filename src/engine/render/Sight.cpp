#include "engine/render/Sight.h"

#include "engine/render/gl/Shader.h"

namespace engine {

void Sight::Apply(Shader& shader) const {
  const Vec3 facing = glm::cross(across, up);
  shader.Set("uSightFeet", feet);
  shader.Set("uSightUp", up);
  shader.Set("uSightAcross", across);
  shader.Set("uSightFacing", facing);
  shader.Set("uSightSize", Vec2(halfWidth, height));
}

}  // namespace engine
