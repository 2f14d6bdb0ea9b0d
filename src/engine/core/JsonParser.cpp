/*
 * Turns JSON text into values by driving the event parser of nlohmann/json. The parser reads
 * through CountingIterator, which advances the line count held in JsonBuilder, and the builder
 * stamps that line on each value it receives. Unfinished lists and objects wait on a stack;
 * closing one moves it into its parent, or into the result when the stack is empty.
 */
#include <fmt/format.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_set>

#include "engine/core/Json.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 100;

// Values keep a bare pointer to their source name, so names are never erased, and a std::set does
// not move its elements when it grows. The lock lets several threads parse at once. An empty name
// gives null, which stands for no source.
const std::string* Intern(std::string_view sourceName) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;
  const std::lock_guard lock(mutex);
  return sourceName.empty() ? nullptr : &*names.emplace(sourceName).first;
}

struct LineCount {
  int line = 1;
  bool afterBreak = false;
};

/// Feeds the parser while counting lines. A line break counts once the character after it is read, because the parser looks
/// one character past a number.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *at; }
  CountingIterator& operator++() {
    count->line += count->afterBreak;
    count->afterBreak = *at++ == '\n';
    return *this;
  }
  bool operator==(const CountingIterator& other) const { return at == other.at; }

  const char* at;
  // A pointer, because the parser works on copies of the iterator and the builder must see the
  // same count.
  LineCount* count;
};

}  // namespace

/// Builds values from the parser's events.
class JsonBuilder {
 public:
  explicit JsonBuilder(std::string_view sourceName) : source(Intern(sourceName)) {}

  bool null() { return Add({}); }
  bool boolean(bool flag) { return Add(flag); }
  bool number_integer(int64_t number) { return Add(number); }
  bool number_unsigned(uint64_t number) {
    // A number above the int64 range, such as 2^63, is kept as a double and may lose its last
    // digits.
    return std::in_range<int64_t>(number) ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) { return Add(number); }
  bool string(std::string& text) { return Add(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_array(size_t) { return Open(Json(Json::Array())); }
  bool end_array() { return Close(); }
  bool start_object(size_t) { return Open(Json(Json::Object())); }
  bool end_object() {
    // The views point into the open object's members, which stay put until Close moves the object.
    // The failure names the line of the repeated member's value.
    std::unordered_set<std::string_view> names;
    for (const Json::Member& member : open.back().Members()) {
      if (!names.insert(member.name).second) member.value.Fail(fmt::format("\"{}\" is written twice", member.name));
    }
    return Close();
  }
  bool key(std::string& name) {
    // Adds a null placeholder that Place fills once the value is complete. A nested container sits
    // higher on the stack meanwhile, so this member is still the last one.
    open.back().Members().push_back({std::move(name), {}});
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
    const std::string_view text = error.what();
    // Cuts the library's own prefix, up to the first colon and blank; the place comes from the
    // stamp instead.
    const size_t colon = text.find(": ");
    Stamped({}).Fail(colon == std::string_view::npos ? text : text.substr(colon + 2));
  }

  Json result;
  LineCount count;

 private:
  Json Stamped(Json json) const {
    json.source = source;
    json.line = count.line;
    return json;
  }
  bool Add(Json json) { return Place(Stamped(std::move(json))); }
  bool Place(Json json) {
    if (open.empty()) {
      result = std::move(json);
    } else if (open.back().IsArray()) {
      open.back().Items().push_back(std::move(json));
    } else {
      open.back().Members().back().value = std::move(json);
    }
    return true;
  }
  bool Open(Json json) {
    open.push_back(Stamped(std::move(json)));
    // The 101st open container fails. This also bounds the recursion of DumpTo and operator== on
    // parsed values.
    if (open.size() > kMaxDepth) open.back().Fail("nested too deeply");
    return true;
  }
  bool Close() {
    // Has to leave the stack before Place, which looks for the parent at the top. It keeps the
    // line on which it was opened.
    Json finished = std::move(open.back());
    open.pop_back();
    return Place(std::move(finished));
  }

  const std::string* source;
  std::vector<Json> open;
};

Json Json::Parse(std::string_view text, std::string_view sourceName) {
  JsonBuilder builder(sourceName);
  // The last two flags reject text after the value and let comments pass.
  nlohmann::json::sax_parse(CountingIterator{text.data(), &builder.count},
                            CountingIterator{text.data() + text.size(), &builder.count}, &builder,
                            nlohmann::json::input_format_t::json, true, true);
  return std::move(builder.result);
}

}  // namespace engine
