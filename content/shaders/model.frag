// Three toon bands, a coloured rim on the side away from the sun, and one hard glint on shiny shapes. SIGHT cuts scenery away
// round the figure in sight; SILHOUETTE draws a figure as one flat shape, without its outline hull. A silhouette is drawn where the
// figure is hidden and writes no depth, so the hull's far side would cover it: flat, its parts may overlap in any order.
uniform vec3 uSun, uToCamera, uHalfway, uRimSide, uShadeColor, uRimColor;
#ifdef SKINNED
uniform float uAlpha;
#endif
#ifdef SIGHT
#include "sight.glsl"
in vec3 vWorld;
#endif
#ifdef SILHOUETTE
uniform vec4 uSilhouette;
#endif
in vec4 vNormal, vLit;
in vec3 vGlow;
out vec4 color;

void main() {
#ifdef SIGHT
  if (CutForSight(vWorld)) discard;
#endif
#ifdef SILHOUETTE
  // The vertex shader leaves 1 in vLit.a on the surface and 0 on the hull.
  if (vLit.a < 0.5) discard;
  color = uSilhouette;
#else
  vec3 n = normalize(vNormal.xyz);
  float d = dot(n, uSun);
  float band = 0.62 * smoothstep(0.10, 0.18, d) + 0.38 * smoothstep(0.62, 0.70, d);
  float rim = smoothstep(0.52, 0.62, 1.0 - dot(n, uToCamera)) * smoothstep(0.15, 0.6, dot(n, uRimSide));
  float glint = vNormal.w * smoothstep(0.955, 0.97, dot(n, uHalfway));
  color = vec4(vLit.rgb * mix(uShadeColor, vec3(1.08), band) + uRimColor * rim * vLit.a + 0.5 * glint + vGlow, 1.0);
#ifdef SKINNED
  color = min(color, 1.0) * uAlpha;
#endif
#endif
}
