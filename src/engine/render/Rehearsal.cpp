#include "engine/render/Rehearsal.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderView.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {
namespace {

std::vector<Rehearsals::Act>& All() {
  static std::vector<Rehearsals::Act> acts;
  return acts;
}

}  // namespace

bool Rehearsals::Add(Act act) {
  All().push_back(act);
  return true;
}

void Rehearsals::Perform(Gpu& gpu) {
  const Gpu::Destination before = gpu.CurrentDestination();
  // With depth, as the cameras' pictures have; their size does not matter to the driver.
  RenderTarget stage;
  stage.Prepare(gpu, Int2(8), true);
  gpu.DrawInto(stage);
  gpu.Clear(kBlack);
  const DrawState state = gpu.State();
  // Looking down at the origin, where the rehearsals draw.
  const RenderView view(gpu, {0, 10, 0}, AngleAxis(90, kRight), glm::perspectiveLH_NO(Radians(60), 1.f, 0.1f, 100.f), Lighting{});
  for (const Act act : All()) {
    gpu.Set(DrawState{});
    Guarded("rehearsing a draw", [&] { act(view); });
  }
  gpu.Set(state);
  gpu.DrawInto(before);
}

Mesh Rehearsals::Triangle() {
  Mesh mesh;
  for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(0, 0, 1), Vec3(1, 0, -1)}) mesh.vertices.push_back({.position = corner});
  mesh.indices = {0, 1, 2};
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace engine
