/*
 * Makes a horizontal row of items look endless. Start pads the row with copies on both sides, and
 * Update shifts the content by one full set of items when it has moved too far either way, so the
 * jump lands on the same picture. Both rely on ItemStride, which takes the first item's width for
 * all, so the items must be equally wide and the list must not be empty.
 */
#include "game/interface/widgets/InfiniteScrollTutorial.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"

namespace grimvale {

REGISTER_CLASS(InfiniteScrollTutorial);

void InfiniteScrollTutorial::Describe(Schema<InfiniteScrollTutorial>& schema) {
  schema.Field("scrollRect", &InfiniteScrollTutorial::scrollRect);
  schema.Field("viewPortTransform", &InfiniteScrollTutorial::viewPortTransform);
  schema.Field("contentTransform", &InfiniteScrollTutorial::contentTransform);
  schema.Field("HLG", &InfiniteScrollTutorial::HLG);
  schema.Field("ItemLists", &InfiniteScrollTutorial::ItemLists);
}

float InfiniteScrollTutorial::ItemStride() const { return ItemLists.at(0)->Size().x + HLG->Spacing(); }

void InfiniteScrollTutorial::Start() {
  const float stride = ItemStride();
  // A viewport 500 wide with a stride of 120 needs 5 copies on each side. A stride of zero or less
  // makes none.
  const int copies = stride > 0 ? CeilToInt(viewPortTransform->Size().x / stride) : 0;
  const int count = static_cast<int>(ItemLists.size());
  GameObject* content = &contentTransform->Object();
  for (int i = 0; i < copies; i++) {
    GetScene().Instantiate(ItemLists[i % count]->Object(), content);
    // Each copy goes to the front, so the list is walked backwards. With items A, B, C and four
    // copies, the left side reads C, A, B, C and the right side A, B, C, A.
    GetScene().Instantiate(ItemLists[count - 1 - i % count]->Object(), content).SetSiblingIndex(0);
  }
  // Shifting by the width of the left copies makes the view open on the first original item.
  contentTransform->SetAnchoredPosition({-stride * static_cast<float>(copies), contentTransform->AnchoredPosition().y});
}

void InfiniteScrollTutorial::Update() {
  const Vec2 position = contentTransform->AnchoredPosition();
  // Three items with a stride of 120 give a loop of 360: a position of 5 becomes -355, and -365
  // becomes -5.
  const Vec2 loop{ItemStride() * static_cast<float>(ItemLists.size()), 0.f};
  if (position.x > 0) contentTransform->SetAnchoredPosition(position - loop);
  if (position.x < -loop.x) contentTransform->SetAnchoredPosition(position + loop);
}

}  // namespace grimvale
