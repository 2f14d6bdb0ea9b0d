/*
 * Runs a set of emitters as one effect, with a stream for each at the same index. `Begin` readies
 * the streams and puts the system on the playing list of `EffectSystem`; `Advance` then moves it
 * on by a frame, through `Step` in the usual case, and takes it off the list once nothing is
 * emitted or alive. Drawing depends on that listing too. `Play`, `Stop` and `Clear` act on the
 * whole hierarchy below the object, whereas `Begin` concerns one system.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/physics/Collider.h"
#include "engine/render/Bounds.h"
#include "engine/render/effects/EffectSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(ParticleSystem);

// The canvas flag, the particle height and the watched collider are not fields here; code sets
// them at run time.
void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Field("emitters", &ParticleSystem::emitters);
  schema.Field("autoPlay", &ParticleSystem::autoPlay);
  schema.Field("prewarm", &ParticleSystem::prewarm);
  schema.Field("tint", &ParticleSystem::tint);
  schema.Field("unscaled", &ParticleSystem::unscaled);
  schema.Operation("Play", &ParticleSystem::Play);
  schema.Operation("Stop", &ParticleSystem::Stop);
  schema.Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Enabled() {
  Effect::Enabled();
  // The fork comes before `Begin`, so that everything this run makes draws on the new source.
  random = GetScene().Get<EffectSystem>().random.Fork();
  if (autoPlay) Begin();
}

void ParticleSystem::Disabled() {
  Effect::Disabled();
  GetScene().Get<EffectSystem>().playing.Remove(simulationSlot);
  // With `emitting` off and the particles gone, `IsPlaying` is false at once.
  emitting = false;
  // The streams keep their room, since a pooled effect soon plays again.
  for (ParticleStream& stream : streams) stream.particles.clear();
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  // Living particles keep the system on the playing list until the last has aged out.
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
    for (ParticleStream& stream : system->streams) stream.particles.clear();
  }
}

void ParticleSystem::Begin() {
  // Restarting an endless effect would fire its bursts again in mid-flow. One that ends may
  // restart at any time, and its living particles stay.
  if (!IsActiveAndEnabled() || (emitting && std::ranges::any_of(emitters, &ParticleEmitter::IsEndless))) return;
  // From here on `streams[i]` belongs to `emitters[i]`; the loops below index both by the size of
  // `streams`.
  streams.resize(emitters.size());
  for (ParticleStream& stream : streams) stream.Begin();
  // Nothing is made before the next step, by which time whoever spawned the effect has put it in its place.
  emitting = fresh = true;
  GetScene().Get<EffectSystem>().playing.Add(*this, simulationSlot);
}

size_t ParticleSystem::ParticleCount() const {
  size_t count = 0;
  for (const ParticleStream& stream : streams) count += stream.particles.size();
  return count;
}

void ParticleSystem::WatchCollider(Collider* collider) { watched = collider; }

// On the canvas, object space takes the place of the world, so even emitters that are not local
// produce positions that `DrawLocal` can use with an identity matrix.
Mat4 ParticleSystem::SimulationSpace() const { return onCanvas ? Mat4(1) : Object().WorldMatrix(); }

void ParticleSystem::Advance(float seconds) {
  // Particles already in the world go their own way, so a system that has stopped emitting seldom needs to know where it stands,
  // and reading it would keep its place, and its parents', worked out every frame that its carrier moves.
  const bool watching = watched && watched->IsActiveAndEnabled();
  if (!fresh && !emitting && !watching) {
    bool placed = false;
    for (size_t i = 0; i < streams.size() && !placed; i++) placed = streams[i].MovesAboutItsSystem(emitters[i]);
    if (!placed) {
      // The identity gives the same result here: `Move` uses the matrix only for pull and orbit in
      // a world stream, and the test above has ruled those out. Drag and velocity need no place.
      for (size_t i = 0; i < streams.size(); i++) streams[i].Move(emitters[i], Mat4(1), seconds);
      if (!IsPlaying()) GetScene().Get<EffectSystem>().playing.Remove(simulationSlot);
      return;
    }
  }
  const Mat4 toWorld = SimulationSpace();
  if (std::exchange(fresh, false)) {
    constexpr float kPrewarmStep = 0.05f, kLongestPrewarm = 10;
    // Setting this first makes the travel of the first step zero; otherwise a pooled effect would
    // trail particles from where it last played.
    lastPosition = toWorld[3];
    // Whole steps are run, so a prewarm of 0.12 takes three of them, 0.15 seconds. The object
    // stands still meanwhile, and `perUnit` adds nothing.
    for (float left = std::min(prewarm, kLongestPrewarm); left > 0.f; left -= kPrewarmStep) Step(toWorld, kPrewarmStep);
  }
  Step(toWorld, seconds);
  if (!IsPlaying()) GetScene().Get<EffectSystem>().playing.Remove(simulationSlot);
  if (watching) ReportEntering(toWorld);
}

void ParticleSystem::Step(const Mat4& toWorld, float seconds) {
  const Vec3 travel = Vec3(toWorld[3]) - std::exchange(lastPosition, toWorld[3]);
  bool more = false;
  for (size_t i = 0; i < streams.size(); i++) {
    // Moving before emitting leaves new particles at age 0 in the place where they were made for
    // their first frame.
    streams[i].Move(emitters[i], toWorld, seconds);
    if (emitting) streams[i].Emit(emitters[i], toWorld, travel, seconds, random);
    more = more || streams[i].HasMoreToEmit(emitters[i]);
  }
  // The system goes on emitting until the last of its emitters has finished.
  emitting = emitting && more;
}

void ParticleSystem::ReportEntering(const Mat4& toWorld) {
  const Shape volume = watched->WorldShape();
  std::vector<Vec3> entered;
  for (size_t i = 0; i < streams.size(); i++) {
    for (ParticleStream::Particle& particle : streams[i].particles) {
      const Vec3 position = emitters[i].local ? Vec3(toWorld * Vec4(particle.position, 1)) : particle.position;
      // A particle counts as a ball as wide as its size, so it enters when its edge touches the
      // volume, not its centre.
      const bool inside = Distance(volume.ClosestPoint(position), position) <= particle.size * 0.5f;
      // The exchange stands first so that it runs for every particle: leaving clears the flag, and
      // coming back is reported again. One made inside the volume counts as entering.
      if (!std::exchange(particle.inside, inside) && inside) entered.push_back(position);
    }
  }
  // Raised once, after the loops, so a handler may clear or restart the effect without upsetting
  // the iteration.
  if (!entered.empty()) OnParticlesEnter.Raise(entered);
}

void ParticleSystem::Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const {
  // Farther than this from its object, no effect has particles worth drawing.
  constexpr float kReach = 8;
  if (onCanvas || !simulationSlot.IsListed()) return;
  const Mat4 toWorld = SimulationSpace();
  // A system with a watched collider is drawn wherever it stands. For the rest the given height
  // widens the reach, since a long beam can be seen when its object is not.
  if (!watched && !frustum.Touches(Vec3(toWorld[3]), kReach + particleHeight)) return;
  for (size_t i = 0; i < streams.size(); i++) {
    // The ground pass takes the emitters that lie flat and the other pass takes the rest, so each
    // is drawn in one of the two.
    if (ground == (emitters[i].facing == Facing::Ground)) streams[i].Draw(emitters[i], toWorld, tint, particleHeight, batch);
  }
}

void ParticleSystem::DrawLocal(EffectBatch& batch) const {
  for (size_t i = 0; i < streams.size(); i++) streams[i].Draw(emitters[i], Mat4(1), tint, particleHeight, batch);
}

}  // namespace engine
