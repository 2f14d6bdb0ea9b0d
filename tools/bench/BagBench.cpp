#include "bench/Budget.h"
#include "common/Driver.h"
#include "common/TempFolder.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/progression/items/ItemSystem.h"

namespace grimvale {

MEASURE(Bag) {
  constexpr int kPieces = 200;
  const TempFolder data;
  Driver driver({.dataFolder = data.path, .startTime = 1'800'000'000'000});
  driver.Until([&] { return !driver.FindAll("StartButton").empty(); });
  driver.Tap(driver.PressPoint("StartButton"));
  driver.Until([&] { return driver.FindAll("SplashScreen").empty(); });
  driver.Wait(1);
  while (InventoryControllerBase::GetTetrisInventorySize() < kPieces) PlayerSaveData::GetPlayerSaveData()->AddInventorySpace();
  for (int i = 0; i < kPieces; i++)
    ItemSystem::GetNewEquipment(ItemSystem::GetRandomEquipmentID(), i % 4, i % 3, 1, false, false);

  Samples opening, scrolling;
  for (int visit = 0; visit < 9; visit++) {
    opening.TimeThread([&] {
      InventoryController_Tetris::Open();
      driver.Frames(1);
    });
    driver.Wait(0.3f);
    const Vec2 bar = driver.PressPoint("Slots/ScrollBar");
    driver.Press(bar);
    for (int step = -60; step < 60; step++) {
      driver.Move(bar - Vec2(0, step * 2));
      scrolling.TimeThread([&] { driver.Frames(1); });
    }
    driver.Release();
    driver.Back();
  }
  ReportAtMost("opening a bag of 200 pieces, without drawing", opening.Median(), 33, "ms");
  ReportAtMost("a frame of scrolling it, without drawing, 99th percentile", scrolling.Percentile(99), 8, "ms");
}

}  // namespace grimvale
