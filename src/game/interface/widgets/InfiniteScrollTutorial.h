#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class HorizontalLayout;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace grimvale {

/// Makes a sideways strip of equally wide pages scroll round without end.
class InfiniteScrollTutorial : public Component {
 public:
  static void Describe(Schema<InfiniteScrollTutorial>& schema);

 private:
  void Start() override;
  void Update() override;
  float ItemStride() const;

  /// Must not be `bounded`. It keeps its velocity when the content jumps.
  Ref<ScrollView> scrollRect;
  /// The content is anchored at the viewport's left.
  Ref<RectTransform> viewPortTransform, contentTransform;
  /// The content's layout.
  Ref<HorizontalLayout> HLG;
  /// The loop's items, in order.
  std::vector<Ref<RectTransform>> ItemLists;
};

}  // namespace grimvale
