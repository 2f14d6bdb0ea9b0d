/*
 * Builds a ring or a sector from short straight bands, placed by the object's world matrix. It
 * answers only the one of the two calls, ground or the rest, that matches its own setting.
 */
#include "engine/render/effects/ArcEffect.h"

#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(ArcEffect);

void ArcEffect::Describe(Schema<ArcEffect>& schema) {
  schema.Field("radius", &ArcEffect::radius);
  schema.Field("thickness", &ArcEffect::thickness);
  schema.Field("startAngle", &ArcEffect::startAngle);
  schema.Field("endAngle", &ArcEffect::endAngle);
  schema.Field("color", &ArcEffect::color);
  schema.Field("innerAlpha", &ArcEffect::innerAlpha);
  schema.Field("ground", &ArcEffect::ground);
  schema.Field("additive", &ArcEffect::additive);
}

void ArcEffect::Draw(EffectBatch& batch, const Frustum& frustum, bool onGround) const {
  if (onGround != ground) return;
  constexpr float kDegreesPerPiece = 6;
  const Mat4& toWorld = Object().WorldMatrix();
  // At most one full turn, in either direction.
  const float sweep = std::clamp(endAngle - startAngle, -360.f, 360.f);
  // Rounded up, so a piece never spans more than 6 degrees: a sweep of 100 takes 17. A sweep of 0
  // gives no pieces, and the division by `pieces` is never reached.
  const int pieces = CeilToInt(std::abs(sweep) / kDegreesPerPiece);
  const auto corner = [&](int piece, bool outer) {
    const Vec3 direction = Yaw(startAngle + sweep * static_cast<float>(piece) / static_cast<float>(pieces)) * kForward;
    return DrawVertex{toWorld * Vec4(direction * (outer ? radius : std::max(0.f, radius - thickness)), 1), Vec2(0),
                      outer ? color : color.WithAlpha(color.a * innerAlpha)};
  };
  for (int i = 0; i < pieces; i++) {
    // Neighbours work out their shared edge from the same index, so no gap opens between them.
    batch.Band({.additive = additive}, corner(i, false), corner(i, true), corner(i + 1, false), corner(i + 1, true));
  }
}

}  // namespace engine
