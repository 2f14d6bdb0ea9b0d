/*
 * Uploads a draw list and issues one draw call for each batch, after bringing the page textures
 * level with the atlas. CatchUp compares the serials of a page's entries with the last one copied,
 * so usually only new pictures are sent. Paint and PageTexture both call it before they touch
 * `pages`, which it also sizes.
 */
#include "engine/render/sprites/DrawListPainter.h"

#include <bit>

#include "engine/render/Rehearsal.h"
#include "engine/render/RenderView.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/sprites/DrawList.h"

namespace engine {
namespace {

constexpr int kLeastPageHeight = 64;

}  // namespace

// The effects, on the ground and standing. The interface draws in the first frame anyway, and only it shows grey.
REHEARSE(DrawLists) {
  Atlas atlas;
  DrawList list(atlas);
  DrawListPainter painter;
  list.Quad({}, {{-1, -1}, {1, 1}});
  for (const DrawState& state : {kOverlay, kTranslucent}) painter.Paint(view.gpu, list, view.viewProjection, state);
}

void DrawListPainter::Paint(Gpu& gpu, const DrawList& list, const Mat4& listToClip, const DrawState& state) {
  if (list.Batches().empty()) return;
  CatchUp(gpu, list.GetAtlas());
  geometry.Upload(gpu, {{3}, {2}, {4, Attribute::Type::Byte}}, list.Vertices(), list.Indices());
  gpu.Set(state);
  for (const DrawList::Batch& batch : list.Batches()) {
    Shader& shader = gpu.Use("draw_list", batch.saturation == 1 ? "" : "SATURATION");
    const Texture& picture = batch.texture ? *batch.texture : pages[batch.page].texture;
    shader.Set("uListToClip", listToClip);
    shader.Set("uSaturation", batch.saturation);
    // The atlas places its pictures on a whole page.
    shader.Set("uUvScale", batch.texture ? Vec2(1) : Vec2(Atlas::kPageSize) / Vec2(picture.Size()));
    shader.Set("uPicture", picture);
    geometry.Draw(gpu, batch.firstIndex, batch.indexCount);
  }
}

const Texture& DrawListPainter::PageTexture(Gpu& gpu, const Atlas& atlas, int page) {
  CatchUp(gpu, atlas);
  return pages.at(page).texture;
}

void DrawListPainter::CatchUp(Gpu& gpu, const Atlas& atlas) {
  const std::vector<Atlas::Page>& wanted = atlas.Pages();
  // Resizing a deque at its end leaves references to the remaining elements valid, so a texture
  // handed out by PageTexture keeps its place as pages are added.
  pages.resize(wanted.size());
  for (size_t i = 0; i < wanted.size(); i++) {
    const std::vector<Atlas::Entry>& entries = wanted[i].entries;
    Copy& copy = pages[i];
    // A texture that isn't ready holds nothing, so counting restarts and every entry is copied.
    // This also covers a page that was emptied and is filled again.
    if (!copy.texture.IsReady()) copy.copiedSerial = 0;
    // An emptied page gives its memory back.
    if (entries.empty()) copy.texture = Texture();
    if (entries.empty() || entries.back().serial <= copy.copiedSerial) continue;
    // The binary search relies on entries being in the order of rising serials.
    auto fresh =
        std::ranges::partition_point(entries, [&](const Atlas::Entry& entry) { return entry.serial <= copy.copiedSerial; });
    int reach = 0;
    // Measuring the new entries is enough: the older ones already fit the present texture, and it
    // is replaced only by a taller one.
    for (auto entry = fresh; entry != entries.end(); ++entry) reach = std::max(reach, entry->corner.y + entry->bitmap.size.y);
    if (!copy.texture.IsReady() || reach > copy.texture.Size().y) {
      // A reach of 300 gives 512 rows, and one of 20 gives the least height, 64.
      const int height =
          std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(reach))), kLeastPageHeight, Atlas::kPageSize);
      copy.texture.Upload(gpu, {Atlas::kPageSize, height}, nullptr);
      // The new texture has none of the old contents, so the older entries have to be copied again
      // too.
      fresh = entries.begin();
    }
    for (auto entry = fresh; entry != entries.end(); ++entry) {
      copy.texture.Update(entry->corner, entry->bitmap.size, reinterpret_cast<const uint8_t*>(entry->bitmap.texels.data()));
    }
    copy.copiedSerial = entries.back().serial;
  }
}

}  // namespace engine
