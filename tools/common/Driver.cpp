/*
 * Steps the game frame by frame and feeds it pointer and key events, so that a tool can play it as
 * a person would. Time passes only through Frames, on which the waits, gestures and conditions
 * rest; it also flushes a remote backend's requests and runs the watchers. The last pointer
 * position is shared by the gestures, because Release lifts the finger where Press or Move left
 * it. Steering keeps its own state, the pressed centre and the radius, from the first Steer until
 * a Release.
 */
#include "common/Driver.h"

#include "backend/Layout.h"
#include "backend/client/EmbeddedClient.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/FramePainter.h"
#include "engine/render/sprites/Png.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/input/Input.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/Cloud.h"
#include "game/services/saves/SaveHandler.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

struct Driver::Darkroom {
  // The surface is declared before the painter, so it is made first and destroyed last.
  GlSurface surface;
  FramePainter painter;
};

Driver::Driver(const LaunchOptions& options, Int2 windowSize) : game(options) {
  game.scene.Get<Screen>().SetWindowSize(windowSize);
  game.Begin();
}

// Defined here, where Darkroom is a complete type, as the unique_ptr needs that to delete it.
Driver::~Driver() = default;

backend::EmbeddedClient& Driver::Embedded() {
  auto* embedded = dynamic_cast<backend::EmbeddedClient*>(&Cloud::Get().Client());
  if (!embedded) throw DriveError("this needs the embedded backend");
  return *embedded;
}

Json Driver::Saves() {
  const std::string guid = SaveHandler::IsInitialized() ? SaveHandler::Instance()->UserGuid() : Cloud::Get().StoredIdentifier();
  if (guid.empty()) throw DriveError("no save is loaded");
  const backend::Request read{backend::Operation::Read, {backend::layout::savesDatabase, "users/" + guid}};
  // The embedded backend answers at once. A server's answer takes frames to arrive, so the game
  // plays on while this waits.
  if (game.options.backendUrl.empty()) return Json::Parse(Embedded().Operate(read));
  const Task<Json> answer = Cloud::Get().Ask(read);
  Cloud::Get().Client().Flush();
  Until([&] { return answer.IsDone(); });
  return answer.Result();
}

void Driver::Frames(int count) {
  // A quit request ends the run early, so fewer frames than asked for may pass.
  while (count-- > 0 && !game.scene.IsQuitRequested()) {
    game.scene.Step(kPhysicsStep);
    // Frames run far faster than a network, so a server's answers are waited for.
    if (!game.options.backendUrl.empty()) Cloud::Get().Client().Flush();
    for (const auto& [name, watch] : afterFrame) watch();
  }
}

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frame. A limit of 0.5 seconds allows 30 frames.
  for (int left = RoundToInt(seconds * 60.f); left > 0 && !condition(); left--) Frames(1);
  return condition();
}

void Driver::Press(Vec2 point) { game.scene.Get<Input>().PressPointer(pointer = point); }
void Driver::Move(Vec2 point) { game.scene.Get<Input>().MovePointer(pointer = point); }

void Driver::Release() {
  // Any release ends the steering too, so the next Steer presses the joystick anew.
  stickCentre.reset();
  game.scene.Get<Input>().ReleasePointer(pointer);
}

void Driver::Tap(Vec2 point, float seconds) {
  Press(point);
  Wait(seconds);
  Release();
  Frames(3);
}

void Driver::Skip(std::chrono::milliseconds span) {
  // The scene is paused while the backend's clock jumps, and the frames after it let the game take
  // up the new time.
  game.scene.SetPaused(true);
  Embedded().SkipTime(span);
  game.scene.SetPaused(false);
  Frames(6);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 15;
  Press(from);
  for (int step = 1; step <= kSteps; step++) {
    Frames(1);
    // A drag of 150 units moves 10 units a frame, so the game sees a path and not a single jump.
    Move(Lerp(from, to, static_cast<float>(step) / kSteps));
  }
  // The finger rests before it lifts, so that a list does not fly on.
  Frames(12);
  Release();
  Frames(3);
}

std::optional<Vec2> Driver::FreeJoystickPoint() {
  const Vec2 size = game.scene.Get<Screen>().LogicalSize();
  // Several places are tried, as a view may cover some of them. On a screen of 1000 by 2000 units
  // the first is 500,500.
  for (const Vec2 share : {Vec2(0.5f, 0.25f), Vec2(0.25f, 0.3f), Vec2(0.7f, 0.35f), Vec2(0.3f, 0.6f)}) {
    const GameObject* taker = game.scene.Get<Input>().PressTargetAt(size * share);
    if (!taker || !taker->GetComponent<Joystick>()) continue;
    // Steer scales by this radius, so it relies on this call having found the joystick first.
    stickRadius = taker->GetComponent<Joystick>()->Radius();
    return size * share;
  }
  return std::nullopt;
}

void Driver::Steer(Vec2 direction) {
  if (!stickCentre) {
    stickCentre = FreeJoystickPoint();
    if (!stickCentre) throw DriveError("something covers the joystick");
    Press(*stickCentre);
    Frames(1);
  }
  // The offset is taken from the pressed centre, not from the last position. With a radius of 100,
  // a direction of (0.6, 0.8) puts the finger 60 right and 80 up.
  Move(*stickCentre + direction * stickRadius);
}

void Driver::Back() {
  game.scene.Get<Input>().PressKey(Key::Escape);
  Frames(1);
  game.scene.Get<Input>().ReleaseKey(Key::Escape);
  Frames(3);
}

void Driver::BuildArea(std::string_view key) {
  const AreaData* area = FindRow<AreaData>(key);
  if (!area) throw DriveError("there is no such area");
  LevelManager::instance->SetAct(area->Act);
  LevelManager::instance->BuildArea(*area, true);
  if (!Until([] { return LevelManager::instance->MapIsReady; })) throw DriveError("the build did not end");
}

void Driver::SkipTutorial() {
  const auto record = TutorialSaveData::Find();
  if (!record) throw DriveError("no save is loaded");
  record->DragToMoveCompleted = record->Forest1TutorialCompleted = record->EquipmentPickedUp = record->EquipmentEquipped = true;
  record->Store();
}

void Driver::Screenshot(const Path& file) {
  if (!darkroom) darkroom = std::make_unique<Darkroom>();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // As large as the part of the window that the game fills, so that the picture keeps the screen's shape.
  SavePng(darkroom->painter.Screenshot(GetScene(), GetScene().Get<Screen>().PixelSize()), file);
}

SightCount Driver::CountSight() {
  if (!darkroom) darkroom = std::make_unique<Darkroom>();
  return darkroom->painter.CountSight(GetScene(), GetScene().Get<Screen>().PixelSize() / 4);
}

}  // namespace grimvale
