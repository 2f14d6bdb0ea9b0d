#include "engine/render/Sight.h"

#include "engine/render/gl/Shader.h"

namespace engine {
namespace {

/// As in sight.glsl, with room for a perspective that the board's rectangle does not follow exactly.
constexpr float kMargin = 0.9f + 0.5f, kNear = 0.2f;

}  // namespace

void Sight::Apply(Shader& shader) const {
  const Vec3 facing = glm::cross(across, up);
  shader.Set("uSightFeet", feet);
  shader.Set("uSightUp", up);
  shader.Set("uSightAcross", across);
  shader.Set("uSightFacing", facing);
  shader.Set("uSightSize", Vec2(halfWidth, height));
}

bool Sight::MayCut(const Bounds& box, Vec3 eye) const {
  if (height <= 0 || box.IsEmpty()) return false;
  const Vec3 facing = glm::cross(across, up);
  const float eyeBefore = glm::dot(feet - eye, facing);
  bool anyInFront = false;
  Vec2 low{kInfinity}, high{-kInfinity};
  for (int corner = 0; corner < 8; corner++) {
    const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y, corner & 4 ? box.max.z : box.min.z};
    anyInFront |= glm::dot(feet - point, facing) >= kNear;
    const Vec3 ray = point - eye;
    const float along = glm::dot(ray, facing);
    // A corner level with the eye or behind it would project to infinity; such a box is too near to judge.
    if (along <= 1e-3f) return true;
    const Vec3 onBoard = eye + ray * (eyeBefore / along) - feet;
    const Vec2 place{glm::dot(onBoard, across), glm::dot(onBoard, up)};
    low = glm::min(low, place);
    high = glm::max(high, place);
  }
  const Vec2 reachLow{-halfWidth - kMargin, -kMargin}, reachHigh{halfWidth + kMargin, height + kMargin};
  return anyInFront && glm::all(glm::lessThanEqual(low, reachHigh)) && glm::all(glm::greaterThanEqual(high, reachLow));
}

}  // namespace engine
