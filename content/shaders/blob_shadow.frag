in vec3 vBlob;
out vec4 color;

void main() { color = vec4(0.03, 0.02, 0.1, 1.0) * vBlob.z * (1.0 - smoothstep(0.3, 1.0, dot(vBlob.xy, vBlob.xy))); }
