// Scenery that stands between the camera and the figure in sight is cut away round the figure. The cut's rim is dithered, so
// that the scenery thins out towards the figure rather than breaking off.
uniform vec3 uEye, uSightFeet, uSightUp, uSightAcross, uSightFacing;
uniform vec2 uSightSize;  // the figure's half width and height; a height of 0 keeps everything

// How far round the figure the cut reaches, and how far in front of it something must stand to be cut.
const float kSightMargin = 0.9, kSightNear = 0.2, kSightFull = 0.6;

float SightDither() {
  ivec2 p = ivec2(gl_FragCoord.xy) & 3;
  int bayer[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
  return (float(bayer[p.y * 4 + p.x]) + 0.5) / 16.0;
}

// p is the fragment's place in the world, as drawn.
bool CutForSight(vec3 p) {
  if (uSightSize.y <= 0.0) return false;
  // The figure is a board tipped as it is; what lies behind the board or just before it stays.
  float before = dot(uSightFeet - p, uSightFacing);
  if (before < kSightNear) return false;
  vec3 ray = p - uEye;
  vec3 onBoard = uEye + ray * (dot(uSightFeet - uEye, uSightFacing) / dot(ray, uSightFacing)) - uSightFeet;
  float halfHeight = uSightSize.y * 0.5;
  vec2 q = vec2(dot(onBoard, uSightAcross) / (uSightSize.x + kSightMargin),
                (dot(onBoard, uSightUp) - halfHeight) / (halfHeight + kSightMargin));
  float strength = (1.0 - smoothstep(0.72, 1.0, length(q))) * smoothstep(kSightNear, kSightFull, before);
  return strength > SightDither();
}
