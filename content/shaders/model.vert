// Characters and merged props. SKINNED is defined for characters; props are already in world space. SIGHT and SILHOUETTE are
// explained in model.frag.
#include "light.glsl"
layout(location = 0) in vec4 aPosition;  // w: bone
layout(location = 1) in vec4 aNormal;  // w: shine, negative on the outline hull
layout(location = 2) in vec4 aColor;  // a: glow (1 on the outline hull, so that it is unlit)
uniform mat4 uViewProjection;
#ifdef SKINNED
uniform mat3x4 uBone[24];
uniform vec4 uTint;  // a: saturation
uniform vec3 uEmission;
uniform vec4 uFlash;  // a: how much of the surface it covers
uniform float uLeastLight, uRimStrength;
#endif
out vec4 vNormal, vLit;  // vLit.a: the rim's strength
out vec3 vGlow;
#ifdef SIGHT
out vec3 vWorld;
#endif

void main() {
  vec3 p = aPosition.xyz, n = aNormal.xyz;
  float lit = 1.0 - aColor.a;
#ifdef SKINNED
  mat3x4 bone = uBone[int(aPosition.w)];
  p = vec4(p, 1.0) * bone;
  n = vec4(n, 0.0) * bone;
  float surface = step(-0.5, aNormal.w), flash = uFlash.a * surface;
  vec3 grey = vec3(0.3 + 0.7 * dot(aColor.rgb, vec3(0.3, 0.59, 0.11)));
  vec3 albedo = mix(aColor.rgb, mix(grey, aColor.rgb, uTint.a) * uTint.rgb, surface);
  lit *= 1.0 - flash;
#ifdef SILHOUETTE
  vLit = vec4(surface);
  vGlow = vec3(0.0);
#else
  vLit = vec4(albedo * clamp(LightAt(p), uLeastLight, 1.35), uRimStrength) * lit;
  vGlow = mix(albedo * aColor.a + uEmission * surface, uFlash.rgb, flash);
#endif
#else
  vLit = vec4(aColor.rgb * min(LightAt(p), 1.35), 0.15) * lit;
  vGlow = aColor.rgb * aColor.a;
#endif
  vNormal = vec4(n, aNormal.w * lit);
#ifdef SIGHT
  vWorld = p;
#endif
  gl_Position = uViewProjection * vec4(p, 1.0);
}
