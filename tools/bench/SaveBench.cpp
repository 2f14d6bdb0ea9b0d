#include "bench/Budget.h"
#include "common/TempFolder.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/SaveHandlers.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/shell/Game.h"

namespace grimvale {

/// The largest common record, in a well-filled bag, with the frame's share of handing it to the backend.
MEASURE(Saves) {
  constexpr int kPieces = 200, kStoresInFrame = 5;
  const TempFolder folder;
  Game game({folder.path});
  bool loaded = false;
  SaveHandler::Initialize(
      "player", &game.assets.Get<CloudDatabaseSetting>("CloudDatabaseSetting"), {}, [&] { loaded = true; }, MakeSaveHandlers());
  while (!loaded) game.scene.Step(kPhysicsStep);

  std::vector<std::shared_ptr<TetrisEquipmentSaveData>> bag;
  for (int i = 0; i < kPieces; i++) {
    const auto& piece = bag.emplace_back(std::make_shared<TetrisEquipmentSaveData>());
    piece->KEY = fmt::format("{:08}-0000-4000-8000-000000000000", i);
    piece->SavedAffixes.assign(6, AffixSave::Roll("CriticalDamage_3", AffixSaveType::Explicit));
    piece->Store();
  }

  backend::Client& client = Cloud::Get().Client();
  Samples frames;
  for (int frame = 0; frame < 2000; frame++) {
    client.Flush();
    frames.TimeThread([&] {
      client.Pump();
      for (int i = 0; i < kStoresInFrame; i++) bag[(frame * kStoresInFrame + i) % kPieces]->Store();
      client.EndFrame(kPhysicsStep);
    });
  }
  ReportAtMost("storing a grid piece with six affixes, on the main thread", frames.Median() * 1000 / kStoresInFrame, 20, "µs");
}

}  // namespace grimvale
