/*
 * Picks a face for each character and opens fonts only as they are needed: faces already open are
 * asked first, then the waiting fallbacks, then the system.
 */
#include "engine/text/Font.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/text/SystemFonts.h"

namespace engine {

const Face& Font::MainFace() const {
  if (faces.empty()) {
    const std::optional<FaceLocation> location = system->Match(pattern);
    if (!location) throw DataError(fmt::format("no font is installed that could serve as \"{}\"", pattern));
    faces.emplace_back(*location);
  }
  return faces.front();
}

const Face& Font::FaceFor(char32_t code) const {
  const Face& main = MainFace();
  for (const Face& face : faces) {
    if (face.Has(code)) return face;
  }
  while (!unopened.empty()) {
    const Face* face = Open(unopened.front());
    // Open reads the front entry by reference, so the entry may go only afterwards.
    unopened.pop_front();
    if (face && face->Has(code)) return *face;
  }
  // Each code is put to the system once; if that finds no face, later lookups settle for the main
  // one.
  if (!searchedFor.insert(code).second) return main;
  const std::optional<FaceLocation> location = system->Match(pattern, code);
  const Face* face = location ? Open(*location) : nullptr;
  return face ? *face : main;
}

const Face* Font::Open(const FaceLocation& location) const {
  const auto open = std::ranges::find(faces, location, &Face::Location);
  if (open != faces.end()) return &*open;
  try {
    // A deque leaves its elements in place when it grows at the end, so faces handed out earlier
    // stay valid.
    return &faces.emplace_back(location);
  } catch (const DataError& error) {
    LogWarning("{}", error.what());
    return nullptr;
  }
}

}  // namespace engine
