/*
 * Implements the checked access, editing, comparison and writing of JSON values. The typed getters
 * test the variant first and end in Fail on a mismatch, which throws a DataError with the value's
 * place when it has one. Comparison and output are built on those getters and recurse through
 * lists and objects.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

void Quote(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      // Only quotes, backslashes and control characters are escaped.
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      out += c;
    }
  }
  out += '"';
}

// Quotes the offending value in the message, cut to 60 characters so that a large object does not
// swamp it.
[[noreturn]] void Expected(const Json& json, std::string_view what) {
  json.Fail(fmt::format("expected {}, not {:.60}", what, json.Dump()));
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}

// Expected never returns; the comma and `false` only give the conditional a bool on both sides.
bool Json::AsBool() const { return IsBool() ? std::get<bool>(value) : (Expected(*this, "true or false"), false); }

int64_t Json::AsInt64() const {
  if (IsInteger()) return std::get<int64_t>(value);
  const double* number = std::get_if<double>(&value);
  // A double is accepted when it is whole: 3.0 gives 3 and 3.5 fails. The limit lies just below
  // 2^53, up to which doubles hold every whole number exactly. NaN fails the first comparison,
  // infinity the second.
  if (!number || std::trunc(*number) != *number || std::abs(*number) > 9e15) Expected(*this, "a whole number");
  return static_cast<int64_t>(*number);
}

int Json::AsInt() const {
  const int64_t number = AsInt64();
  if (!std::in_range<int>(number)) Expected(*this, "a number that fits 32 bits");
  return static_cast<int>(number);
}

double Json::AsDouble() const {
  if (!IsNumber()) Expected(*this, "a number");
  return IsInteger() ? static_cast<double>(std::get<int64_t>(value)) : std::get<double>(value);
}

const std::string& Json::AsString() const {
  if (!IsString()) Expected(*this, "a text");
  return std::get<std::string>(value);
}

const Json::Array& Json::Items() const {
  if (!IsArray()) Expected(*this, "a list");
  return std::get<Array>(value);
}

const Json::Object& Json::Members() const {
  if (!IsObject()) Expected(*this, "an object");
  return std::get<Object>(value);
}

// The writable overloads reuse the const checks. Casting const away is valid because they can only
// be called on a value that is not const.
Json::Array& Json::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }
Json::Object& Json::Members() { return const_cast<Object&>(std::as_const(*this).Members()); }
Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  for (const Member& member : Members()) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

const Json& Json::At(std::string_view name) const {
  // Checked before Find, which returns null for a wrong type too, so that the message tells a
  // wrong type from a missing member.
  if (!IsObject()) Expected(*this, "an object");
  const Json* member = Find(name);
  if (!member) Fail(fmt::format("\"{}\" is missing", name));
  return *member;
}

// The returned reference points into the member vector, so appending or erasing a member later can
// invalidate it.
Json& Json::Set(std::string_view name, Json member) {
  if (IsNull()) value = Object();
  if (Json* existing = Find(name)) return *existing = std::move(member);
  // A value that is neither null nor an object has found nothing above and throws here, in
  // Members.
  Members().push_back({std::string(name), std::move(member)});
  return Members().back().value;
}

void Json::Erase(std::string_view name) {
  std::erase_if(Members(), [&](const Member& member) { return member.name == name; });
}

std::string Json::Place() const { return source ? fmt::format("{}:{}", *source, line) : std::string(); }

void Json::Fail(std::string_view message) const {
  throw DataError(source ? fmt::format("{}: {}", Place(), message) : std::string(message));
}

// Compares content only: source and line do not count, nor does the order of an object's members.
// The integer 1 equals the double 1.0, but two integers are compared as integers, since
// 9007199254740993 and 9007199254740992 would become the same double.
bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber()) {
    return IsInteger() && other.IsInteger() ? AsInt64() == other.AsInt64() : AsDouble() == other.AsDouble();
  }
  if (value.index() != other.value.index()) return false;
  if (IsBool()) return AsBool() == other.AsBool();
  if (IsString()) return AsString() == other.AsString();
  if (IsArray()) return Items() == other.Items();
  if (IsNull()) return true;
  // As long as names are unique, equal sizes and a match for every member here mean that the other
  // side has nothing extra.
  return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const Member& member) {
           const Json* match = other.Find(member.name);
           return match && *match == member.value;
         });
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  if (IsBool()) {
    out += AsBool() ? "true" : "false";
  } else if (IsInteger()) {
    out += fmt::format_int(AsInt64()).c_str();
  } else if (IsNumber() && std::isfinite(AsDouble())) {
    out += fmt::to_string(AsDouble());
  } else if (IsString()) {
    Quote(AsString(), out);
  } else if (IsArray()) {
    out += '[';
    for (const Json& item : Items()) {
      // The address tells the first item apart, so a comma goes only between items.
      if (&item != Items().data()) out += ',';
      item.DumpTo(out);
    }
    out += ']';
  } else if (IsObject()) {
    out += '{';
    for (const Member& member : Members()) {
      if (&member != Members().data()) out += ',';
      Quote(member.name, out);
      out += ':';
      member.value.DumpTo(out);
    }
    out += '}';
  } else {
    // NaN and infinity end up here along with null, because JSON has no notation for them.
    out += "null";
  }
}

}  // namespace engine
