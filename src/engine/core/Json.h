#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A fault in content or stored data. Its text names the file and the place.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value that remembers where it was written. Members keep their order and 64-bit integers are exact.
class Json {
 public:
  using Member = JsonMember;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json();
  Json(bool flag);
  Json(int number);
  Json(int64_t number);
  Json(double number);
  Json(std::string text);
  Json(const char* text);
  explicit Json(Array items);
  explicit Json(Object members);

  /// Comments are allowed. Throws a DataError for broken syntax, a repeated member name or absurd nesting.
  static Json Parse(std::string_view text, std::string_view sourceName = {});
  /// One line, without blanks.
  std::string Dump() const;

  bool IsNull() const { return value.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  // Each of these throws a DataError for a value of another type.
  bool AsBool() const;
  int64_t AsInt64() const;
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsString() const;
  const Array& Items() const;
  Array& Items();
  const Object& Members() const;
  Object& Members();

  /// Nothing when this is no object or lacks the member.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  /// Throws a DataError when the member is missing.
  const Json& At(std::string_view name) const;
  /// Replaces or appends a member. Null becomes an object first.
  Json& Set(std::string_view name, Json member);
  void Erase(std::string_view name);

  /// "file:line", or an empty text for a value that was not read from a file.
  std::string Place() const;
  /// Throws a DataError that names this value's place.
  [[noreturn]] void Fail(std::string_view message) const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  void DumpTo(std::string& out) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
  const std::string* source = nullptr;
  int line = 0;
};

struct JsonMember {
  std::string name;
  Json value;
};

}  // namespace engine
