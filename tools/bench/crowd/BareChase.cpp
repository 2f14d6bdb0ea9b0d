#include "bench/crowd/BareChase.h"

#include <btBulletCollisionCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "bench/crowd/Chase.h"
#include "engine/navigation/NavMesh.h"

namespace grimvale {

using namespace engine;
using glm::value_ptr;

namespace {

constexpr int kChaserGroup = 1, kShotGroup = 2;

struct Goal {
  dtPolyRef polygon = 0;
  Vec3 point{0.f};
};

Goal Locate(const dtCrowd& crowd, Vec3 point) {
  Goal goal;
  crowd.getNavMeshQuery()->findNearestPoly(value_ptr(point), value_ptr(Vec3(2.f)), crowd.getFilter(0), &goal.polygon,
                                           value_ptr(goal.point));
  return goal;
}

void Place(btCollisionObject& body, Vec3 at) { body.getWorldTransform().setOrigin({at.x, at.y, at.z}); }

}  // namespace

Samples TimeBareChase(int chasers, int shots, int frames) {
  std::vector<BakeSource> sources{{Chase::Ground(), 0}};
  for (const Shape& pillar : Chase::Pillars()) sources.push_back({pillar});
  const NavMesh mesh({}, sources, {});
  dtCrowd crowd;
  // The crowd only reads the mesh, but its signature does not say so.
  crowd.init(chasers, Chase::kChaserRadius, const_cast<dtNavMesh*>(&mesh.Polygons()));
  const dtCrowdAgentParams params{.radius = Chase::kChaserRadius,
                                  .height = 2.f,
                                  .maxAcceleration = 60.f,
                                  .maxSpeed = Chase::kChaserSpeed,
                                  .collisionQueryRange = Chase::kChaserRadius * 4.f,
                                  .separationWeight = 2.f,
                                  .updateFlags = DT_CROWD_SEPARATION};

  btCapsuleShape capsule(Chase::kChaserRadius, 1.f);
  btSphereShape ball(Chase::kShotRadius);
  std::vector<btCollisionObject> bodies(static_cast<size_t>(chasers + shots));
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  for (int i = 0; btCollisionObject & body : bodies) {
    const bool isChaser = i < chasers;
    const Vec3 start = isChaser ? Locate(crowd, Chase::ChaserStart(i, chasers)).point : Chase::ShotAt(i - chasers, 0.f);
    if (isChaser) crowd.addAgent(value_ptr(start), &params);
    body.setCollisionShape(isChaser ? static_cast<btCollisionShape*>(&capsule) : &ball);
    body.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    Place(body, start);
    world.addCollisionObject(&body, isChaser ? kChaserGroup : kShotGroup, isChaser ? kShotGroup : kChaserGroup);
    i++;
  }

  Samples samples;
  for (int frame = 0; frame < frames; frame++) {
    const float now = static_cast<float>(frame) * kPhysicsStep;
    samples.TimeThread([&] {
      const Goal goal = Locate(crowd, Chase::QuarryAt(now));
      for (int i = 0; i < chasers; i++) crowd.requestMoveTarget(i, goal.polygon, value_ptr(goal.point));
      crowd.update(kPhysicsStep, nullptr);
      for (int i = 0; btCollisionObject & body : bodies) {
        Place(body, i < chasers ? glm::make_vec3(crowd.getAgent(i)->npos) + kUp : Chase::ShotAt(i - chasers, now));
        i++;
      }
      world.performDiscreteCollisionDetection();
    });
  }
  return samples;
}

}  // namespace grimvale
