/*
 * Draws one picture at its object, with turn and pulse worked out from the clock at each call. No
 * state is kept between frames, so the sprite needs no update step, and sprites with the same
 * settings pulse together.
 */
#include "engine/render/effects/WorldSprite.h"

#include "engine/render/Bounds.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(WorldSprite);

void WorldSprite::Describe(Schema<WorldSprite>& schema) {
  schema.Field("sprite", &WorldSprite::sprite);
  schema.Field("color", &WorldSprite::color);
  schema.Field("size", &WorldSprite::size);
  schema.Field("aspect", &WorldSprite::aspect);
  schema.Field("facing", &WorldSprite::facing);
  schema.Field("at", &WorldSprite::at);
  schema.Field("pivot", &WorldSprite::pivot);
  schema.Field("angle", &WorldSprite::angle);
  schema.Field("spin", &WorldSprite::spin);
  schema.Field("pulse", &WorldSprite::pulse);
  schema.Field("pulseRate", &WorldSprite::pulseRate);
  schema.Field("additive", &WorldSprite::additive);
}

void WorldSprite::Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const {
  // It draws in one of the two passes: the ground pass when it lies flat, else the other.
  if (ground != (facing == Facing::Ground)) return;
  const Mat4& toWorld = Object().WorldMatrix();
  const bool stands = facing == Facing::Camera || facing == Facing::Upright;
  const float time = Now();
  // A pulse of 0.2 swings the size between 0.8 and 1.2 times its own.
  const float swell = pulse == 0.f ? 1.f : 1.f + pulse * std::sin(time * pulseRate * 2.f * kPi);
  // Height follows the object's y axis for a standing picture and its z axis otherwise. With no
  // scaling, size 2 and aspect 0.5 give 2 by 1.
  const Vec2 scale{Length(Vec3(toWorld[0])), Length(Vec3(toWorld[stands ? 1 : 2])) * aspect};
  const EffectQuad quad{toWorld * Vec4(at, 1), scale * size * swell, color, facing, toWorld[2], angle + spin * time, pivot};
  // Width plus height is a generous radius: no corner lies farther from the pivot, whichever end
  // that is at and however the picture is turned.
  if (frustum.Touches(quad.position, quad.size.x + quad.size.y)) batch.Quad({.sprite = sprite, .additive = additive}, quad);
}

}  // namespace engine
