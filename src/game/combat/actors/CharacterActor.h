#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/core/Color.h"
#include "game/combat/actors/ExternalForces.h"
#include "game/combat/actors/GameActor.h"

namespace engine {
class Animator;
class ModelRenderer;
class NavMeshAgent;
}  // namespace engine

namespace grimvale {

class CharacterView;
class HurtBox;
class StatsBarBase;
struct CharacterData;

/// A percentage on a character's animation speed. All of them multiply.
struct AnimationSpeedModifier {
  float value = 100;
};

/// An actor with a body on the navigation mesh: the base of heroes, enemies and bosses.
class CharacterActor : public GameActor {
 public:
  /// The variable through which behaviour trees find their character.
  static constexpr const char* KEY_SHAREDCHARACTERKEY = "CharacterActor";
  // The animator's states, tags, parameters and triggers.
  static constexpr const char *ANIMSTATENAME_ATTACK = "Attack", *ANIMSTATENAME_DEFAULT = "Default";
  static constexpr const char *ANIMSTATE_MOVEMENT = "MovementState", *ANIMSTATE_TAKEDAMAGE = "TakeDamage";
  static constexpr const char *ANIMSTATENAME_DEATH = "Death", *ANIMTAG_MOVEMENT = "Movement", *ANIM_MIRROR = "Mirror";
  static constexpr const char *anim_x = "x", *anim_y = "y", *anim_MOVEMENTANIMSPEED = "MovementAnimSpeed";
  static constexpr const char *anim_ANIMSPEED = "AnimSpeed", *ANIMTRIGGER_ExitToDefault = "ExitToDefault";
  // The keys of SetColor.
  static constexpr const char *BaseColor = "_BaseColor", *MatCapColor = "_MatCapColor";
  static constexpr const char *StatusEffectColor = "_StatusEffectColor", *StatusEmissive = "_StatusEmissive";

  static void Describe(Schema<CharacterActor>& schema);

  /// Runs again on each reuse from the pool; the stat table stays.
  void Initialize(int lv) override;
  CharacterActor* AsCharacter() override { return this; }
  /// Its row. A missing one logs an error.
  const CharacterData* GetCharacterData() const;
  NavMeshAgent* GetAgent() const;
  HurtBox* GetHurtBox() const { return hurtBox; }
  GameObject* GetActionContainer() const { return actionContainer; }
  CharacterView* GetCharacterView() const { return characterView; }
  float GetHitBoxSize() const { return 1; }

  /// Only the first call does anything.
  virtual void SetToAlert(bool invokeOthers);
  virtual void Attack() {}
  void SetUntouchable(bool on) { IsUntouchable = on; }
  void SetAttackState(bool on) { isAttacking = on; }
  /// Hands the body back to the pool at once.
  void ForceDestroy();

  // Walking
  struct MovementStep {
    Vec3 step;
    float animationSpeed;
  };
  /// Units a second.
  static float GetMovementSpeed(CombatUnit* unit);
  /// 1 while nothing changes its walking speed.
  float GetAnimationMovementSpeed() const;
  /// This frame's step that way. It also sets the pace of the walking animation.
  MovementStep HandleMovementSpeed(Vec3 direction, float movementMultiplier);
  /// At once for a `lerpSpeed` of exactly 1.
  void LookDirection(Vec3 direction, float lerpSpeed);
  /// MoveInDirection, unless it is rooted or off the mesh.
  virtual void MoveAgent(Vec3 dragVector, float movementMultiplier, bool lookfoward);
  void MoveInDirection(Vec3 direction, float movementMultiplier, bool lookforward);
  /// Walks while facing its target.
  void Strafe(Vec3 direction, float movementMultiplier);
  /// Walks along a path.
  void MoveAgentWithDestionation(Vec3 destination);
  virtual void StopMovement();
  void StopAgent();
  virtual void WarpTo(Vec3 destination);

