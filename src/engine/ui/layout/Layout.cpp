/*
 * Sizes child rectangles and places them in a row, a column or a grid. An enabled layout enters
 * itself in its own rectangle, and takes itself out when disabled. A stack finds its preferred
 * height and its arrangement through the same Measure, so that the two agree for a given width; a
 * grid does so through ColumnsIn and BlockSize. The items are gathered afresh for each call, in
 * the order of the children.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER_CLASS(HorizontalLayout);
REGISTER_CLASS(VerticalLayout);
REGISTER_CLASS(GridLayout);

void Layout::Describe(Schema<Layout>& schema) { schema.Field("padding", &Layout::padding); }

void Layout::Enabled() {
  GetRect().layout = this;
  GetRect().InvalidateLayout();
}

void Layout::Disabled() { GetRect().layout = nullptr; }

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  for (const GameObject* child : Object().Children()) {
    RectTransform* rect = RectTransform::Find(child);
    if (rect && rect->IsActiveAndEnabled() && !rect->ignoreLayout) items.push_back({rect});
  }
  return items;
}

void StackLayout::Describe(Schema<StackLayout>& schema) {
  schema.Extends<Layout>();
  schema.Field("spacing", &StackLayout::spacing);
  schema.Field("align", &StackLayout::align);
  schema.Field("stretch", &StackLayout::stretch);
}

void StackLayout::Validate(const Json& fields, Reader& reader) {
  for (const GameObject* child : Object().Children()) {
    auto* rect = child->GetComponent<RectTransform>();
    // A child without a graphic may lack an extent; one that draws would silently be invisible.
    if (!child->GetComponent<Graphic>() || (rect && (rect->ignoreLayout || Item{rect}.HasExtent(axis)))) continue;
    fields.Fail(fmt::format(R"("{}" would have no {}: give it a "size", "flex", "fit" or "ignoreLayout")", child->PathName(),
                            axis == 0 ? "width" : "height"));
  }
}

float StackLayout::Extent(const std::vector<Vec2>& sizes, int side) const {
  // Starting at minus one gap makes up for the gap added after the last item: 30 and 50 with a
  // spacing of 10 give 90.
  float extent = side == axis && !sizes.empty() ? -spacing : 0;
  for (const Vec2& size : sizes) extent = side == axis ? extent + size[side] + spacing : std::max(extent, size[side]);
  return extent;
}

std::vector<Vec2> StackLayout::Measure(const std::vector<Item>& items, float width, std::optional<float> height) const {
  std::vector<Vec2> sizes(items.size());
  const auto share = [&](int side, float room) {
    float flex = 0;
    for (const Item& item : items) flex += item.rect->flex;
    // Spare room is added to the items' own sizes: 80 shared by flex 1 and 3 adds 20 and 60. When
    // room is short nothing is shrunk, and the items run over.
    const float spare = std::max(room - Extent(sizes, side), 0.f);
    for (size_t i = 0; i < items.size(); i++) {
      if (side == axis && flex > 0) sizes[i][side] += spare * items[i].rect->flex / flex;
      if (side != axis && (stretch || items[i].Stretches(side))) sizes[i][side] = room;
    }
  };
  // Widths come first, because a text's height depends on its width.
  for (size_t i = 0; i < items.size(); i++) sizes[i].x = items[i].Width();
  share(0, width);
  for (size_t i = 0; i < items.size(); i++) sizes[i].y = items[i].Height(sizes[i].x);
  if (height) share(1, *height);
  return sizes;
}

float StackLayout::PreferredWidth() const {
  std::vector<Vec2> sizes;
  for (const Item& item : Items()) sizes.emplace_back(item.Width(), 0.f);
  return Extent(sizes, 0) + padding.Sum().x;
}

float StackLayout::PreferredHeight(float width) const {
  return Extent(Measure(Items(), width - padding.Sum().x, std::nullopt), 1) + padding.Sum().y;
}

void StackLayout::Arrange(const Rect& area) {
  const Rect room = padding.Inset(area);
  const std::vector<Item> items = Items();
  const std::vector<Vec2> sizes = Measure(items, room.Width(), room.Height());
  const float extent = Extent(sizes, axis);
  const float start = room.min[axis] + (room.Size()[axis] - extent) * align.min[axis];
  float passed = 0;
  for (size_t i = 0; i < items.size(); i++) {
    Vec2 corner = room.min + (room.Size() - sizes[i]) * align.min;
    // Heights count upwards, so a column is filled from the top: with start 40 and extent 60,
    // heights of 20 and 30 and a gap of 10 put the corners at 80 and 40.
    corner[axis] = axis == 0 ? start + passed : start + extent - passed - sizes[i].y;
    items[i].Put({corner, corner + sizes[i]});
    passed += sizes[i][axis] + spacing;
  }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Extends<Layout>();
  schema.Field("cell", &GridLayout::cell);
  schema.Field("spacing", &GridLayout::spacing);
  schema.Field("columns", &GridLayout::columns);
  schema.Field("align", &GridLayout::align);
}

void GridLayout::SetColumns(int count) {
  columns = count;
  GetRect().InvalidateLayout();
}

int GridLayout::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  // One gap is added because a row has one gap fewer than columns: cells of 100 with gaps of 10
  // fit 3 times into 320. The 0.01 keeps a rounding error from losing a column, and the lower
  // limit of 1 keeps later divisions valid.
  return std::clamp(FloorToInt((width - padding.Sum().x + spacing.x + 0.01f) / (cell.x + spacing.x)), 1, 1000);
}

Vec2 GridLayout::BlockSize(int count, int across) const {
  // Rows are rounded up, so 7 items in 3 columns take 3 rows. An empty grid must not reach the
  // division, since PreferredWidth then passes 0 columns.
  return count > 0 ? Vec2(across, (count + across - 1) / across) * (cell + spacing) - spacing : Vec2(0.f);
}

float GridLayout::PreferredWidth() const {
  const int count = static_cast<int>(Items().size());
  return BlockSize(count, columns > 0 ? std::min(columns, count) : count).x + padding.Sum().x;
}

float GridLayout::PreferredHeight(float width) const {
  return BlockSize(static_cast<int>(Items().size()), ColumnsIn(width)).y + padding.Sum().y;
}

void GridLayout::Arrange(const Rect& area) {
  const Rect room = padding.Inset(area);
  const std::vector<Item> items = Items();
  // The full width goes in, because ColumnsIn takes the padding off itself.
  const int across = ColumnsIn(area.Width());
  const Vec2 block = BlockSize(static_cast<int>(items.size()), across);
  // This is the low corner of the top left cell, from which the rows go down.
  const Vec2 first = room.min + (room.Size() - block) * align.min + Vec2(0.f, block.y - cell.y);
  for (int i = 0; const Item& item : items) {
    const Vec2 corner = first + Vec2(i % across, -(i / across)) * (cell + spacing);
    item.Put({corner, corner + cell});
    i++;
  }
}

}  // namespace engine
