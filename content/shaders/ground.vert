// A grid of 1-unit quads at y = 0 that is slid under the camera, and lit at its vertices.
#include "light.glsl"
layout(location = 0) in vec2 aPosition;
uniform mat4 uViewProjection;
uniform vec2 uOffset;
uniform vec4 uAreaRect;  // least x and z, size
out vec4 vUv;
out vec3 vLight;

void main() {
  vec2 p = aPosition + uOffset;
  vUv = vec4(p / 12.0, (p - uAreaRect.xy) / uAreaRect.zw);
  vLight = LightAt(vec3(p.x, 0.0, p.y));
  gl_Position = uViewProjection * vec4(p.x, 0.0, p.y, 1.0);
}
