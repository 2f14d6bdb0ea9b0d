#include "engine/animation/tween/Tweens.h"
#include "engine/render/effects/LineEffect.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Boss.h"
#include "game/characters/skills/chains/SkillController_FireChain.h"
#include "game/combat/attacks/AttackDamageOverTime.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// A boss chained to posts round its arena. The chains burn and rest in turn.
class Boss_SandGolem : public Boss {
 public:
  static void Describe(Schema<Boss_SandGolem>& schema) {
    schema.Extends<Boss>();
    schema.Field("fireChains", &Boss_SandGolem::fireChains);
    schema.Field("dullColor", &Boss_SandGolem::dullColor);
    schema.Field("activeColor", &Boss_SandGolem::activeColor);
    schema.Field("switchDuration", &Boss_SandGolem::switchDuration);
    schema.Field("lerpDuration", &Boss_SandGolem::lerpDuration);
    schema.Field("fireChainCenter", &Boss_SandGolem::fireChainCenter);
  }

  void KillGameActor(AttackMessage* attackMessage) override {
    Boss::KillGameActor(attackMessage);
    fade.Kill();
    SetBurning(false);
    DestroyChains();
  }

 private:
  void Enabled() override {
    Boss::Enabled();
    for (const FireChain& chain : fireChains) {
      chain.attackDamageOverTime->SetOwner(this);
      if (!chain.curvedChain) continue;
      GameObject& visual = chain.curvedChain->Object();
      visual.SetParent(LevelManager::instance ? LevelManager::instance->GetLevelContainer() : nullptr);
      visual.SetPosition(Vec3(0.f));
      visual.SetRotation(Yaw(0));
    }
    fade.Kill();
    ShowColor(dullColor);
    SetBurning(false);
  }

  void Destroyed() override {
    Boss::Destroyed();
    DestroyChains();
  }

  void Update() override {
    Boss::Update();
    if (IsDead) return;
    timer += DeltaTime();
    if (isLerping) StretchHitBoxes();
    if (timer < switchDuration || fade.IsActive()) return;
    const Color from = isLerping ? activeColor : dullColor, to = isLerping ? dullColor : activeColor;
    fade = TweenBetween(*this, from, to, lerpDuration, [this](Color color) {
             ShowColor(color);
           }).OnComplete([this] {
               SetBurning(!isLerping);
             }).Play();
  }

  void SetBurning(bool on) {
    isLerping = on;
    timer = 0;
    if (on) StretchHitBoxes();
    for (const FireChain& chain : fireChains) {
      chain.attackDamageOverTime->SetActive(on);
      // A zone that is switched off forgets who is inside, so he has to enter it anew.
      chain.hitBox->SetActive(on && chain.startPoint);
    }
  }

  void StretchHitBoxes() const {
    const Vec3 centre = fireChainCenter->Position();
    for (const FireChain& chain : fireChains) {
      if (!chain.startPoint) continue;
      const Vec3 span = chain.startPoint->Position() - centre;
      GameObject& box = *chain.hitBox;
      box.SetPosition(centre + span / 2.f);
      box.SetLocalScale({1, 2, Length(span)});
      box.SetRotation(Yaw(YawOf(span)));
    }
  }

  void ShowColor(Color color) const {
    for (const FireChain& chain : fireChains) {
      if (chain.curvedChain) chain.curvedChain->color = color;
    }
  }

  void DestroyChains() const {
    for (const FireChain& chain : fireChains) {
      if (chain.curvedChain) chain.curvedChain->Object().Destroy();
    }
  }

  /// Each visual is moved to the world's origin, so a start point below it is a fixed post.
  std::vector<FireChain> fireChains;
  /// The chains at rest, and burning.
  Color dullColor, activeColor;
  /// The seconds of each phase before its fade, and those of the fade.
  float switchDuration = 2, lerpDuration = 0.5f;
  /// Where the chains meet.
  Ref<GameObject> fireChainCenter;

  float timer = 0;
  /// The chains burn.
  bool isLerping = false;
  TweenHandle fade;
};

REGISTER_CLASS(Boss_SandGolem);

}  // namespace grimvale
