/*
 * Gives names to an emitter's settings, so that they can be filled from data, and turns a ranged
 * setting into a number. `Describe` pairs each name with its member, and a `Spread` gets a reader
 * of its own because it is written as a number or a pair. Nothing is drawn at reading time: both
 * ends are stored, and `Spread::Draw` picks between them when a particle is made.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

/// One number, or [least, most].
template <>
struct FieldType<Spread> {
  static void Read(Spread& spread, const Json& json, Reader& reader) {
    Vec2 ends;
    // The `Vec2` reader does the parsing, and its x and y are taken over in order: [0.5, 2]
    // becomes low 0.5 and high 2.
    FieldType<Vec2>::Read(ends, json, reader);
    spread = {ends.x, ends.y};
  }
};

// Equal ends return at once and take nothing from `random`, so turning a fixed setting into a
// range shifts the numbers that later draws get.
float Spread::Draw(Random& random) const { return low == high ? low : random.Range(low, high); }

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
  schema.Field("sprite", &ParticleEmitter::sprite);
  schema.Field("count", &ParticleEmitter::count);
  schema.Field("rate", &ParticleEmitter::rate);
  schema.Field("perUnit", &ParticleEmitter::perUnit);
  schema.Field("delay", &ParticleEmitter::delay);
  schema.Field("duration", &ParticleEmitter::duration);
  schema.Field("every", &ParticleEmitter::every);
  schema.Field("life", &ParticleEmitter::life);
  schema.Field("shape", &ParticleEmitter::shape);
  schema.Field("at", &ParticleEmitter::at);
  schema.Field("radius", &ParticleEmitter::radius);
  schema.Field("box", &ParticleEmitter::box);
  schema.Field("direction", &ParticleEmitter::direction);
  schema.Field("spread", &ParticleEmitter::spread);
  schema.Field("speed", &ParticleEmitter::speed);
  schema.Field("gravity", &ParticleEmitter::gravity);
  schema.Field("drag", &ParticleEmitter::drag);
  schema.Field("wander", &ParticleEmitter::wander);
  schema.Field("orbit", &ParticleEmitter::orbit);
  schema.Field("local", &ParticleEmitter::local);
  schema.Field("size", &ParticleEmitter::size);
  schema.Field("grow", &ParticleEmitter::grow);
  schema.Field("aspect", &ParticleEmitter::aspect);
  schema.Field("pivot", &ParticleEmitter::pivot);
  schema.Field("facing", &ParticleEmitter::facing);
  schema.Field("angle", &ParticleEmitter::angle);
  schema.Field("spin", &ParticleEmitter::spin);
  schema.Field("color", &ParticleEmitter::color);
  schema.Field("fade", &ParticleEmitter::fade);
  schema.Field("additive", &ParticleEmitter::additive);
}

}  // namespace engine
