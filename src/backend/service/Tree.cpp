#include "backend/service/Tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "backend/service/Refusal.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

/// Counted from the root, path and value together.
constexpr size_t maxDepth = 32;
/// A row's key is the path of a node, and every member of a stored object can become a row of its own. Both stores must index
/// the longest such path, so it counts the members' names as well: PostgreSQL takes about 2,700 bytes, SQLite any.
constexpr size_t maxPathBytes = 1024;

struct ChildOrder {
  using is_transparent = void;

  static auto Rank(std::string_view name) {
    const bool number = std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
    return std::tuple(!number, number ? name.size() : 0, name);
  }
  bool operator()(std::string_view a, std::string_view b) const { return Rank(a) < Rank(b); }
};

template <class Name, class Value, class, class Allocator>
using Children = std::map<Name, Value, ChildOrder, Allocator>;
using Node = nlohmann::basic_json<Children>;
using Names = std::vector<std::string>;

void CheckName(std::string_view name) {
  if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != name.npos)
    throw Refusal("A name is empty, or holds a slash or a zero byte.");
}

/// The names in a row's key, in which each follows a slash. The root's key is empty.
Names NamesIn(std::string_view key) {
  Names names;
  while (!key.empty()) {
    const size_t end = std::min(key.find('/', 1), key.size());
    names.emplace_back(key.substr(1, end - 1));
    key.remove_prefix(end);
  }
  return names;
}

