/*
 * Looks up translations, fills numbered arguments, wraps text in rich-text tags, and formats
 * numbers, times and colours, keeping no state between calls. Both lookups go through
 * FindTranslation, which gives null for an unknown term, and they differ only in what they return
 * instead. Format and HasFormatArguments share ArgumentLength, so they agree on what an argument
 * is. Both abbreviations share Shorten, which leaves the rounding to FixedPoint.
 */
#include "game/interface/text/StringExtension.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/text/Translations.h"
#include "game/services/Stage.h"

namespace grimvale {

using namespace engine;

namespace {

const std::string* FindTranslation(std::string_view term) { return Stage::GetAssets().Shared<Translations>().Find(term); }

/// The length of the "{digits}" that a text starts with; 0 when it starts with none.
size_t ArgumentLength(std::string_view text) {
  if (!text.starts_with('{')) return 0;
  // In "{12}!" the search stops at index 3, so the length is 4. "{}" stops at index 1 and "{12"
  // finds no end, and both count as no argument.
  const size_t end = text.find_first_not_of("0123456789", 1);
  return end > 1 && end != text.npos && text[end] == '}' ? end + 1 : 0;
}

std::string Shorten(std::string_view text, int decimals, const char* thousand) {
  const std::optional<int64_t> number = ParseInt64(text);
  if (!number) return std::string(text);
  // Numbers below 1000, and with them all negative ones, are written in full.
  if (*number < 1000) return std::to_string(*number);
  using Unit = std::pair<float, const char*>;
  const auto [size, suffix] = *number >= 1'000'000'000 ? Unit{1e9f, "B"}
                              : *number >= 1'000'000   ? Unit{1e6f, "M"}
                                                       : Unit{1e3f, thousand};
  const float value = static_cast<float>(*number) / size;
  // A whole quotient drops its decimals: 2000 becomes "2K", while 2500 with two decimals becomes
  // "2.50K".
  return StringExtension::FixedPoint(value, value == std::floor(value) ? 0 : decimals) + suffix;
}

}  // namespace

std::string StringExtension::Translate(std::string_view term) {
  const std::string* text = FindTranslation(term);
  return text ? *text : ColorChanged(fmt::format("ADD TRANSLATION AT: {}", term), Red);
}

std::string StringExtension::TranslateOr(std::string_view term, std::string_view fallback) {
  const std::string* text = FindTranslation(term);
  return text ? *text : std::string(fallback);
}

std::string StringExtension::Format(std::string_view text, const std::vector<std::string>& arguments) {
  std::string filled;
  while (!text.empty()) {
    const size_t length = ArgumentLength(text);
    // The substring leaves out both braces. Digits that do not parse give -1, which then counts as
    // an unknown argument.
    const int index = length > 0 ? ParseInt(text.substr(1, length - 2)).value_or(-1) : -1;
    const bool known = index >= 0 && index < std::ssize(arguments);
    // An unknown argument is copied one character at a time, so "{5}" with two arguments passes
    // through intact. Inserted arguments go straight to the output and are not scanned again, so a
    // "{0}" inside one stays as it is.
    filled += known ? std::string_view(arguments[index]) : text.substr(0, 1);
    text.remove_prefix(known ? length : 1);
  }
  return filled;
}

bool StringExtension::HasFormatArguments(std::string_view input) {
  for (; !input.empty(); input.remove_prefix(1)) {
    if (ArgumentLength(input) > 0) return true;
  }
  return false;
}

std::string StringExtension::ColorChanged(std::string_view text, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string StringExtension::SizeChange(std::string_view text, int size) { return fmt::format("<size={}>{}</size>", size, text); }

std::string StringExtension::SpriteTag(std::string_view name) { return fmt::format("<sprite name=\"{}\">", name); }

std::string StringExtension::ChangeToItalic(std::string_view text) { return fmt::format("<i>{}</i>", text); }

std::string StringExtension::Abbreviate(std::string_view number) { return Shorten(number, 2, "K"); }

std::string StringExtension::SmallAbbreviate(std::string_view number, int maxDecimal) { return Shorten(number, maxDecimal, "k"); }

std::string StringExtension::FixedPoint(float value, int decimals) {
  // Scaling in binary32 lets a half that the type cannot hold exactly, such as 1.15, still count as one.
  const float scale = std::pow(10.f, static_cast<float>(decimals));
  // For 1.15 with one decimal, the product 11.5 rounds to 12 and prints as "1.2". The division
  // runs in double, so printing does not disturb the digits just rounded.
  return fmt::format("{:.{}f}", static_cast<double>(std::round(value * scale)) / scale, decimals);
}

std::string StringExtension::GetDisplayTime(float seconds) {
  // Minutes are not carried into hours, and fractions of a second are dropped: 3725 seconds give
  // "62:05" and 59.9 seconds give "00:59".
  return fmt::format("{:02}:{:02}", FloorToInt(seconds / 60.f), FloorToInt(std::fmod(seconds, 60.f)));
}

Color StringExtension::GetColorFromHex(std::string_view hex) {
  // Removing every "#" first lets "#FFCD54" and "FFCD54" parse alike. The cut after six characters
  // drops an alpha part, as in "#93600dff".
  const std::optional<Color> color = Color::Parse("#" + ReplaceAll(hex, "#", "").substr(0, 6));
  if (!color) throw DataError(fmt::format("\"{}\" is no colour", hex));
  return *color;
}

}  // namespace grimvale
