#include "engine/render/sprites/DrawListPainter.h"

#include "engine/render/gl/Shader.h"
#include "engine/render/sprites/DrawList.h"

namespace engine {

void DrawListPainter::Paint(Gpu& gpu, const DrawList& list, const Mat4& listToClip, const DrawState& state) {
  if (list.Batches().empty()) return;
  CatchUp(gpu, list.GetAtlas());
  geometry.Upload(gpu, {{3}, {2}, {4, Attribute::Type::Byte}}, list.Vertices(), list.Indices());
  gpu.Set(state);
  for (const DrawList::Batch& batch : list.Batches()) {
    Shader& shader = gpu.Use("draw_list", batch.saturation == 1 ? "" : "SATURATION");
    shader.Set("uListToClip", listToClip);
    shader.Set("uSaturation", batch.saturation);
    shader.Set("uPicture", batch.texture ? *batch.texture : pages[batch.page]);
    geometry.Draw(gpu, batch.firstIndex, batch.indexCount);
  }
}

const Texture& DrawListPainter::PageTexture(Gpu& gpu, const Atlas& atlas, int page) {
  CatchUp(gpu, atlas);
  return pages.at(page);
}

void DrawListPainter::CatchUp(Gpu& gpu, const Atlas& atlas) {
  if (generation != atlas.Generation() || !pages.front().IsReady()) {
    generation = atlas.Generation();
    copiedEntries = 0;
    pages.resize(1);
  }
  for (; copiedEntries < atlas.Entries().size(); copiedEntries++) {
    const Atlas::Entry& entry = atlas.Entries()[copiedEntries];
    if (entry.page == std::ssize(pages)) pages.emplace_back();
    Texture& page = pages[entry.page];
    if (!page.IsReady()) page.Upload(gpu, Int2(Atlas::kPageSize), nullptr);
    page.Update(entry.corner, entry.bitmap.size, reinterpret_cast<const uint8_t*>(entry.bitmap.texels.data()));
  }
}

}  // namespace engine
