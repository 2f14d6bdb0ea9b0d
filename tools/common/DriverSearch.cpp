/*
 * Turns the names that a tool gives into objects and points on the screen. FindAll does the
 * matching over the list of shown things that the canvas system gives, and Find and PressPoint
 * build on it; PressPoint then asks the input system who would take a press there. WordPoint goes
 * its own way, probing a text's layout for a word. Names are compared with object names and with
 * texts stripped of their tags, and a failed search throws a DriveError that quotes the name.
 */
#include <span>

#include "common/Driver.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/Input.h"

namespace grimvale {
namespace {

bool Matches(std::string_view pattern, std::string_view text) {
  // A trailing star compares only what stands before it, so "Bag*" matches "BagCard", and "*"
  // alone matches anything.
  if (pattern.ends_with('*')) return text.starts_with(pattern.substr(0, pattern.size() - 1));
  while (text != pattern && text.ends_with("(Clone)")) text.remove_suffix(7);
  return text == pattern;
}

/// Whether the objects from this one up hold those names, outermost first, with any others between them.
bool IsBelow(const GameObject* object, std::span<const std::string> names) {
  // Climbs from the inside out and strikes off the last name at each match. For "A/B/C" the object
  // C needs a B above it, and an A above that B.
  for (; object && !names.empty(); object = object->Parent()) {
    if (Matches(names.back(), object->name)) names = names.first(names.size() - 1);
  }
  return names.empty();
}

/// Takes a trailing "[N]" off a name.
std::optional<size_t> TakeIndex(std::string_view& name) {
  const size_t open = name.rfind('[');
  // "Card[2]" becomes "Card" and 2. When no number stands between the brackets, the name stays
  // whole and they count as part of it.
  if (!name.ends_with(']') || open == std::string_view::npos) return std::nullopt;
  const std::optional<int> index = ParseInt(name.substr(open + 1, name.size() - open - 2));
  if (index) name = name.substr(0, open);
  return index;
}

}  // namespace

std::string PlainText(std::string_view rich) {
  std::string plain;
  // "<b>Buy</b> now" becomes "Buy now". A "<" that is never closed ends the loop, and the rest is
  // kept as it stands.
  for (size_t open, close; (open = rich.find('<')) != rich.npos && (close = rich.find('>', open)) != rich.npos;
       rich.remove_prefix(close + 1)) {
    plain += rich.substr(0, open);
  }
  return std::string(Trim(ReplaceAll(plain.append(rich), "\n", " ")));
}

std::vector<Driver::Target> Driver::FindAll(std::string_view name) {
  const std::optional<size_t> index = TakeIndex(name);
  const std::vector<std::string> path = Split(name, '/');
  std::vector<Target> found;
  for (const auto& shown : game.scene.Get<CanvasSystem>().ListShown()) {
    const std::string text = PlainText(shown.text);
    const bool named = Matches(path.back(), shown.object->name) || (!text.empty() && Matches(path.back(), text));
    // The whole name is also held against the text, so a shown "3/10" is found although the slash
    // splits it into a path.
    if ((named && IsBelow(shown.object->Parent(), std::span(path).first(path.size() - 1))) ||
        (!text.empty() && Matches(name, text))) {
      found.push_back({shown.object, (shown.area.min + shown.area.max) * 0.5f});
    }
  }
  // The index is applied before the list is turned round, so "Card[0]" is the one drawn first,
  // which a plain search would give last. An index past the end finds nothing.
  if (index) return *index < found.size() ? std::vector{found[*index]} : std::vector<Target>();
  std::ranges::reverse(found);
  return found;
}

Driver::Target Driver::Find(std::string_view name) {
  const std::vector<Target> found = FindAll(name);
  if (found.empty()) throw DriveError(fmt::format("\"{}\" is not on the screen", name));
  return found.front();
}

Vec2 Driver::PressPoint(std::string_view name) {
  Input& input = game.scene.Get<Input>();
  for (const Target& target : FindAll(name)) {
    const GameObject* taker = input.PressTargetAt(target.centre);
    // The taker may be a button around the named label or a part inside the named card; either way
    // the press reaches the thing meant.
    if (taker && Input::HasHandler(*taker) && (target.object->IsWithin(*taker) || taker->IsWithin(*target.object)))
      return target.centre;
    // The middle of an L-shaped card is no part of it.
    for (const RectTransform* part : target.object->GetComponentsInChildren<RectTransform>()) {
      const Rect area = part->ScreenRect();
      const Vec2 middle = (area.min + area.max) * 0.5f;
      if (input.PressTargetAt(middle) == target.object) return middle;
    }
  }
  // Find throws its own error when nothing shows, so the message below is only for things that are
  // shown but covered.
  const GameObject* taker = input.PressTargetAt(Find(name).centre);
  throw DriveError(fmt::format("a press on \"{}\" goes to {}", name, taker ? taker->PathName() : "nothing"));
}

Vec2 Driver::WordPoint(std::string_view phrase) {
  const std::string first = Split(phrase, ' ').front();
  for (const auto& shown : game.scene.Get<CanvasSystem>().ListShown()) {
    Text* text = shown.object->GetComponent<Text>();
    if (!text || !Contains(PlainText(shown.text), phrase)) continue;
    // The layout knows which word lies under a point, not where a word lies: feel along the lines for it.
    RectTransform& rect = RectTransform::Of(*shown.object);
    const Rect local = rect.LocalRect(), screen = rect.ScreenRect();
    // Turns the text's own units into screen units: a rect 100 wide shown 200 wide gives 2. The
    // lower bound keeps an empty rect from dividing by zero.
    const Vec2 scale = screen.Size() / glm::max(local.Size(), Vec2(1e-3f));
    for (float y = local.min.y + 2; y < local.max.y; y += 4) {
      for (float x = local.min.x + 2; x < local.max.x; x += 4) {
        const std::optional<SourceRange> word = text->WordAt({x, y});
        if (word && std::string_view(text->GetText()).substr(word->begin, word->end - word->begin) == first)
          return screen.min + (Vec2(x, y) - local.min) * scale;
      }
    }
  }
  throw DriveError(fmt::format("no shown text holds the words \"{}\"", phrase));
}

}  // namespace grimvale
