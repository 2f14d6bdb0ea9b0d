/*
 * Goes through the listed views in order and calls InitView before Subscribe, so each is set up
 * before it follows changes.
 */
#include "game/shell/SaveViewManager.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(SaveViewManager);

void SaveViewManager::Describe(Schema<SaveViewManager>& schema) { schema.Field("views", &SaveViewManager::views); }

void SaveViewManager::Initialize() {
  for (const Ref<SaveView>& view : views) {
    view->InitView();
    view->Subscribe();
  }
}

}  // namespace grimvale
