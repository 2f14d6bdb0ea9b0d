/*
 * Moves the character in three ways: by a step each frame, along a path the agent follows, or by a
 * dash. Steps and paths go through the agent, with speed taken from the stat table and the
 * animator's x and y blend set to match. A dash switches the agent off and tweens the object
 * itself; KillDash hands control back, both on arrival and when a dash is cut short. Most of these
 * methods use the agent without testing for null, so they need a character that has one.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/CharacterView.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/data/tables/CharacterData.h"

namespace grimvale {
namespace {

/// A dash whose end is further than this on foot is taken to cross something, and is tested against walls.
constexpr float kLongestDashPath = 15.f;
/// A dash that ends this near the mesh is moved onto it.
constexpr float kDashSnap = 1.f;
/// A path that is this much shorter than the straight line has stopped at a gap.
constexpr float kGapSlack = 0.5f;

/// Null when there is none. It is valid until the next call, which then allocates nothing.
const NavMeshPath* PathTo(NavMeshAgent& agent, Vec3 destination) {
  static NavMeshPath path;
  return agent.CalculatePath(destination, path) ? &path : nullptr;
}

}  // namespace

float CharacterActor::GetMovementSpeed(CombatUnit* unit) {
  const float boost = 1.f + static_cast<float>(FinalOrZero(unit, StringConst::MovementSpeedBoost)) / 100.f;
  // Speed 350 with a boost of 20 gives 3.5 * 1.2 = 4.2 units a second. The boost factor stops at
  // 0, so a boost below -100 halts the character instead of making it walk backwards.
  return static_cast<float>(FinalOrZero(unit, StringConst::MovementSpeed)) / 100.f * std::max(0.f, boost);
}

float CharacterActor::GetAnimationMovementSpeed() const {
  const CharacterData* row = GetCharacterData();
  if (!row || row->MovementSpeed == 0) return 1;
  // Current speed relative to the row's: 4.2 / 350 * 100 = 1.2. A row speed of 0 was sorted out
  // above, as it would divide by zero.
  return GetMovementSpeed(GetCombatUnit()) / static_cast<float>(row->MovementSpeed) * 100.f;
}

CharacterActor::MovementStep CharacterActor::HandleMovementSpeed(Vec3 direction, float movementMultiplier) {
  const float animationSpeed = GetAnimationMovementSpeed();
  if (characterView) characterView->SetMovementAnimSpeedMultiplier(animationSpeed);
  // The direction's length does not matter, only the multiplier scales the step: 4.2 units a
  // second over 0.02 s at 0.5 gives 0.042. The multiplier does not affect the animation speed.
  return {Normalized(direction) * GetMovementSpeed(GetCombatUnit()) * DeltaTime() * movementMultiplier, animationSpeed};
}

void CharacterActor::LookDirection(Vec3 direction, float lerpSpeed) {
  // A direction with almost no horizontal part gives no heading, so the rotation is kept.
  if (LengthSquared(Flat(direction)) < 1e-10f) return;
  const Quat look = LookRotation(Flat(direction));
  // Otherwise this is the share of the remaining turn made in this frame: a speed of 10 at 0.02 s
  // covers a fifth of it.
  Object().SetRotation(lerpSpeed == 1.f ? look : Slerp(Object().Rotation(), look, DeltaTime() * lerpSpeed));
}

void CharacterActor::MoveAgent(Vec3 dragVector, float movementMultiplier, bool lookfoward) {
  if (agent->IsOnNavMesh() && combatUnit && !isRooted) MoveInDirection(dragVector, movementMultiplier, lookfoward);
}

void CharacterActor::MoveInDirection(Vec3 direction, float movementMultiplier, bool lookforward) {
  const Vec3 step = HandleMovementSpeed(direction, movementMultiplier).step;
  if (lookforward) LookDirection(direction, 1);
  SetBlend({0, 1});
  agent->Move(step);
}

void CharacterActor::Strafe(Vec3 direction, float movementMultiplier) {
  direction = Normalized(direction);
  Vec2 blend(direction.x, direction.z);
  if (Target) {
    const Vec3 facing = Normalized(Target->Position() - Position());
    LookDirection(facing, 1);
    // Splits the walk into sideways and forward parts relative to the facing. With the target
    // along +z, walking along +z gives (0, 1) and along -x gives (1, 0). Without a target the
    // world's x and z serve instead.
    blend = {glm::dot(direction, glm::cross(facing, kUp)), glm::dot(direction, facing)};
  }
  SetBlend(Normalized(blend));
  agent->Move(HandleMovementSpeed(direction, movementMultiplier).step);
}

void CharacterActor::MoveAgentWithDestionation(Vec3 destination) {
  if (!agent->IsOnNavMesh()) return;
  agent->speed = GetMovementSpeed(GetCombatUnit());
  agent->SetDestination(destination);
  if (animator) animator->SetFloat(anim_y, 1);
  // A character that cannot move keeps its rotation.
  if (agent->speed <= 0) return;
  // Just aimed, the path it walks is the path to the destination.
  static NavMeshPath path;
  const bool found = agent->CurrentPath(path);
  // Faces the next corner, not the destination, which may lie behind a wall. With fewer than two
  // corners it faces the destination.
  LookDirection((found && path.corners.size() >= 2 ? path.corners[1] : destination) - Position(), 1);
}

void CharacterActor::StopMovement() {
  // Without an animator nothing below happens, including the flags and the event.
  if (!animator) return;
  SetBlend({0, 0});
  IsDashing = isMoving = isAttacking = false;
  isStanding = true;
  OnStartStanding.Raise();
}

void CharacterActor::StopAgent() {
  if (!agent->IsOnNavMesh()) return;
  agent->SetStopped(true);
  // Aiming at its own position replaces the old destination, so the agent does not resume that
  // path when the stop is lifted.
  agent->SetDestination(Position());
  if (animator) animator->SetFloat(anim_y, 0);
}

void CharacterActor::WarpTo(Vec3 destination) {
  Object().SetActive(true);
  if (agent) agent->Warp(destination);
  StopMovement();
  OnWarped.Raise();
}

void CharacterActor::SetBlend(Vec2 blend) {
  if (!animator) return;
  animator->SetFloat(anim_x, blend.x);
  animator->SetFloat(anim_y, blend.y);
}

bool CharacterActor::HandleTweenMovement(Vec3 direction, Vec3 destination, float duration, Ease easeType,
                                         bool accountForEmptySpace, std::function<void()> callBackEvent) {
  // Ends any earlier dash and switches the agent back on, which the path queries below rely on.
  // This happens even if the new dash is then refused.
  KillDash();
  if (glm::any(glm::isnan(destination))) {
    LogError("DESTINATION IS NAN");
    return false;
  }
  const auto onMesh = [this](Vec3 point) { return NavmeshUltility::GetClosestNavMeshPoint(point, agent); };
  const Vec3 start = Position(), closest = onMesh(destination);
  const float length = Distance(start, destination);
  if (NavmeshUltility::GetNavmeshPathLength(*agent, destination) <= kLongestDashPath &&
      Distance(closest, destination) < kDashSnap) {
    destination = closest;
    // Keeps the speed when the end moves: 10 units in 0.5 s is 20 units a second, so an end 9.5
    // away takes 0.475 s. A length of 0 would divide by zero.
    if (length > 0) duration = Distance(closest, start) / (length / duration);
  } else if (const auto wall = NavmeshUltility::IsBlockedByWall(Object(), direction, length); wall.hit) {
    // The dash ends at the mesh point nearest to the wall, and the duration stays as given.
    destination = onMesh(wall.point);
  }
  if (accountForEmptySpace) {
    const NavMeshPath* path = PathTo(*agent, destination);
    // A straight line of 8 with a path of only 5 is refused, since 8 > 5.5; a path of 7.6 passes.
    // The test comes before the agent is switched off, so a refusal leaves it running.
    if (path && Distance(start, destination) > path->Length() + kGapSlack) {
      LogInfo("Got Returned");
      return false;
    }
  }

  // From here until KillDash only the tween moves the body.
  agent->SetEnabled(false);
  destination = onMesh(destination);
  const auto arrive = [this, destination, callBackEvent = std::move(callBackEvent)] {
    agent->Warp(destination);
    KillDash();
    // Called last, once the agent is back on, so that a dash begun by the callback is not ended by
    // the KillDash above.
    if (callBackEvent) callBackEvent();
  };
  // One that takes no time has arrived by now, and its callback may have begun the next.
  const TweenHandle tween = TweenPosition(Object(), destination, duration).WithEase(easeType).OnComplete(arrive).Play();
  if (tween.IsActive()) dashTween = tween;
  return true;
}

void CharacterActor::KillDash() {
  dashTween.Kill();
  agent->SetEnabled(true);
  // Also lifts a stop set by StopAgent, whether or not a dash was running.
  agent->SetStopped(false);
}

Vec3 CharacterActor::GetDashPoint(Vec3 direction, float distance, const NavMeshAgent& agent) {
  // Only the heading of the direction counts: (0, 0, 4) with a distance of 3 looks 3 units ahead
  // along z.
  const Vec3 ground = NavmeshUltility::TopRayCastPoint(agent.Position() + Normalized(direction) * distance);
  return NavmeshUltility::GetAgentQueryPoint(ground, agent);
}

}  // namespace grimvale
