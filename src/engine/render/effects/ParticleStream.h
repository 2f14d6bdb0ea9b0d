#pragma once

#include "engine/render/effects/ParticleEmitter.h"

namespace engine {

/// The living particles of one emitter.
class ParticleStream {
 public:
  struct Particle {
    /// In the world, or in the object's space for a local emitter.
    Vec3 position, velocity;
    /// Where it points while it stands still.
    Vec3 heading;
    float age, life, size, angle, spin;
    /// Whether it was inside the watched collider when last tested.
    bool inside = false;
  };

  /// Begins the emitter's timeline again; particles that live stay.
  void Begin();
  /// Ages and moves the particles.
  void Move(const ParticleEmitter& emitter, const Mat4& toWorld, float seconds);
  /// Whether moving its particles needs to know where the system stands: a world stream that pulls or turns them.
  bool MovesAboutItsSystem(const ParticleEmitter& emitter) const {
    return !particles.empty() && !emitter.local && (emitter.gravity != 0.f || emitter.wander != 0.f || emitter.orbit != 0.f);
  }
  /// Runs the timeline on. `travel` is how far the object has moved meanwhile, in the world.
  void Emit(const ParticleEmitter& emitter, const Mat4& toWorld, Vec3 travel, float seconds, Random& random);
  bool HasMoreToEmit(const ParticleEmitter& emitter) const;
  /// `height`, when above 0, replaces every particle's height.
  void Draw(const ParticleEmitter& emitter, const Mat4& toWorld, Color tint, float height, EffectBatch& batch) const;

  std::vector<Particle> particles;

 private:
  /// `turn`, from 0 to 1, is its place round a ring; `offset` shifts it in the world.
  void Spawn(const ParticleEmitter& emitter, const Mat4& toWorld, float turn, Vec3 offset, Random& random);

  float time = 0, owed = 0;
  int bursts = 0;
};

}  // namespace engine
