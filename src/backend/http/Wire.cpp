/*
 * Turns batches of requests and replies into JSON text and back. One list of members for each
 * message type serves both directions: Write hands it a writer that fills JSON objects, and Read
 * hands it a reader that fills messages, so the two cannot drift apart. Reading bounds depth and
 * length during the parse, and reports what it cannot accept as Malformed.
 */
#include "backend/http/Wire.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace backend::wire {
namespace {

using nlohmann::json;

// In the order of their enumerations.
constexpr std::array operationNames = {"read",          "write",          "delete",        "time",
                                       "ready",         "claim",          "createAccount", "signIn",
                                       "getAccount",    "deleteAccount",  "handOver",      "sendPasswordReset",
                                       "resetPassword", "setBlacklisted", "readNames",     "readPage"};
// A value's position is its number: "unavailable" at index 2 is written for the status of value 2
// and read back as it. A new enumerator needs its name at the same position.
constexpr std::array statusNames = {"ok",        "refused",           "unavailable",  "forbidden",    "signedOut",
                                    "throttled", "emailAlreadyInUse", "invalidEmail", "weakPassword", "wrongPassword"};
// This compares lengths only; two names swapped would still compile and change what is sent.
static_assert(operationNames.size() == static_cast<size_t>(Operation::ReadPage) + 1);
static_assert(statusNames.size() == static_cast<size_t>(Status::WrongPassword) + 1);

/// Lists a message's members for both directions.
struct RequestForm {
  // The request is const when written and mutable when read, hence the open parameter types. A
  // name changed on one side only is no error for a plain text: the reader takes it as absent and
  // leaves "".
  static void Visit(auto& request, auto&& member) {
    member("operation", request.operation, operationNames);
    member("database", request.address.database);
    member("path", request.address.path);
    member("json", request.json);
    member("after", request.after);
    member("identifier", request.identifier);
    member("heir", request.heir);
    member("email", request.email);
    member("password", request.password);
    member("credential", request.credential);
    member("heirCredential", request.heirCredential);
  }
};
struct ReplyForm {
  static void Visit(auto& reply, auto&& member) {
    member("status", reply.status, statusNames);
    member("text", reply.text);
    member("token", reply.token);
  }
};

// Empty texts are left out, which loses nothing, because MemberReader gives "" for an absent
// member.
struct MemberWriter {
  void operator()(const char* name, const std::string& text) const {
    if (!text.empty()) object[name] = text;
  }
  void operator()(const char* name, auto choice, const auto& names) const { object[name] = names[static_cast<size_t>(choice)]; }
  json& object;
};

// A member that is not a text, or an element that is not an object, makes value() throw a
// json::exception, which Read turns into Malformed.
struct MemberReader {
  void operator()(const char* name, std::string& text) const { text = object.value(name, ""); }
  template <class Choice>
  void operator()(const char* name, Choice& choice, const auto& names) const {
    // An absent choice is looked up as "", which is in neither table, so it is refused like an
    // unknown name.
    const auto found = std::ranges::find(names, object.value(name, ""));
    if (found == names.end()) throw Malformed(std::string("The ") + name + " is missing or unknown.");
    choice = static_cast<Choice>(found - names.begin());
  }
  const json& object;
};

template <class Form, class Message>
std::string Write(std::span<const Message> messages) {
  json batch = json::array();
  // The writer's reference into the array is used up before the next emplace_back can move the
  // elements.
  for (const Message& message : messages) Form::Visit(message, MemberWriter{batch.emplace_back(json::object())});
  // With `replace`, bytes that are not UTF-8 become replacement characters; the default handler
  // would throw.
  return batch.dump(-1, ' ', false, json::error_handler_t::replace);
}

template <class Form, class Message>
std::vector<Message> Read(std::string_view body) {
  // Limits are enforced while parsing, before a hostile body has cost much memory.
  size_t count = 0;
  const auto limit = [&count](int depth, json::parse_event_t event, const json&) {
    // The array starts at depth 0, its elements at 1 and their members at 2, so anything inside a
    // member's value is at 3.
    if (depth > 2) throw Malformed("The body is nested too deeply.");
    const bool ends = event == json::parse_event_t::object_end || event == json::parse_event_t::array_end;
    // An object reports both its start and its end at depth 1, and only the start counts: element
    // 4096 passes, 4097 throws.
    if (depth == 1 && !ends && ++count > maxRequests) throw Malformed("The batch is too long.");
    return true;
  };
  try {
    const json batch = json::parse(body, limit);
    if (!batch.is_array()) throw Malformed("The body is not an array.");
    std::vector<Message> messages;
    for (const json& object : batch) Form::Visit(messages.emplace_back(), MemberReader{object});
    return messages;
  } catch (const json::exception&) {
    // The library's message would quote the body, which may hold a password.
    throw Malformed("The body is not a JSON array of objects whose members are texts.");
  }
}

}  // namespace

std::string WriteRequests(std::span<const Request> requests) { return Write<RequestForm>(requests); }
std::vector<Request> ReadRequests(std::string_view body) { return Read<RequestForm, Request>(body); }
std::string WriteReplies(std::span<const Reply> replies) { return Write<ReplyForm>(replies); }
std::vector<Reply> ReadReplies(std::string_view body) { return Read<ReplyForm, Reply>(body); }

// Errors leave here as the library's own exceptions, not as Malformed.
std::string ReadAccountIdentifier(std::string_view account) { return json::parse(account).at("identifier"); }

}  // namespace backend::wire
