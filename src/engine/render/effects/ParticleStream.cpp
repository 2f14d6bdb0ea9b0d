/*
 * Makes, moves and draws the particles of one emitter. `Begin` resets the timeline; after that
 * each step calls `Move` for the particles that live and then `Emit`, which runs the clock on and
 * hands bursts and steady flow to `Spawn`. Particles of a world emitter are converted to world
 * space once, when they are made, while those of a local emitter stay in object space until `Draw`
 * applies the matrix. The emitter is passed in each time, so a stream must be given the same one
 * throughout.
 */
#include "engine/render/effects/ParticleStream.h"

#include "engine/core/Random.h"
#include "engine/render/sprites/Sprite.h"

namespace engine {
namespace {

// The limit holds for each stream by itself, not for a whole effect.
constexpr size_t kMostParticles = 1000;
/// A longer move in one frame is a warp, which leaves no particles along its way.
constexpr float kLongestTravel = 5;

// The length of the x axis stands for the scale in all directions.
float ScaleOf(const Mat4& toWorld) { return Length(Vec3(toWorld[0])); }

Vec3 WithinCone(Vec3 axis, float degrees, Random& random) {
  if (degrees <= 0.f) return Normalized(axis);
  // An even draw of the cosine, not of the angle, spreads directions evenly over the cap instead
  // of crowding them at the axis. At 180 degrees z runs from -1 to 1, the whole sphere; beyond
  // that the cosine would rise again, hence the limit.
  const float z = random.Range(std::cos(Radians(std::min(degrees, 180.f))), 1.f), turn = random.Range(0.f, 2.f * kPi);
  const float across = std::sqrt(std::max(0.f, 1.f - z * z));
  // The up vector must not be parallel to the axis, so a steep axis takes `kForward` instead.
  return LookRotation(axis, std::abs(Normalized(axis).y) > 0.9f ? kForward : kUp) *
         Vec3(across * std::cos(turn), across * std::sin(turn), z);
}

}  // namespace

void ParticleStream::Begin() {
  time = owed = 0;
  bursts = 0;
}

bool ParticleStream::HasMoreToEmit(const ParticleEmitter& emitter) const {
  // No burst yet means there is more to come, however short the duration; this is what lets an
  // emitter with only a `count` fire once.
  return bursts == 0 || emitter.IsEndless() || time < emitter.delay + emitter.duration;
}

void ParticleStream::Move(const ParticleEmitter& emitter, const Mat4& toWorld, float seconds) {
  if (particles.empty()) return;
  // Local particles keep object units, since `Draw` scales them later. The exponential makes drag
  // independent of the frame rate: at drag 5, half a second keeps exp(-2.5), about 8% of the
  // speed, in however many steps.
  const float scale = emitter.local ? 1.f : ScaleOf(toWorld), kept = std::exp(-emitter.drag * seconds);
  const Vec3 axis = emitter.local ? Vec3(0) : Vec3(toWorld[3]);
  const Quat orbit = emitter.orbit != 0.f ? Yaw(emitter.orbit * seconds) : kNoRotation;
  for (Particle& particle : particles) {
    particle.age += seconds;
    Vec3 pull{0, -emitter.gravity, 0};
    if (emitter.wander != 0.f) {
      // The lifetime serves as a seed, so particles with different lives drift differently without
      // storing a phase.
      const float phase = particle.life * 917.f + particle.age * 2.f;
      pull += emitter.wander * Vec3(std::sin(phase), 0.5f * std::sin(phase * 1.7f), std::cos(phase * 0.8f));
    }
    particle.velocity = (particle.velocity + pull * (scale * seconds)) * kept;
    particle.position += particle.velocity * seconds;
    if (emitter.orbit != 0.f) {
      // The velocity turns along with the position; otherwise a particle would keep its old course
      // while being carried round.
      particle.position = axis + orbit * (particle.position - axis);
      particle.velocity = orbit * particle.velocity;
    }
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleStream::Emit(const ParticleEmitter& emitter, const Mat4& toWorld, Vec3 travel, float seconds, Random& random) {
  if (!HasMoreToEmit(emitter)) return;
  time += seconds;
  const float running = time - emitter.delay;
  if (running < 0.f) return;
  const bool inTime = emitter.duration <= 0.f || running < emitter.duration;
  // The first burst ignores `every` and the duration. Later ones compare with the number already
  // fired: at an interval of 0.5 they come at 0.5, 1, 1.5. One call fires at most one burst.
  if (bursts == 0 || (emitter.every > 0.f && inTime && running >= static_cast<float>(bursts) * emitter.every)) {
    bursts++;
    const float first = random.Value();
    for (int i = 0; i < emitter.count && particles.size() < kMostParticles; i++) {
      // Particles are spread evenly round the circle from a random start, each off by up to a
      // fifth of a gap: with a count of 4, quarter turns give or take 0.05.
      const float place = static_cast<float>(i) + random.Range(-0.2f, 0.2f);
      Spawn(emitter, toWorld, first + place / static_cast<float>(emitter.count), Vec3(0), random);
    }
  }
  if (Length(travel) > kLongestTravel) travel = Vec3(0);
  // In the step that crosses the delay, only the time after it counts. Fractions carry over, so a
  // rate of 10 at 0.04 seconds a step makes its first particle in the third step.
  owed += emitter.rate * std::min(seconds, running) + emitter.perUnit * Length(travel);
  const int due = std::min(FloorToInt(owed), static_cast<int>(kMostParticles - particles.size()));
  // The whole part goes even when the limit cut `due`, so a full stream builds up no backlog.
  owed -= std::floor(owed);
  // Starts are strung back along the way just covered: 3 particles over 3 units lie 0, 1 and 2
  // units behind the object.
  for (int i = 0; i < due; i++) Spawn(emitter, toWorld, random.Value(), -travel * (static_cast<float>(i) / due), random);
}

void ParticleStream::Spawn(const ParticleEmitter& emitter, const Mat4& toWorld, float turn, Vec3 offset, Random& random) {
  Vec3 position = emitter.at, heading;
  if (emitter.shape == EmitterShape::Cone) {
    heading = WithinCone(emitter.direction, emitter.spread, random);
    if (emitter.radius > 0.f) position += random.InsideUnitSphere() * emitter.radius;
  } else {
    const float cosine = std::cos(turn * 2.f * kPi), sine = std::sin(turn * 2.f * kPi);
    const Vec3 outward = emitter.shape == EmitterShape::Ring ? Vec3(cosine, 0, sine) : Vec3(cosine, sine, 0);
    const float rise = Radians(random.Range(0.f, emitter.spread));
    heading = outward * std::cos(rise) + kUp * std::sin(rise);
    position += outward * emitter.radius;
  }
  if (emitter.box != Vec3(0)) position += emitter.box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);

  // The least lifetime keeps `Draw` from dividing by zero when it works out the share of life
  // gone.
  Particle particle{position,
                    heading * emitter.speed.Draw(random),
                    heading,
                    0.f,
                    std::max(emitter.life.Draw(random), 0.001f),
                    emitter.size.Draw(random),
                    emitter.angle.Draw(random),
                    emitter.spin.Draw(random)};
  if (!emitter.local) {
    particle.position = Vec3(toWorld * Vec4(position, 1)) + offset;
    // A w of 0 applies turn and scale but leaves out the object's position, which must not add to
    // a velocity.
    particle.velocity = toWorld * Vec4(particle.velocity, 0);
    particle.heading = toWorld * Vec4(heading, 0);
    particle.size *= ScaleOf(toWorld);
  }
  particles.push_back(particle);
}

void ParticleStream::Draw(const ParticleEmitter& emitter, const Mat4& toWorld, Color tint, float height,
                          EffectBatch& batch) const {
  const Brush brush{.sprite = emitter.sprite, .additive = emitter.additive};
  const float scale = emitter.local ? ScaleOf(toWorld) : 1.f;
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.life;
    const float width = particle.size * scale * Along(emitter.grow, t, 1.f);
    // A given height is used as it is, without scale, `grow` or `aspect`. A particle that barely
    // moves has no usable direction, so its stored heading steps in.
    EffectQuad quad{particle.position,
                    {width, height > 0.f ? height : width * emitter.aspect},
                    Along(emitter.color, t, kWhite) * tint,
                    emitter.facing,
                    LengthSquared(particle.velocity) > 1e-6f ? particle.velocity : particle.heading,
                    particle.angle + particle.spin * particle.age,
                    emitter.pivot};
    quad.color.a *= Along(emitter.fade, t, 1.f);
    if (emitter.local) {
      quad.position = toWorld * Vec4(quad.position, 1);
      quad.direction = toWorld * Vec4(quad.direction, 0);
    }
    batch.Quad(brush, quad);
  }
}

}  // namespace engine
