#pragma once

#include <deque>
#include <string>
#include <unordered_set>

#include "engine/core/Ref.h"
#include "engine/text/Face.h"

namespace engine {

class SystemFonts;

/// A typeface, and those that stand in for the characters it lacks. Nothing is opened until a text needs it.
class Font : public Tracked {
 public:
  /// Takes a Fontconfig pattern such as "Lato:black".
  Font(std::shared_ptr<const SystemFonts> system, std::string pattern) : system(std::move(system)), pattern(std::move(pattern)) {}

  /// Throws a DataError on a machine without any font.
  const Face& MainFace() const;
  /// The main face, else the first fallback that has the character, else any installed face that has it, else the main face.
  const Face& FaceFor(char32_t code) const;
  /// Appends a font file to the fallbacks. One that cannot be read is passed over.
  void AddFallback(Path file) const { unopened.push_back({std::move(file)}); }

 private:
  const Face* Open(const FaceLocation& location) const;

  std::shared_ptr<const SystemFonts> system;
  std::string pattern;
  /// The main one first.
  mutable std::deque<Face> faces;
  mutable std::deque<FaceLocation> unopened;
  mutable std::unordered_set<char32_t> searchedFor;
};

}  // namespace engine
