/*
 * The shared frame of the tasks that walk an agent: it readies the agent at the start, lets the
 * subclass steer through Navigate, and stops him on an abort. A subclass that overrides OnStart
 * must call this one before it uses the agent.
 */
#include "game/combat/ai/NavmeshAgentTask.h"

#include "game/data/tables/CharacterData.h"

namespace grimvale {

void NavmeshAgentTask::Describe(Schema<NavmeshAgentTask>& schema) {
  schema.Extends<TimedCharacterAction>();
  schema.Field("agent", &NavmeshAgentTask::agent);
  schema.Field("debugGizmo", &NavmeshAgentTask::debugGizmo);
  schema.Field("successOnGiveUp", &NavmeshAgentTask::successOnGiveUp);
}

void NavmeshAgentTask::OnStart() {
  TimedCharacterAction::OnStart();
  if (!agent) agent = characterActor->GetAgent();
  if (debugGizmo) debugGizmo->SetActive(true);
  // This drops its path, lifts a stop and attaches it anew.
  agent->SetEnabled(false);
  agent->SetEnabled(true);
}

TaskStatus NavmeshAgentTask::OnUpdate() {
  // Navigate goes first because it may change the destination, which the marker then shows in the
  // same frame.
  const TaskStatus result = Navigate();
  if (debugGizmo) debugGizmo->SetPosition(destination);
  return result;
}

void NavmeshAgentTask::OnConditionalAbort() {
  characterActor->StopAgent();
  if (debugGizmo) debugGizmo->SetActive(false);
}

bool NavmeshAgentTask::ResumeAgent() {
  if (!agent->IsOnNavMesh()) {
    agent->Warp(Object().Position());
    // The caller must not walk yet; the next call finds out whether the warp worked.
    return false;
  }
  agent->SetStopped(false);
  return true;
}

float NavmeshAgentTask::AttackRange() const {
  const CharacterData* row = characterActor->GetCharacterData();
  return row ? row->GetAttackRange() : 0.f;
}

}  // namespace grimvale
