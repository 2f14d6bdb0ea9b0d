/*
 * Moves one agent over a navigation mesh. Steer turns the route into a wanted velocity, Step eases
 * the real velocity toward the one it is given, and Slide moves the place and tells the route
 * which polygons were crossed. Steer has to run before Step, which clears the flag that Steer
 * reads. A route exists only while there is a mesh, since Reset drops both together.
 */
#include "engine/navigation/Walker.h"

#include <utility>

namespace engine {
namespace {

constexpr float kArrived = 0.02f;

// One infinite or NaN component spoils the sum, so a single test covers all three.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace

bool Walker::Place(NavQuery* mesh, Vec3 position) {
  const auto found = mesh ? mesh->Nearest(position, NavQuery::kReach, settings.areaMask) : std::nullopt;
  if (!found) {
    Reset();
    return false;
  }
  query = mesh;
  version = mesh->Version();
  place = *found;
  if (!route.IsEmpty()) {
    // Clearing drops only the corridor, whose polygons may belong to another mesh, so Goal can
    // still be read to aim anew.
    route.Clear();
    SetDestination(route.Goal());
  }
  return true;
}

void Walker::Reset() {
  query = nullptr;
  route.Clear();
  velocity = Vec3(0.f);
  velocityWritten = walking = false;
}

void Walker::Slide(Vec3 offset) {
  if (!query || offset == Vec3(0.f) || !IsFinite(offset)) return;
  place = query->Slide(place, place.position + offset, settings.areaMask);
  route.Advance(query->Crossed());
  if (route.HasStrayed()) SetDestination(route.Goal());
}

bool Walker::SetDestination(Vec3 target) { return query && route.Aim(*query, place, target, settings.areaMask); }

bool Walker::CalculatePath(Vec3 target, NavMeshPath& path) const {
  path.Clear();
  if (!query) return false;
  // Starting from its own route saves a search, and gives the corners that it would really walk.
  static Route trial;
  // A copy, so aiming it leaves the real route alone.
  trial = route;
  if (!trial.Aim(*query, place, target, settings.areaMask)) return false;
  trial.Trace(*query, place.position, path);
  return true;
}

void Walker::TracePath(NavMeshPath& path) const {
  if (query) {
    route.Trace(*query, place.position, path);
  } else {
    path.Clear();
  }
}

float Walker::RemainingDistance() const {
  if (route.IsEmpty()) return 0.f;
  static NavMeshPath path;
  TracePath(path);
  return path.Length();
}

void Walker::SetVelocity(Vec3 value) {
  if (!query || !IsFinite(value)) return;
  velocity = Flat(value);
  velocityWritten = true;
}

Vec3 Walker::Steer(float deltaTime) {
  walking = false;
  if (route.IsEmpty()) return Vec3(0.f);
  const float direct = Length(Flat(route.End() - place.position));
  // A route that ends at a closed gate is kept, to be taken up again when the gate opens.
  if (direct <= kArrived && route.Status() == NavPathStatus::Complete) route.Clear();
  if (direct <= kArrived || stopped) return Vec3(0.f);

  const Vec3 corner = route.NextCorner(*query, place.position);
  float speed = std::max(settings.speed, 0.f);
  // Stopping from speed v takes v * v / 2a, about 0.1 units at 3.5 and 60, but at least one
  // frame's travel is allowed for.
  const float brakingDistance = speed * std::max(deltaTime, speed / (2.f * settings.acceleration));
  if (direct < settings.stoppingDistance + brakingDistance) {
    // The straight distance is never more than the way's length, so the costlier walk along the
    // corners is needed only this near the end.
    const float left = (corner == route.End() ? direct : RemainingDistance()) - settings.stoppingDistance;
    if (left <= 0.f) return Vec3(0.f);
    // The root slows it at half its acceleration, and the last term keeps one frame from
    // overshooting.
    speed = std::min({speed, std::sqrt(left * settings.acceleration), left / deltaTime});
  }
  walking = speed > 0.f && !velocityWritten;
  return Normalized(Flat(corner - place.position)) * speed;
}

void Walker::Step(Vec3 wanted, Vec3 push, float deltaTime) {
  // A velocity that was set by hand is used unchanged for one step.
  if (!std::exchange(velocityWritten, false)) velocity = MoveTowards(velocity, wanted, settings.acceleration * deltaTime);
  if (settings.updatePosition) Slide(velocity * deltaTime + push);
}

}  // namespace engine
