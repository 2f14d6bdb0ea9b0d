/*
 * Ties three threats to an elite's life: SetOwner subscribes each to the elite's death, and Update
 * drives it from frame to frame. All three call LeaveBody, but at different moments: the bomb at
 * the death, the turning hazard at once, the spikes when they are raised. From then on the body no
 * longer takes them along when it goes, so each has its own way to end.
 */
#include "engine/animation/tween/Tweens.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/elites/EliteModifierBase.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/attacks/Attack.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/combat/telegraphs/DynamicAttackIndicataor_Sphere.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

/// Leaves a bomb where the elite dies.
class EliteModifer_Bomber : public EliteModifier_EnvironmentDamager {
 public:
  static void Describe(Schema<EliteModifer_Bomber>& schema) {
    schema.Extends<EliteModifier_EnvironmentDamager>();
    schema.Field("bombTimer", &EliteModifer_Bomber::bombTimer);
    schema.Field("dynamicAttackIndicataor_Sphere", &EliteModifer_Bomber::dynamicAttackIndicataor_Sphere);
    schema.Field("bombRoot", &EliteModifer_Bomber::bombRoot);
    schema.Field("OnBombExplodeEvents", &EliteModifer_Bomber::OnBombExplodeEvents);
  }

  void SetOwner(GameActor* actor) override {
    EliteModifier_EnvironmentDamager::SetOwner(actor);
    actor->OnDeathEvent.Subscribe(this, &EliteModifer_Bomber::DoAction);
  }

  void Dismiss() override {
    // A bomb that is already counting down outlives the body's next life, and removes itself after
    // the blast. One still waiting for the death goes at once.
    if (!isActivated) DestroySelf();
  }

 private:
  static constexpr float kBlastSeconds = 1.2f;

  void DoAction(AttackMessage*) {
    // The same body may live and die again while the bomb counts down, and that death must not
    // start it a second time.
    characterActor->OnDeathEvent.Unsubscribe(this, &EliteModifer_Bomber::DoAction);
    // Dismiss no longer removes it from here on, so a bomb still counting down goes when the next
    // dungeon begins to be made.
    LevelManager::OnDungeonCreateStarted.Subscribe(this, &EliteModifer_Bomber::DestroySelf);
    isActivated = true;
    LeaveBody();
    Object().SetPosition(characterActor->Position());
    ShowBomb(true);
  }

  void Update() override {
    if (!isActivated || exploded) return;
    timeElapsed += DeltaTime();
    // With a bombTimer of 4, one second after the death the ring is filled to 0.25.
    dynamicAttackIndicataor_Sphere->SetFill(timeElapsed / bombTimer);
    if (timeElapsed < bombTimer) return;
    // The object lives on for kBlastSeconds after the blast, and this flag keeps Update from
    // setting off another in each of those frames.
    exploded = true;
    OnBombExplodeEvents.Raise();
    attack->InitAttack();
    ShowBomb(false);
    Object().DestroyAfter(kBlastSeconds);
  }

  void ShowBomb(bool shown) const {
    dynamicAttackIndicataor_Sphere->Object().SetActive(shown);
    bombRoot->SetActive(shown);
  }

  /// Seconds from the death to the blast.
  float bombTimer = 4;
  /// The ring and the bomb. Both begin hidden.
  Ref<DynamicAttackIndicataor_Sphere> dynamicAttackIndicataor_Sphere;
  Ref<GameObject> bombRoot;
  Event<> OnBombExplodeEvents;

  float timeElapsed = 0;
  // The first is set at the death and starts the countdown, the second is set at the blast and
  // ends it. Neither is ever cleared, so one modifier makes one bomb.
  bool isActivated = false, exploded = false;
};

/// A hazard that turns round the elite.
class EliteModifier_Arcane : public EliteModifier_EnvironmentDamager {
 public:
  static void Describe(Schema<EliteModifier_Arcane>& schema) {
    schema.Extends<EliteModifier_EnvironmentDamager>();
    schema.Field("pivot", &EliteModifier_Arcane::pivot);
    schema.Field("rotateSpeed", &EliteModifier_Arcane::rotateSpeed);
  }

