/*
 * Sends one picture's light to a shader, which must be the program in use.
 */
#include "engine/render/lighting/Lighting.h"

#include "engine/render/gl/Shader.h"

namespace engine {

void Lighting::Apply(Shader& shader) const {
  shader.Set("uPoolColor", palette.pool);
  shader.Set("uNightColor", palette.night);
  shader.Set("uShadeColor", palette.shade);
  shader.Set("uRimColor", palette.rim);
  shader.Set("uPool", Vec4(poolCenter.x, poolCenter.z, innerRadius, outerRadius));
  std::array<Vec4, 4> places;
  std::array<Vec3, 4> colors;
  // All four places are sent every time. A lamp that was not filled in is black and so replaces
  // one from an earlier picture.
  for (size_t i = 0; i < lamps.size(); i++) {
    places[i] = Vec4(lamps[i].position, lamps[i].reach);
    colors[i] = lamps[i].color;
  }
  shader.Set("uLamp", places);
  shader.Set("uLampColor", colors);
}

}  // namespace engine
