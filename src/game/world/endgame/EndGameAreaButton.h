#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class EndGameSaveData;
struct AreaData;

/// A landmark on the end-game map. It opens when any of its prerequisites is cleared, and closes for good at three failures.
class EndGameAreaButton : public Component {
 public:
  static void Describe(Schema<EndGameAreaButton>& schema);

  /// Reads its row and its record, and shows them.
  void Init();
  bool IsAreaAvailable() const;
  bool AreaFailed() const;
  /// Cleared, and not failed out since.
  bool IsAreaCleared() const;
  bool NoPrerequisites() const;
  void EnterArea();

  const grimvale::AreaData* AreaData = nullptr;
  /// Nothing until the area has been entered.
  std::shared_ptr<EndGameSaveData> SaveData;

 private:
  void ShowRecord();

  /// The ID of its area.
  int id = 0;
  Ref<Image> landmarkIcon;
  /// Shows for a cleared area.
  Ref<GameObject> clearedFlag;
  /// Shows for an area that has been failed but not cleared, with one of the marks for each failure.
  Ref<GameObject> retryCounterBase;
  std::vector<Ref<GameObject>> retryCountMarks;
  /// The tint of the icon, which also loses its colour while the landmark is closed.
  Color landmarkUnlockColor{1.f};
  Ref<Button> button;
  Ref<Text> idText, levelText;
  /// Optional, and always hidden.
  Ref<GameObject> ingredientPanel;
  /// Shows while the landmark is open.
  Ref<GameObject> gameModePanel;
};

}  // namespace grimvale
