#pragma once

#include "engine/dungeon/layout/Grid.h"

namespace engine {

/// Smooth patches about one unit across, from 0 to 1, and always the same at the same point.
inline float Noise(Vec2 point) {
  const Int2 cell = FloorToCell(point);
  const auto corner = [&](int x, int y) {
    uint32_t bits = static_cast<uint32_t>(cell.x + x) * 0x9E3779B1u ^ static_cast<uint32_t>(cell.y + y) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return static_cast<float>((bits ^ bits >> 13) & 0xFFFF) / 0xFFFF;
  };
  const Vec2 t = glm::smoothstep(0.f, 1.f, point - Vec2(cell));
  return LerpUnclamped(LerpUnclamped(corner(0, 0), corner(1, 0), t.x), LerpUnclamped(corner(0, 1), corner(1, 1), t.x), t.y);
}

}  // namespace engine
