/*
 * Shows the state of the running game without changing it: a screenshot, the visible interface,
 * the object tree or the save as JSON. Apart from the screenshot, results go to standard output
 * through fmt.
 */
#include "drive/Command.h"
#include "engine/ui/CanvasSystem.h"

namespace grimvale {
namespace {

// Walks depth first. An inactive object is printed with [off], but its children are left out.
void PrintTree(const GameObject& object, int depth) {
  const Vec3 at = object.Position();
  // The empty string padded to depth * 2 makes the indent, so depth 2 starts after four spaces.
  fmt::print("{:{}}{}{} ({:.1f}, {:.1f}, {:.1f})\n", "", depth * 2, object.name, object.IsActive() ? "" : " [off]", at.x, at.y,
             at.z);
  if (!object.IsActive()) return;
  for (const GameObject* child : object.Children()) PrintTree(*child, depth + 1);
}

}  // namespace

DRIVE_COMMAND(shot, "FILE.png: a screenshot") { driver.Screenshot(words.Rest()); }

DRIVE_COMMAND(ui, "prints the visible texts and buttons") {
  for (const auto& shown : driver.GetScene().Get<CanvasSystem>().ListShown()) {
    if (!shown.pressable && shown.text.empty()) continue;
    // The middle of the area: corners (10, 20) and (50, 40) print as (30, 30).
    const Vec2 at = (shown.area.min + shown.area.max) * 0.5f;
    const GameObject* parent = shown.object->Parent();
    fmt::print("{} {}/{} ({:.0f}, {:.0f}) {}\n", shown.pressable ? "button" : "text  ", parent ? parent->name : "",
               shown.object->name, at.x, at.y, PlainText(shown.text));
  }
}

DRIVE_COMMAND(tree, "[NAME]: prints the objects at the top of the scene, or everything below one") {
  if (words.IsEmpty()) {
    for (const GameObject* object : driver.GetScene().RootObjects()) fmt::print("{}\n", object->name);
    return;
  }
  const std::string name = words.Rest();
  const GameObject* top = driver.GetScene().FindObject(name);
  // The exact name wins; the suffix is tried only when that finds nothing.
  if (!top) top = driver.GetScene().FindObject(name + "(Clone)");
  if (!top) throw DriveError("there is no such object");
  PrintTree(*top, 0);
}

DRIVE_COMMAND(saves, "prints the player's save tree as one line of JSON") { fmt::print("{}\n", driver.Saves().Dump()); }

}  // namespace grimvale
