#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineEffect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/feedback/RenderersFlashTo.h"
#include "game/characters/skills/ChannelSkills.h"
#include "game/combat/actors/CharacterView.h"

namespace grimvale {

/// A minion that turns on the spot, and sweeps the ground with a beam while its master invokes.
class Enemy_Eyeball : public Enemy {
 public:
  static void Describe(Schema<Enemy_Eyeball>& schema) {
    schema.Extends<Enemy>();
    schema.Field("rotateSpeed", &Enemy_Eyeball::rotateSpeed);
    schema.Field("sparkleEffect", &Enemy_Eyeball::sparkleEffect);
    schema.Field("eyeBeamPFX", &Enemy_Eyeball::eyeBeamPFX);
    schema.Field("ringPFX", &Enemy_Eyeball::ringPFX);
    schema.Field("hitBox", &Enemy_Eyeball::hitBox);
    schema.Field("beam", &Enemy_Eyeball::beam);
    schema.Field("renderersFlashTo", &Enemy_Eyeball::renderersFlashTo);
  }

  void Initialize(int lv) override {
    Enemy::Initialize(lv);
    // Its last life may have ended in mid-throw.
    KillTweens(Object());
    EndBeam();
    clockwise = Rng().Value() > 0.5f;
    SetBarVisible(true);
    CancelDelayedCalls();
    CallLater(kWakingSeconds, [this] { StartSearchingDelay(); });
  }

 private:
  using Invoke = SkillController_StylizedAnimationBase_ThousandEyesInvoke;
  static constexpr const char* LAYER_NAVMESH = "Navmesh";
  static constexpr float kWakingSeconds = 1;

  void Enabled() override {
    Enemy::Enabled();
    Listen(Invoke::OnThousandInvokeSkillUsed, &Enemy_Eyeball::TriggerBeam);
    Listen(Invoke::OnThousandInvokeSkillEnd, &Enemy_Eyeball::EndBeam);
  }

  void StartSearchingDelay() {
    if (IsDead) return;
    SetToAlert(false);
    if (Invoke::thousandEyeIsInvoking) TriggerBeam();
  }

  void TriggerBeam() {
    if (IsDead) return;
    isAttacking = true;
    hitBox->SetActive(true);
    eyeBeamPFX->SetEnabled(true);
    ringPFX->Play();
    renderersFlashTo->DoFlash();
    sparkleEffect->Play();
  }

  void EndBeam() {
    hitBox->SetActive(false);
    eyeBeamPFX->SetEnabled(false);
    ringPFX->Stop();
    sparkleEffect->Stop();
    isAttacking = false;
  }

  void Update() override {
    Enemy::Update();
    if (!isAlerted) return;
    const float degrees = DeltaTime() * rotateSpeed * (clockwise ? 1.f : -1.f) * characterView->AnimSpeedMultiplier;
    Object().SetRotation(Yaw(degrees) * Object().Rotation());
  }

  void LateUpdate() override {
    if (!isAttacking) return;
    const auto hit = GetScene().Get<Physics>().Raycast(beam->Position(), beam->Forward(), kInfinity, Layer::Named(LAYER_NAVMESH));
    if (!hit) return;
    sparkleEffect->Object().SetPosition(hit->point);
    const float length = Distance(Position(), hit->point);
    hitBox->SetLocalPosition({0, 0, length / 2});
    hitBox->SetLocalScale({1, 1, length});
  }

  /// Degrees a second.
  float rotateSpeed = 1;
  /// Kept where the beam meets the ground, and played at the eye.
  Ref<ParticleSystem> sparkleEffect, ringPFX;
  /// The beam's picture; let it end at the sparkles.
  Ref<LineEffect> eyeBeamPFX;
  /// The damaging box, 1 long, and the object whose front aims the beam at the ground.
  Ref<GameObject> hitBox, beam;
  Ref<RenderersFlashTo> renderersFlashTo;

  bool clockwise = true;
};

REGISTER_CLASS(Enemy_Eyeball);

}  // namespace grimvale
