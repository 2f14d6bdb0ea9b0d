/*
 * Splits a script line into words that commands take one by one, and keeps the table of commands.
 */
#include "drive/Command.h"

namespace grimvale {

Words::Words(std::string_view line) {
  bool quoted = false, inWord = false;
  for (const char c : line) {
    if (c == ' ' && !quoted) {
      inWord = false;
      continue;
    }
    // A quote also starts a word, so "" gives an empty word, and a"b c"d becomes ab cd.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
}

std::string Words::Text() {
  if (IsEmpty()) throw DriveError("a word is missing");
  return words[next++];
}

float Words::Number() {
  const std::string word = Text();
  if (const std::optional<float> number = ParseFloat(word)) return *number;
  throw DriveError(fmt::format("\"{}\" is no number", word));
}

int Words::Integer() { return RoundToInt(Number()); }

bool Words::Take(std::string_view word) {
  const bool found = !IsEmpty() && words[next] == word;
  next += found;
  return found;
}

std::string Words::Rest() {
  std::string rest = Text();
  while (!IsEmpty()) rest += " " + Text();
  return rest;
}

std::map<std::string, Command>& Commands() {
  // Created at the first call, so commands can register during static initialization in any order.
  static std::map<std::string, Command> commands;
  return commands;
}

}  // namespace grimvale