  // Dashing
  /// Glides to the destination, or to the wall before it, with the agent off. False, and no callback will come, when it refuses:
  /// with `accountForEmptySpace`, at a gap.
  bool HandleTweenMovement(Vec3 direction, Vec3 destination, float duration, Ease easeType, bool accountForEmptySpace,
                           std::function<void()> callBackEvent = {});
  void KillDash();
  void ResumeDash() { dashTween.Resume(); }
  static Vec3 GetDashPoint(Vec3 direction, float distance, const NavMeshAgent& agent);

  // Health and hits
  /// Sets health and its maximum from the row.
  virtual void SetHealth();
  /// Adds the amount, without bounds.
  virtual void SetHealth(int amount);
  virtual void Heal(int amount);
  void HealArmor(int amount);
  void RestoreHealth(int ratio) override;
  float GetHealthRemainRatio() const;
  float GetArmorRemainRatio() const;
  void TakeHit(AttackMessage* attackMessage) override { AddAttackNavmeshForce(attackMessage); }
  void TakeDamage(AttackMessage* attackMessage) override;
  void AddAttackNavmeshForce(const AttackMessage* attackMessage);
  void AddExternalNavmeshForce(std::shared_ptr<ExternalForce> force) { externalForces.Add(std::move(force)); }
  void RemoveExternamlNavmeshForce(const ExternalForce* force) { externalForces.Remove(force); }
  void ClearAllExternalForces() { externalForces.Clear(); }
  virtual void SpawnStatsBar();
  virtual void RefreshStatsBar();

  // Animation and looks
  /// Adding one twice counts it once.
  void AddAnimationSpeedMultiplier(std::shared_ptr<AnimationSpeedModifier> modifier);
  void RemoveAnimationSpeedMultiplier(const AnimationSpeedModifier* modifier);
  float GetModifiedAnimationSpeed() const;
  /// A hit-stop: freezes the animation for 0.3 s.
  virtual void AnimationPause();
  /// The two status keys light the status emission; any other tints the model.
  void SetColor(std::string_view key, Color color);
  void ToggleStatusEmission(bool on);
  void SetViewToDefault();
  void FadeOutMaterials();
  void SetVisibility(bool visible);
  void SetModelLayer(Layer layer);

  /// The key of its CharacterData row.
  std::string sourceKey = "Default";
  /// The top of its model; the animator and the view are found below it.
  Ref<GameObject> root;
  /// Those that are tinted, faded and hidden with it.
  std::vector<Ref<ModelRenderer>> renderers;
  Ref<HurtBox> hurtBox;
  /// The parent of its actions, skills and elite modifiers.
  Ref<GameObject> actionContainer;
  /// The template of its health bar, and that bar's offset from its feet.
  Ref<StatsBarBase> statsBarPrefab;
  Vec3 statsBarOffset{0.f};
  /// The seconds after a dash begins in which hits are evaded.
  float dashInvincibleTime = 0.3f;
  GameActorEvent OnAlerted;
  Event<> OnPostureBreakEvents;

  Ref<Animator> animator;
  Ref<StatsBarBase> clonedStatsBar;
  bool isAlerted = false;
  float dashStartTime = 0;
  Vec3 dragDirection{0.f};
  Color originalColor, defaultColor;

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;
  void Update() override;

  Ref<CharacterView> characterView;
  /// Only GetAgent is sure to be set.
  mutable Ref<NavMeshAgent> agent;

 private:
  void SetBlend(Vec2 blend);
  void ShowStatsBar(bool shown);

  mutable const CharacterData* characterData = nullptr;
  TweenHandle dashTween;
  ExternalForces externalForces;
  std::vector<std::shared_ptr<AnimationSpeedModifier>> animationSpeedModifiers;
  float animationPausedTime = 0;
  bool animationPaused = false;
  Color statusColor = kBlack;
};

}  // namespace grimvale
