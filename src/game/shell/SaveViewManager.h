#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// A view that shows save records and follows their changes.
class SaveView : public Component {
 public:
  virtual void InitView() = 0;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
};

/// Starts a list of such views, once the saves are there.
class SaveViewManager : public Component {
 public:
  static void Describe(Schema<SaveViewManager>& schema);

  void Initialize();

 private:
  std::vector<Ref<SaveView>> views;
};

}  // namespace grimvale