/// How deeply a JSON text's brackets nest, read in one pass without building anything (a parser's callback can cost time
/// that grows with the square of an array's length).
size_t Nesting(std::string_view json) {
  size_t depth = 0;
  size_t deepest = 0;
  bool quoted = false;
  bool escaped = false;
  for (const char c : json) {
    if (quoted) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

/// `pathBytes` is the length of the node's key. An array's elements have no key of their own.
void CheckValue(const Node& node, size_t depth, size_t pathBytes) {
  if (depth > maxDepth) throw Refusal("The value is nested too deeply.");
  if (!node.is_structured()) return;
  for (auto child = node.begin(); child != node.end(); ++child) {
    size_t childBytes = pathBytes;
    if (node.is_object()) {
      CheckName(child.key());
      if ((childBytes += 1 + child.key().size()) > maxPathBytes)
        throw Refusal(fmt::format("A member's path is longer than {} bytes.", maxPathBytes));
    }
    CheckValue(*child, depth + 1, childBytes);
  }
}

/// A damaged row is never passed off as a missing one, which would be overwritten. Every write is held to the depth bound, so a
/// row nested deeper was put there by other means; it is refused before it is parsed, since writing its JSON out again would
/// take a call for each level and overflow the stack of whichever thread reads it.
Node ParseRow(const std::string& key, const std::string& value) {
  if (NamesIn(key).size() + Nesting(value) > maxDepth + 1)
    throw Refusal(fmt::format("The value stored at {} is damaged: it is nested more deeply than any write makes.", key));
  Node node = Node::parse(value, nullptr, false);
  if (node.is_discarded()) throw Refusal(fmt::format("The value stored at {} is damaged.", key));
  return node;
}

/// No write leaves a row below another, so damage did.
Refusal Overlapping(const std::string& key) {
  return Refusal(fmt::format("The rows at {} are damaged: a row there lies above others.", key.empty() ? "/" : key));
}

/// A row's key that is no UTF-8 shows only as its branch is written out.
std::string Dump(const std::string& key, const Node& node) {
  try {
    return node.dump();
  } catch (const Node::exception&) {
    throw Refusal(fmt::format("The rows at {} are damaged: a name in them is not UTF-8.", key.empty() ? "/" : key));
  }
}

/// The keys of the root and of each node along a path, down to the node's own.
Names KeysAlong(const Names& names) {
  Names keys = {""};
  for (const std::string& name : names) keys.push_back(keys.back() + '/' + name);
  return keys;
}

}  // namespace

Names Tree::ParsePath(std::string_view path) {
  if (path.size() > maxPathBytes) throw Refusal(fmt::format("The path is longer than {} bytes.", maxPathBytes));
  try {
    Node(path).dump();
  } catch (const Node::exception&) {
    throw Refusal("The path is not UTF-8.");
  }
  if (path.empty()) return {};
  if (path.ends_with('/')) path.remove_suffix(1);
  const Names names = NamesIn(fmt::format("/{}", path));
  // No node lies deeper, and each name costs a question of the store as a node's ancestors are looked up.
  if (names.size() > maxDepth) throw Refusal("The path is nested too deeply.");
  std::ranges::for_each(names, CheckName);
  return names;
}

std::optional<Tree::Found> Tree::FetchWithin(const Names& names, const Names& keys) const {
  // No row lies below another, so at most one holds the node or lies above it, and one question finds it.
  auto row = rows.GetFirst(space, keys);
  if (!row) return std::nullopt;
  // Else it would hide them, and whatever was written next would take their place.
  if (rows.FirstKey(space, FirstBelow(row->key), PastBelow(row->key))) throw Overlapping(row->key);
  const auto level = static_cast<ptrdiff_t>(std::ranges::find(keys, row->key) - keys.begin());
  return Found{.rows = {std::move(*row)}, .inside = Names(names.begin() + level, names.end())};
}

Tree::Found Tree::Fetch(std::string_view path) const {
  const Names names = ParsePath(path);
  const Names keys = KeysAlong(names);
  if (auto within = FetchWithin(names, keys)) return std::move(*within);
  const std::string& key = keys.back();
  return {.rows = rows.GetRange(space, FirstBelow(key), PastBelow(key)), .keyLength = key.size(), .branch = true};
}

Tree::Found Tree::FetchPage(std::string_view path, std::string_view after, size_t count, size_t bytes) const {
  const Names names = ParsePath(path);
  const Names keys = KeysAlong(names);
  if (auto within = FetchWithin(names, keys)) return std::move(*within);
  const std::string& key = keys.back();
  // The row after the last one of the page before; a key never holds the byte 1 unless a name does, which sorts it later.
  std::string from = FirstBelow(key);
  if (!after.empty()) from = KeysAlong(ParsePath(after)).back().insert(0, key) + '\x01';
  Found page{.rows = rows.GetRangeStart(space, from, PastBelow(key), count), .keyLength = key.size(), .branch = true};
  size_t kept = 0;
  for (size_t held = 0; kept < page.rows.size(); kept++) {
    held += page.rows[kept].key.size() + page.rows[kept].value.size();
    if (kept > 0 && held > bytes) break;
  }
  const bool cut = kept < page.rows.size();
  page.rows.resize(kept);
  if (cut || kept == count) page.next = page.rows.back().key.substr(key.size() + 1);
  return page;
}

std::string Tree::PageJson(const Found& page) {
  return fmt::format(R"({{"value":{},"next":{}}})", page.Json(), page.next ? Node(*page.next).dump() : "null");
}

std::string Tree::Found::Json() const {
  if (!branch) {
    const Node holder = ParseRow(rows.front().key, rows.front().value);
    const Node* node = &holder;
    for (const std::string& name : inside) {
      if (!node->contains(name)) return "null";
      node = &node->at(name);
    }
    return Dump(rows.front().key, *node);
  }
  Node node;
  // The keys come in order, so a row's ancestors among them come before it.
  std::unordered_set<std::string_view> placed;
  for (const auto& row : rows) {
    const std::string_view key = row.key;
    for (size_t slash = key.find('/', keyLength + 1); slash != key.npos; slash = key.find('/', slash + 1))
      if (placed.contains(key.substr(0, slash))) throw Overlapping(std::string(key.substr(0, slash)));
    placed.insert(key);
    Node* place = &node;
    for (const std::string& name : NamesIn(key.substr(keyLength))) place = &(*place)[name];
    *place = ParseRow(row.key, row.value);
  }
  return rows.empty() ? "null" : Dump(rows.front().key.substr(0, keyLength), node);
}

bool Tree::Found::IsNull() const {
  // A stored row is never null: writing null erases it.
  if (branch) return rows.empty();
  return !inside.empty() && Json() == "null";
}

size_t Tree::Found::Bytes() const {
  size_t bytes = 0;
  for (const auto& row : rows) bytes += row.key.size() + row.value.size();
  return bytes;
}

Tree::Change Tree::Prepare(std::string_view path, std::string_view json) {
  Names names = ParsePath(path);
  // Refused before it is built: a body of nothing but brackets would otherwise make millions of nodes. The exact depth of
  // each node is checked below; an empty container counts one less than the brackets around it.
  if (names.size() + Nesting(json) > maxDepth + 1) throw Refusal("The value is nested too deeply.");
  const Node value = Node::parse(json, nullptr, false);
  if (value.is_discarded()) throw Refusal("The value is not JSON.");
  size_t pathBytes = 0;
  for (const std::string& name : names) pathBytes += 1 + name.size();
  CheckValue(value, names.size(), pathBytes);
  return {std::move(names), value.is_null() ? "" : value.dump()};
}

void Tree::Write(const Change& change) {
  const bool deletes = change.value.empty();
  const Names& names = change.names;
  const Names keys = KeysAlong(names);
  // A row above the node is split into a row for each member, then so is the member on the way down, and so on to the node's
  // parent. What the split rows hold is known, so only the first needs a question.
  if (auto above = rows.GetFirst(space, std::span(keys).first(names.size()))) {
    auto level = static_cast<size_t>(std::ranges::find(keys, above->key) - keys.begin());
    Node holder = ParseRow(above->key, above->value);
    while (true) {
      if (deletes && !holder.contains(names[level])) return;
      rows.Erase(space, keys[level]);
      if (!holder.is_object()) break;
      for (const auto& [member, child] : holder.items()) rows.Put(space, keys[level] + '/' + member, child.dump());
      if (++level == names.size() || !holder.contains(names[level - 1])) break;
      Node member = std::move(holder.at(names[level - 1]));
      holder = std::move(member);
    }
  }
  const std::string& key = keys.back();

  rows.EraseRange(space, FirstBelow(key), PastBelow(key));
  if (deletes) {
    rows.Erase(space, key);
  } else {
    rows.Put(space, key, change.value);
  }
}

Names Tree::ChildNames(std::string_view path, size_t most) const {
  const Names along = ParsePath(path);
  const std::string key = KeysAlong(along).back();
  const std::optional<Found> within = FetchWithin(along, KeysAlong(along));
  Names names;
  if (within) {
    const Node node = Node::parse(within->Json());
    if (node.is_object())
      for (auto child = node.begin(); child != node.end() && names.size() < most; ++child) names.push_back(child.key());
    return names;
  }
  // A name such as "a.b" sorts between "a" and the rows below "a", so only a key below a name lets us jump past them all.
  std::string from = FirstBelow(key);
  while (names.size() < most) {
    const auto next = rows.FirstKey(space, from, PastBelow(key));
    if (!next) break;
    const Names below = NamesIn(std::string_view(*next).substr(key.size()));
    names.push_back(below.front());
    from = below.size() > 1 ? PastBelow(key + '/' + below.front()) : *next + '\x01';
  }
  return names;
}

std::string Tree::NamesJson(const Names& names) { return Dump("", Node(names)); }

void Tree::Rename(const std::string& name, const std::string& newName) {
  const std::string key = '/' + name;
  if (rows.FirstKey(space, FirstBelow(key), PastBelow(key))) {
    Write(newName, "null");
    rows.MoveRange(space, FirstBelow(key), PastBelow(key), key, '/' + newName);
  } else {
    Write(newName, Read(name));
    Write(name, "null");
  }
}

}  // namespace backend