  void SetOwner(GameActor* actor) override {
    EliteModifier_EnvironmentDamager::SetOwner(actor);
    actor->OnDeathEvent.Subscribe(this, &EliteModifier_Arcane::DestroyAtDeath);
    // Once it has left the body, the body's destruction would not take it along, so it listens for
    // that as well as for the death.
    actor->OnDestroyed.Subscribe(this, &EliteModifier_Arcane::DestroySelf);
    // Update copies the position alone from now on, so the elite's own turning does not add to the
    // spin.
    LeaveBody();
  }

 private:
  void Update() override {
    if (!characterActor) return;
    // A body can be put away without dying.
    pivot->SetActive(characterActor->Object().IsActive());
    Object().SetPosition(characterActor->Position());
    // Scaled by the frame time, so the speed does not hang on the frame rate: at 30 degrees a
    // second a full turn takes 12 seconds. It goes on turning while hidden.
    pivot->SetLocalRotation(pivot->LocalRotation() * Yaw(rotateSpeed * DeltaTime()));
  }

  /// What turns, with the attack on it.
  Ref<GameObject> pivot;
  /// Degrees a second.
  float rotateSpeed = 30;
};

/// Raises a ring of spikes when the hero comes near, until the elite dies.
class EliteModifier_Jailer : public EliteModifierBase {
 public:
  static void Describe(Schema<EliteModifier_Jailer>& schema) {
    schema.Field("jailSpikePrefab", &EliteModifier_Jailer::jailSpikePrefab);
    schema.Field("jailRadius", &EliteModifier_Jailer::jailRadius);
    schema.Field("spikeCount", &EliteModifier_Jailer::spikeCount);
  }

  void SetOwner(GameActor* actor) override {
    EliteModifierBase::SetOwner(actor);
    actor->OnDeathEvent.Subscribe(this, &EliteModifier_Jailer::RetractSpikes);
    actor->OnDestroyed.Subscribe(this, &EliteModifier_Jailer::DestroySelf);
  }

 private:
  static constexpr float kReach = 6, kRetractDepth = 5, kRetractSeconds = 0.5f;

  void Update() override {
    const HeroPlayer* hero = HeroPlayer::instance;
    if (hasActivated || !characterActor || !hero || !LevelManager::instance || !LevelManager::instance->MapIsReady) return;
    // A path is never shorter than the straight line, so this cheap test spares the path search
    // while the hero is far off. The path then decides: a hero 4 away through a wall, but 9 on
    // foot, does not raise the spikes.
    if (Distance(hero->Position(), Position()) >= kReach) return;
    if (NavmeshUltility::GetNavmeshPathLength(*characterActor->GetAgent(), hero->Position()) < kReach) DoAction();
  }

  void DoAction() {
    hasActivated = true;
    // The ring stays where it was raised, while the elite is free to move on.
    LeaveBody();
    for (int i = 0; i < spikeCount; i++) {
      // Even steps round the circle. With 24 spikes they stand 15 degrees apart, and number 6 is
      // at 90 degrees, straight along Z. With a count of 0 the loop never gets here, so nothing is
      // divided by zero.
      const float angle = static_cast<float>(i) * 2 * kPi / static_cast<float>(spikeCount);
      const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
      GameObject& spike = GetScene().Instantiate(*jailSpikePrefab, {.parent = &Object()});
      spike.SetPosition(Position() + outward * jailRadius);
      spike.SetRotation(LookRotation(-outward));
      spawnedSpikes.emplace_back(&spike);
    }
  }

  void RetractSpikes(AttackMessage*) {
    // The list is emptied as it is taken, so a second call finds no spikes and starts no second
    // tween on them.
    for (GameObject* spike : std::exchange(spawnedSpikes, {})) {
      if (!spike) continue;
      // Each sinks by kRetractDepth from its own height, and is destroyed only when it is down.
      TweenPosition(*spike, Axis::Y, spike->Position().y - kRetractDepth, kRetractSeconds)
          .OnComplete([spike] { spike->Destroy(); })
          .Play();
    }
  }

  /// One piece of the fence. It faces the centre.
  Ref<GameObject> jailSpikePrefab;
  // At its default this equals kReach, so a hero near enough to set off the ring stands inside it.
  float jailRadius = 6;
  int spikeCount = 24;

  // Never cleared, so a modifier raises its ring once, even after the spikes have gone.
  bool hasActivated = false;
  std::vector<Ref<GameObject>> spawnedSpikes;
};

REGISTER_CLASS(EliteModifer_Bomber);
REGISTER_CLASS(EliteModifier_Arcane);
REGISTER_CLASS(EliteModifier_Jailer);

}  // namespace grimvale
