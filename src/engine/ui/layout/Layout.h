#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

/// Places an object's active children, in sibling order, and tells a rectangle that fits its content how much room they take.
class Layout : public Widget {
 public:
  static void Describe(Schema<Layout>& schema);

  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;
  virtual void Arrange(const Rect& area) = 0;

 protected:
  /// A child's rectangle, as a layout sees it.
  struct Item {
    float Width() const { return rect->WantedWidth(); }
    float Height(float width) const { return rect->WantedHeight(width); }
    bool Stretches(int axis) const { return rect->anchor.min[axis] != rect->anchor.max[axis]; }
    bool HasExtent(int axis) const { return rect->size[axis] > 0 || rect->flex > 0 || rect->Fits(axis); }
    void Put(const Rect& slot) const { rect->PlaceAt(slot); }

    RectTransform* rect;
  };

  std::vector<Item> Items() const;

  /// Room left free inside the rectangle's edges.
  Edges padding;

 private:
  void Enabled() override;
  void Disabled() override;
};

/// A row or a column. Children keep their own size unless they flex, fit their content or stretch across.
class StackLayout : public Layout {
 public:
  static void Describe(Schema<StackLayout>& schema);

  float Spacing() const { return spacing; }
  bool StretchesChildren() const { return stretch; }
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange(const Rect& area) override;

 protected:
  StackLayout(int axis, Vec2 align) : axis(axis), align{align, align} {}

 private:
  void Validate(const Json& fields, Reader& reader) override;
  /// The children's sizes inside so much room. Without a height, nothing flexes or stretches upward.
  std::vector<Vec2> Measure(const std::vector<Item>& items, float width, std::optional<float> height) const;
  /// How far children of these sizes reach together along one side.
  float Extent(const std::vector<Vec2>& sizes, int side) const;

  int axis;
  /// The gap between children.
  float spacing = 0;
  /// Where the children gather when there is room to spare: an anchor preset.
  Anchor align;
  /// Stretches every child across, as a stretching anchor does for one.
  bool stretch = false;
};

/// Left to right.
class HorizontalLayout : public StackLayout {
 public:
  HorizontalLayout() : StackLayout(0, {0.5f, 0.5f}) {}
};

/// Top to bottom.
class VerticalLayout : public StackLayout {
 public:
  VerticalLayout() : StackLayout(1, {0.5f, 1.f}) {}
};

/// Cells of one size, in rows from the top left.
class GridLayout : public Layout {
 public:
  static void Describe(Schema<GridLayout>& schema);

  int Columns() const { return ColumnsIn(GetRect().Size().x); }
  void SetColumns(int count);
  Vec2 CellSize() const { return cell; }
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange(const Rect& area) override;

 private:
  int ColumnsIn(float width) const;
  Vec2 BlockSize(int count, int across) const;

  Vec2 cell{100.f};
  /// The gaps between columns and between rows.
  Vec2 spacing{0.f};
  /// At 0, as many as there is room for.
  int columns = 0;
  /// Where the block of cells stands when there is room to spare: an anchor preset.
  Anchor align{{0.5f, 1.f}, {0.5f, 1.f}};
};

}  // namespace engine
