#pragma once

#include "game/combat/attacks/Attack.h"

namespace engine {
class ParticleSystem;
}

namespace grimvale {

/// Hits the hero, and only him, with the particles of the effect on its object: at most once for each tick of its row.
class AttackParticleSystem : public Attack {
 public:
  static void Describe(Schema<AttackParticleSystem>& schema);

 private:
  void Created() override;
  void Start() override { AimAtHero(); }
  void Update() override { AimAtHero(); }
  void Validate(const Json& fields, Reader& reader) override;
  void AimAtHero();
  void ParticlesEntered(const std::vector<Vec3>& particles);

  /// The bullet that it rides on, if any.
  Ref<Bullet> cachedBullet;
  /// Otherwise a hit comes from the hero's own position.
  bool useParticlePositionAsAttackPoint = true;
  /// Otherwise the particles that enter together give one hit.
  bool hitEachEnteringParticle = true;

  Ref<ParticleSystem> ps;
  /// The hero's hurt box; it goes whenever he is rebuilt.
  Ref<Collider> aim;
  float lastAttackedTime = 0;
};

}  // namespace grimvale
