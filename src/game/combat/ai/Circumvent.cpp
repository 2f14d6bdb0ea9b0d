/*
 * Moves a character round his target, either to a spot beside it or along an arc to its far side.
 * OnStart plans once if there is a target, and Navigate then calls Walk in each frame that lets
 * him move, until he arrives or his time is up. Both classes share that loop and the destination,
 * which alone decides arrival. The special one replaces Plan and Walk, and moves the agent step by
 * step instead of giving it a path. Neither plans again when the target moves.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/combat/ai/NavmeshAgentTask.h"

namespace grimvale {

/// Steps to the side of the target, at attack range.
class Circumvent : public NavmeshAgentTask {
 protected:
  virtual void Plan(Vec3 target) {
    const Vec3 approach = Normalized(target - characterActor->Position());
    // The approach is turned a quarter round the vertical: from the origin to a target at (0, 0,
    // 10) with a range of 2, this gives (-2, 0, 10).
    destination = target + AttackRange() * Vec3(-approach.z, approach.y, approach.x);
    Walk();
  }
  virtual void Walk() { characterActor->MoveAgentWithDestionation(destination); }

 private:
  static constexpr float kArrived = 0.5f;

  void OnStart() override {
    NavmeshAgentTask::OnStart();
    // Without a target this stands, so the first Navigate finds him arrived and succeeds.
    destination = characterActor->Position();
    if (characterActor->Target) Plan(characterActor->Target->Position());
  }

  TaskStatus Navigate() override {
    if (Distance(characterActor->Position(), destination) < kArrived) return TaskStatus::Success;
    // The state is tested first, because ResumeAgent lifts a stop and must not do so while another
    // animation plays.
    if (characterActor->animator->IsInState(CharacterActor::ANIMSTATENAME_DEFAULT) && ResumeAgent()) Walk();
    if (!IsTimeUp()) return TaskStatus::Running;
    characterActor->StopAgent();
    return TaskStatus::Failure;
  }
};

/// Sidles along an arc round where the target stood, facing it, and ends on its far side.
class Circumvent_Special : public Circumvent {
 public:
  static void Describe(Schema<Circumvent_Special>& schema) {
    schema.Extends<NavmeshAgentTask>();
    schema.Field("radius", &Circumvent_Special::radius);
    schema.Field("arcSegments", &Circumvent_Special::arcSegments);
    schema.Field("moveSpeed", &Circumvent_Special::moveSpeed);
    schema.Field("animXSmooth", &Circumvent_Special::animXSmooth);
  }

 private:
  static constexpr float kWidestTurn = 60.f, kPointReached = 0.2f, kTurnRate = 10.f;
  static constexpr int kFewestSegments = 3;

  void Plan(Vec3 target) override {
    initTargetPosition = target;
    const Vec3 position = characterActor->Position(), approach = Normalized(Flat(target - position));
    float turn = Rng().Range(-kWidestTurn, kWidestTurn);
    if (glm::dot(glm::cross(approach, kUp), characterActor->Object().Right()) < 0) turn = -turn;
    destination = target + Flat(Yaw(turn) * approach) * radius;

    const auto bearing = [&](Vec3 point) { return std::atan2(point.z - target.z, point.x - target.x); };
    const float start = bearing(position);
    // The shorter way to the far point is 180 degrees less the turn: a turn of 60 leaves a sweep
    // of 120, and one of 0 leaves 180.
    float sweep = Radians(DeltaAngle(Degrees(start), Degrees(bearing(destination))));
    if ((sweep < 0) != (turn < 0)) sweep = -sweep;
    isClockwise = sweep < 0;

    // At least three pieces keep the path bent round the target; a single piece over 180 degrees
    // would lead straight through it.
    const int count = std::max(kFewestSegments, arcSegments);
    arcPoints.clear();
    arcIndex = 0;
    // Starts at 1 because point 0 would be his own bearing. A sweep of 120 degrees in 8 pieces
    // puts a point at every 15.
    for (int i = 1; i <= count; i++) {
      const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(count);
      arcPoints.push_back(target + Vec3(std::cos(angle), 0.f, std::sin(angle)) * radius);
    }
  }

  void Walk() override {
    const Vec3 position = characterActor->Position();
    if (arcIndex < arcPoints.size() && Distance(position, AimPoint()) < kPointReached) arcIndex++;
    const Vec3 heading = Flat(Normalized(AimPoint() - position));
    // This covers one frame only, so Walk has to be called in each frame for him to keep going.
    agent->Move(heading * DeltaTime() * moveSpeed);

    Animator& animator = *characterActor->animator;
    const float side = Lerp(animator.GetFloat(CharacterActor::anim_x), isClockwise ? -1.f : 1.f, DeltaTime() * animXSmooth);
    animator.SetFloat(CharacterActor::anim_x, side);
    if (LengthSquared(heading) > 0.0001f)
      characterActor->LookDirection(initTargetPosition - characterActor->Position(), kTurnRate);
  }

  // Once the arc's points are used up, he heads for the destination itself.
  Vec3 AimPoint() const { return arcIndex < arcPoints.size() ? arcPoints[arcIndex] : destination; }

  /// The arc's distance from the target, and the number of straight pieces in it.
  float radius = 8;
  int arcSegments = 8;
  /// Units a second, whatever the character's stats.
  float moveSpeed = 4;
  /// How quickly the sidestep blends in.
  float animXSmooth = 10;

  std::vector<Vec3> arcPoints;
  size_t arcIndex = 0;
  bool isClockwise = false;
  Vec3 initTargetPosition{0.f};
};

REGISTER_CLASS(Circumvent);
REGISTER_CLASS(Circumvent_Special);

}  // namespace grimvale
