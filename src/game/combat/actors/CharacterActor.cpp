/*
 * Runs a character's life from creation through pooled reuse to destruction. Created looks up the
 * components, Initialize fills the stat table and prepares the stats bar, and Update then drives
 * the animation speed and the outside pushes frame by frame. Animation speed has two sources, the
 * list of modifiers and the hit-stop, and both reach the animator through the CharacterView. The
 * stats bar is instantiated as an object of its own, so enabling, disabling and destroying the
 * character must be passed on to it explicitly.
 */
#include "game/combat/actors/CharacterActor.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterView.h"
#include "game/combat/actors/HurtBox.h"
#include "game/combat/hud/StatsBarBase.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/combat/stats/CombatUnitContainer.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {
namespace {

// Counted from the latest pause, so a second one prolongs the freeze: pauses at 1.0 s and 1.2 s
// end just after 1.5 s.
constexpr float kHitStopSeconds = 0.3f;

}  // namespace

REGISTER_CLASS(CharacterActor);

void CharacterActor::Describe(Schema<CharacterActor>& schema) {
  schema.Extends<GameActor>();
  schema.Field("sourceKey", &CharacterActor::sourceKey);
  schema.Field("root", &CharacterActor::root);
  schema.Field("renderers", &CharacterActor::renderers);
  schema.Field("hurtBox", &CharacterActor::hurtBox);
  schema.Field("actionContainer", &CharacterActor::actionContainer);
  schema.Field("statsBarPrefab", &CharacterActor::statsBarPrefab);
  schema.Field("statsBarOffset", &CharacterActor::statsBarOffset);
  schema.Field("dashInvincibleTime", &CharacterActor::dashInvincibleTime);
  schema.Field("OnAlerted", &CharacterActor::OnAlerted);
  schema.Field("OnPostureBreakEvents", &CharacterActor::OnPostureBreakEvents);
  schema.Operation("SetToAlert", &CharacterActor::SetToAlert);
  schema.Operation("SetUntouchable", &CharacterActor::SetUntouchable);
  schema.Operation("SetAttackState", &CharacterActor::SetAttackState);
  schema.Operation("StopMovement", &CharacterActor::StopMovement);
  schema.Operation("StopAgent", &CharacterActor::StopAgent);
  schema.Operation("KillDash", &CharacterActor::KillDash);
  schema.Operation("ResumeDash", &CharacterActor::ResumeDash);
  schema.Operation("Heal", &CharacterActor::Heal);
  schema.Operation("HealArmor", &CharacterActor::HealArmor);
  // SetHealth is overloaded, so the cast is needed to pick the version that takes an amount; the
  // bare address would be ambiguous.
  schema.Operation("SetHealth", static_cast<void (CharacterActor::*)(int)>(&CharacterActor::SetHealth));
  schema.Operation("AnimationPause", &CharacterActor::AnimationPause);
  schema.Operation("FadeOutMaterials", &CharacterActor::FadeOutMaterials);
  schema.Operation("SetVisibility", &CharacterActor::SetVisibility);
  schema.Operation("SetModelLayer", &CharacterActor::SetModelLayer);
  schema.Operation("ForceDestroy", &CharacterActor::ForceDestroy);
}

// The order matters: the stat table must exist before SetHealth writes to it, and health is set
// before the bar is spawned and drawn. Forces are cleared last, so a push from an earlier use does
// not carry over to a reused body.
void CharacterActor::Initialize(int lv) {
  GameActor::Initialize(lv);
  StopMovement();
  level = lv;
  const CharacterData* row = GetCharacterData();
  // Only the first run builds the table. Reuse skips this block, so the bar's listener is not
  // registered a second time. Without a row the movement speed starts at 0.
  if (!combatUnit) {
    CreateDummyCombatUnit();
    combatUnit->AddStat(StringConst::Attack, 0).Register(this, &CharacterActor::RefreshStatsBar);
    combatUnit->AddStat(StringConst::MovementSpeed, row ? row->MovementSpeed : 0);
  }
  SetHealth();
  // This also asks for a redraw of the bar, which does nothing on the first run because the bar is
  // spawned two steps later.
  RestoreHealth(100);
  CombatUnitContainer::Register(combatUnit.get(), this);
  SpawnStatsBar();
  ClearAllExternalForces();
}

