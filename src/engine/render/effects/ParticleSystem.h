#pragma once

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/effects/Effect.h"
#include "engine/render/effects/ParticleStream.h"

namespace engine {

/// A particle effect of one or more emitters. It starts afresh whenever it is enabled, so it can be pooled, and it draws on a
/// random source of its own, so that looks never change the course of a game.
class ParticleSystem : public Effect {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  // These also reach the effects on the objects below.
  /// Fires its bursts again and keeps its streams flowing; an endless effect that is playing is left alone.
  void Play();
  /// Makes no more particles; those that live run their course.
  void Stop();
  /// Removes the particles that live.
  void Clear();

  /// Whether it is emitting or has particles left.
  bool IsPlaying() const { return emitting || ParticleCount() > 0; }
  bool IsEmitting() const { return emitting; }
  size_t ParticleCount() const;
  /// Gives every particle this height in place of its own: the length of a beam.
  void SetParticleHeight(float height) { particleHeight = height; }
  /// The collider that OnParticlesEnter reports on, or none.
  void WatchCollider(Collider* collider);

  void Draw(EffectBatch& batch, const Frustum& frustum, bool ground) const override;
  /// Adds every particle in the object's own space, for an effect on the canvas.
  void DrawLocal(EffectBatch& batch) const;

  /// The world positions of the particles that came into the watched collider in this frame.
  Event<const std::vector<Vec3>&> OnParticlesEnter;
  /// Multiplies every colour.
  Color tint;
  /// Runs on real time.
  bool unscaled = false;
  /// Set by the graphic that draws it on the canvas: it then stays out of the world, and all its particles are local.
  bool onCanvas = false;

 private:
  friend class EffectSystem;

  void Enabled() override;
  void Disabled() override;
  void Begin();
  void Advance(float seconds);
  void Step(const Mat4& toWorld, float seconds);
  void ReportEntering(const Mat4& toWorld);
  Mat4 SimulationSpace() const;

  std::vector<ParticleEmitter> emitters;
  /// Plays when enabled.
  bool autoPlay = true;
  /// Seconds that it has already run when it begins, so that a flame does not start from nothing.
  float prewarm = 0;

  std::vector<ParticleStream> streams;
  Random random{0};
  Ref<Collider> watched;
  Vec3 lastPosition{0};
  float particleHeight = 0;
  bool emitting = false, fresh = false;
  ListSlot simulationSlot;
};

}  // namespace engine
