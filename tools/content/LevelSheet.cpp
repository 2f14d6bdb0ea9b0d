/*
 * Renders level templates into one sheet, a row for each. Every row instantiates its template,
 * generates it if it has a generator, picks the places to look from, steps the scene once and
 * draws four frames. All frames pass through the same render target and bitmap, so each is blended
 * into the sheet before the next is drawn.
 */
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "content/ContentCheck.h"
#include "engine/assets/ShippedContent.h"
#include "engine/dungeon/BuiltLevel.h"
#include "engine/dungeon/DungeonGenerator.h"
#include "engine/dungeon/Level.h"
#include "engine/render/RenderView.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {
namespace {

// Has the 9:16 shape of the projection in ViewFrom; changing one alone would stretch the picture.
const Int2 kFrame{540, 960};
constexpr int kColumns = 4;

/// What the player sees while standing there.
RenderView ViewFrom(Gpu& gpu, const LightPalette& palette, Vec3 hero) {
  const Quat pitch = Euler({55, 0, 0});
  // Backs off 31 along the view from a point 2 ahead of the hero, which puts the camera about 25
  // above him and 16 behind.
  return {gpu, hero + kForward * 2.f - pitch * kForward * 31.f, pitch, glm::perspectiveLH_NO(Radians(42), 9.f / 16, 5.f, 80.f),
          Lighting{palette, hero, 2.5f, 10}};
}

RenderView PlanOf(Gpu& gpu, const FloorShape& floor) {
  // The tighter side sets the scale and 0.55 leaves a tenth spare: a floor of 54 x 48 gets a view
  // of 59.4 x 105.6.
  const Vec2 size = floor.high - floor.low, half = Vec2(kFrame) * 0.55f * std::max(size.x / kFrame.x, size.y / kFrame.y);
  return {gpu,
          InWorld((floor.low + floor.high) / 2.f, 50),
          Euler({90, 0, 0}),
          glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 1.f, 99.f),
          {},
          LayerMask(Layer::Named("Minimap")).bits};
}

}  // namespace

// A row for each template: the origin, the middle room, the last room and the plan.
CONTACT_SHEET(levels) {
  std::vector<std::string> templates = names;
  if (names.empty()) {
    for (const ContentFile* file : scene.GetAssets().files.Under("templates/DungeonGenerator")) templates.push_back(file->name);
  }
  Gpu gpu(SourceFolder() + "/content/shaders");
  RenderWorld& world = scene.Get<RenderWorld>();
  RenderTarget target;
  Bitmap sheet(kFrame * Int2(kColumns, templates.size())), frame(kFrame);
  target.Prepare(gpu, kFrame, true);
  for (int row = 0; row < std::ssize(templates); row++) {
    GameObject& root = scene.Instantiate(templates[row]);
    // The row serves as the seed, so a template's level can change with its place in the list.
    if (auto* generator = root.GetComponent<DungeonGenerator>()) generator->Build(root, row);
    const auto* built = root.GetComponentInChildren<BuiltLevel>();
    if (!built) throw DataError(templates[row] + " is no level");
    const Level& level = built->GetLevel();
    // The origin comes first, so the list is never empty, even for a level without rooms.
    std::vector<Vec3> stops{Vec3(0)};
    for (const Room& room : level.layout.rooms) {
      if (room.kind != RoomKind::Corridor) stops.push_back(InWorld(LevelLayout::CenterOf(room.center)));
      if (room.kind == RoomKind::End) break;
    }
    scene.Step(kPhysicsStep);
    for (int column = 0; column < kColumns; column++) {
      gpu.DrawInto(target);
      gpu.Clear(kBlack);
      const bool last = column == kColumns - 1;
      // Six stops give the indices 0, 2 and 5. The last column must take the plan, as its index
      // could pass the end.
      world.Draw(last ? PlanOf(gpu, level.shape) : ViewFrom(gpu, world.palette, stops[(stops.size() - 1) * column / 2]));
      std::memcpy(frame.texels.data(), target.Read(gpu).data(), frame.texels.size() * sizeof(Texel));
      sheet.Blend(frame, kFrame * Int2(column, row));
    }
    root.Destroy();
  }
  return sheet;
}

}  // namespace grimvale
