// Picture and colour are both premultiplied, so a colour with alpha 0 adds light.
uniform sampler2D uPicture;
uniform float uSaturation;
in highp vec2 vUv;
in vec4 vColor;
out vec4 color;

void main() {
  color = texture(uPicture, vUv) * vColor;
#ifdef SATURATION
  color.rgb = mix(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.rgb, uSaturation);
#endif
}
