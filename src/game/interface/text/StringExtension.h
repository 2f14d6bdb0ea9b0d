#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace grimvale {

/// Translates terms, dresses rich text and shortens numbers for every view.
struct StringExtension {
  static constexpr const char* White = "#FFFFFF";
  static constexpr const char* Red = "#B43D3D";
  static constexpr const char* Yellow = "#FFCD54";
  static constexpr const char* Grey = "#707070";
  static constexpr const char* Blue = "#5285EF";
  static constexpr const char* Green = "#00C51F";
  static constexpr const char* LightBlue = "#49BBFF";
  static constexpr const char* OrangeRed = "#C94600";
  static constexpr const char* SkillLevel = "#ff8c00ff";
  static constexpr const char* FireDamageColor = "#c93c00ff";
  static constexpr const char* IceDamageColor = "#00d5ffff";
  static constexpr const char* LightningDamageColor = "#dedb00ff";
  static constexpr const char* PhysicalDamageColor = "#acacacff";
  static constexpr const char* ArcaneDamage = "#d401b1ff";
  static constexpr const char* EliteDamageColor = "#754f84ff";
  static constexpr const char* SkillNameColor = "#FF9C00";
  static constexpr const char* DisableIconColor = "#444444ff";
  static constexpr const char* RunewordColor = "#93600dff";

  /// The term in the current language, or a red marker that names the missing term.
  static std::string Translate(std::string_view term);
  static std::string GetTranslation(std::string_view term) { return Translate(term); }
  /// The term in the current language, or the fallback.
  static std::string TranslateOr(std::string_view term, std::string_view fallback = {});
  /// Fills "{0}", "{1}" and so on. Any other brace stays as it is.
  static std::string Format(std::string_view text, const std::vector<std::string>& arguments);
  static bool HasFormatArguments(std::string_view input);

  static std::string ColorChanged(std::string_view text, std::string_view color);
  static std::string SizeChange(std::string_view text, int size);
  static std::string ChangeToItalic(std::string_view text);
  /// Shows the sprite "inline/<name>" in a line of text.
  static std::string SpriteTag(std::string_view name);

  /// "1500" becomes "1.50K". What is no whole number comes back unchanged.
  static std::string Abbreviate(std::string_view number);
  /// "1500" becomes "1.5k" with one decimal.
  static std::string SmallAbbreviate(std::string_view number, int maxDecimal);
  /// With exactly that many decimals; halves go away from zero.
  static std::string FixedPoint(float value, int decimals);
  /// Minutes and seconds, as "02:05".
  static std::string GetDisplayTime(float seconds);
  /// Always opaque. Throws a DataError unless the text starts with six hexadecimal digits.
  static engine::Color GetColorFromHex(std::string_view hex);
};

}  // namespace grimvale
