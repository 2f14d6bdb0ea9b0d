// The soft blobs under characters.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aBlob;  // xy: from -1 to 1 across it, z: alpha
uniform mat4 uViewProjection;
out vec3 vBlob;

void main() {
  vBlob = aBlob;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