const CharacterData* CharacterActor::GetCharacterData() const {
  // A row that was found is kept, so changing sourceKey afterwards has no effect. A miss is not
  // remembered: each further call searches and logs again.
  if (!characterData) characterData = FindRow<CharacterData>(sourceKey);
  if (!characterData) LogError("MISSING CHARACTER DATA OF: {}", sourceKey);
  return characterData;
}

NavMeshAgent* CharacterActor::GetAgent() const {
  // Looks the agent up on demand, which covers calls made before Created has run.
  if (!agent) agent = GetComponent<NavMeshAgent>();
  return agent;
}

void CharacterActor::SetToAlert(bool invokeOthers) {
  // The flag is set before the event is raised, so a listener that calls back in here returns at
  // once. The agent is switched on only after the listeners have run.
  if (std::exchange(isAlerted, true)) return;
  IsUntouchable = false;
  if (invokeOthers) OnAlerted.Raise(this);
  if (agent) agent->SetEnabled(true);
}

void CharacterActor::ForceDestroy() { PoolingSystem::instance->ReturnObjectToPool(Object(), 0, true); }

void CharacterActor::AddAnimationSpeedMultiplier(std::shared_ptr<AnimationSpeedModifier> modifier) {
  // Compares pointers, not values: two separate modifiers of 50 both count.
  if (std::ranges::count(animationSpeedModifiers, modifier) == 0) animationSpeedModifiers.push_back(std::move(modifier));
}

void CharacterActor::RemoveAnimationSpeedMultiplier(const AnimationSpeedModifier* modifier) {
  std::erase_if(animationSpeedModifiers, [&](const auto& entry) { return entry.get() == modifier; });
}

// Values are percentages: 150 and 50 give 1.5 * 0.5 = 0.75. An empty list gives 1, and a single 0
// stops the animation.
float CharacterActor::GetModifiedAnimationSpeed() const {
  float speed = 1;
  for (const auto& modifier : animationSpeedModifiers) speed *= modifier->value / 100.f;
  return speed;
}

void CharacterActor::AnimationPause() {
  animationPausedTime = Now();
  animationPaused = true;
  if (characterView) characterView->SetAbsoluteAnimationSpeed(0);
}

void CharacterActor::Created() {
  agent = GetComponent<NavMeshAgent>();
  // Inactive ones too: a character may be made below a parent that is switched off.
  const GameObject& model = root ? *root : Object();
  const Inactive search = model.IsActive() ? Inactive::Skip : Inactive::Include;
  animator = model.GetComponentInChildren<Animator>(search);
  characterView = model.GetComponentInChildren<CharacterView>(search);
  // Only the first renderer is sampled, yet SetViewToDefault later gives this colour to all of
  // them.
  if (!renderers.empty() && renderers[0]) originalColor = renderers[0]->block.tint;
}

void CharacterActor::Enabled() {
  GameActor::Enabled();
  ShowStatsBar(true);
}

void CharacterActor::Disabled() {
  GameActor::Disabled();
  ShowStatsBar(false);
}

void CharacterActor::Destroyed() {
  GameActor::Destroyed();
  if (clonedStatsBar) clonedStatsBar->Object().Destroy();
}

void CharacterActor::Update() {
  // Worked out afresh each frame, so changing the value of a modifier already in the list takes
  // effect without any notice.
  if (characterView) characterView->SetAnimSpeedModifier(GetModifiedAnimationSpeed());
  if (animationPaused && Now() > animationPausedTime + kHitStopSeconds) {
    animationPaused = false;
    // Goes back to 1, not to whatever absolute speed was set before the pause.
    if (characterView) characterView->SetAbsoluteAnimationSpeed(1);
  }
  // Off the mesh the forces are left alone in the list, since they act through the agent.
  if (!externalForces.IsEmpty() && agent && agent->IsOnNavMesh()) externalForces.Apply(*agent);
}

}  // namespace grimvale
