// Paints the tiling grey pattern that every theme colours into its ground, as raw RGBA rows: cover strokes, soil, flagstones
// (0 in the joints) and one random number a stone.
#include <cstdint>
#include <fstream>
#include <glm/glm.hpp>
#include <iostream>
#include <vector>

namespace {

using glm::mix, glm::smoothstep, glm::vec2, glm::vec3, glm::vec4;

constexpr int kSize = 1024;

// Wrapping the cell makes opposite borders agree: with period 26, cell -1 hashes as cell 25.
vec3 Hash(vec2 cell, float period) {
  const vec2 wrapped = glm::mod(cell, period) + period;
  vec3 p = fract(vec3(wrapped, wrapped.x) * vec3(0.1031f, 0.1030f, 0.0973f));
  p += dot(p, vec3(p.y, p.x, p.z) + 33.33f);
  return fract(vec3(p.x + p.y, p.x + p.z, p.y + p.z) * vec3(p.z, p.y, p.x));
}

// Blends the hashes of four lattice corners. n must be whole, or the lattice would not meet itself
// at uv 1.
float Noise(vec2 uv, float n) {
  const vec2 cell = floor(uv * n), t = smoothstep(0.f, 1.f, fract(uv * n));
  const auto at = [&](float x, float y) { return Hash(cell + vec2(x, y), n).x; };
  return mix(mix(at(0, 0), at(1, 0), t.x), mix(at(0, 1), at(1, 1), t.x), t.y);
}

/// Tufts of three blades, painted from far to near, dark at the root.
float Cover(vec2 uv) {
  constexpr float n = 26;
  float value = 0.25f + 0.3f * Noise(uv, 9);
  // A blade rises at most 1.5 cells from a root less than one cell up its own cell, so roots two
  // rows down can still reach this texel and roots three rows down cannot.
  for (int y = 1; y >= -2; y--) {
    for (int x = -1; x <= 1; x++) {
      const vec2 cell = floor(uv * n) + vec2(x, y);
      const vec3 h = Hash(cell, n);
      const vec2 root = cell + vec2(h), p = uv * n - root;
      for (const float blade : {-1.f, 0.f, 1.f}) {
        const float t = p.y / ((1 + 0.5f * h.z) * (blade == 0 ? 1 : 0.75f));
        const float across = std::abs(p.x - blade * (0.14f + 0.42f * t * t) - (h.x - 0.5f) * 0.4f * t);
        const float inside = smoothstep(0.f, 0.04f, 0.19f * (1 - t * t) - across) * smoothstep(0.f, 0.3f, t);
        // The noise is read at the root, so the blades of one tuft share a shade.
        if (inside > 0) value = mix(value, 0.1f + 0.35f * Noise(root / n, 9) + 0.18f * h.z + 0.5f * t, inside);
      }
    }
  }
  return value;
}

/// Posterised blotches, and pebbles with a shadow under them.
float Soil(vec2 uv) {
  constexpr float n = 22;
  const float blotch = 0.55f * Noise(uv, 8) + 0.3f * Noise(uv, 21) + 0.15f * Noise(uv, 60);
  float value = 0.36f + 0.14f * (smoothstep(0.38f, 0.41f, blotch) + smoothstep(0.55f, 0.58f, blotch)) + 0.07f * Noise(uv, 128);
  const vec3 h = Hash(floor(uv * n), n);
  const vec2 p = fract(uv * n) - 0.3f - 0.4f * vec2(h);
  // Zero or less up to an h.z of 0.56, which leaves many cells without a full pebble; 0.22 at
  // most, so pebble and shadow stay inside their cell and no neighbour needs checking.
  const float radius = h.z * 0.5f - 0.28f;
  value = mix(value, 0.12f, smoothstep(-0.02f, 0.02f, radius - length(p + vec2(-0.03f, 0.06f))));
  return mix(value, 0.85f + p.y, smoothstep(-0.02f, 0.02f, radius - length(p)));
}

/// Rounded cells with a bevel that is light toward the sun, and each cell's random number.
vec2 Stones(vec2 uv) {
  constexpr float n = 11;
  const vec2 p = uv * n + 0.07f * vec2(Noise(uv, 37), Noise(uv, 41));
  const auto toSeed = [&](vec2 cell) { return cell + 0.12f + 0.76f * vec2(Hash(cell, n)) - p; };
  const auto around = [](vec2 cell, int i) { return cell + vec2(i % 3 - 1, i / 3 - 1); };
  vec2 home(0), best(9);
  for (int i = 0; i < 9; i++) {
    const vec2 cell = around(floor(p), i), to = toSeed(cell);
    if (dot(to, to) < dot(best, best)) best = to, home = cell;
  }
  float sum = 0;
  vec2 slope(0);
  for (int i = 0; i < 9; i++) {
    // Home's own seed equals best, and normalising that zero vector would spoil the sums with NaN.
    if (around(home, i) == home) continue;
    const vec2 to = toSeed(around(home, i)), away = normalize(to - best);
    // The dot product is twice the distance to the border between both seeds, hence 26 below.
    const float weight = std::exp(-13 * dot(to + best, away));
    sum += weight;
    slope += away * weight;
  }
  // A smooth minimum: one border 0.1 away weighs exp(-2.6) and gives back 0.1, while several near
  // a corner give less, which rounds it.
  const float edge = -std::log(sum) / 26;
  const vec3 h = Hash(home, n);
  float value = 0.42f + 0.24f * h.z + 0.09f * smoothstep(0.5f, 0.56f, 0.7f * Noise(uv, 30) + 0.3f * Noise(uv, 90));
  value += 0.3f * dot(slope / sum, vec2(-0.5f, 0.85f)) * (1 - smoothstep(0.095f, 0.125f, edge));
  return {value * smoothstep(0.025f, 0.045f, edge), glm::fract(h.x * 7 + h.y)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: grimvale-pattern FILE\n";
    return 2;
  }
  std::vector<char> bytes;
  for (int i = 0; i < kSize * kSize; i++) {
    // The half samples texel centres, so the step across the seam is 1/1024 like the others.
    const vec2 uv = (vec2(i % kSize, i / kSize) + 0.5f) / static_cast<float>(kSize);
    // Adding 0.5 makes the cast round: 0.5 becomes 128, and 1 becomes 255.5, which still fits a
    // byte.
    const vec4 texel = clamp(vec4(Cover(uv), Soil(uv), Stones(uv)), 0.f, 1.f) * 255.f + 0.5f;
    for (int channel = 0; channel < 4; channel++) bytes.push_back(static_cast<char>(static_cast<uint8_t>(texel[channel])));
  }
  // Flushing brings out late write errors before the stream is tested; a file that did not open
  // also returns 1.
  return std::ofstream(argv[1], std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush() ? 0 : 1;
}
