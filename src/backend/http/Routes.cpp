/*
 * Turns HTTP requests into calls of the service, and their outcome into HTTP answers. One Exchange
 * passes through the stages in order: RouteOf picks its route, Read fills in its requests,
 * PreparePasswords adds the proofs, and Work carries it out. Read and PreparePasswords do not
 * answer a failure themselves: Work meets it again, and its handlers choose the status.
 */
#include "backend/http/Routes.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/http/Wire.h"
#include "backend/store/Store.h"

namespace backend::http {
namespace {

constexpr const char* storeFailureText = "The server cannot use its database now.";

/// A member of a form's urlencoded body, or "" when it has none.
std::string FormField(std::string_view body, std::string_view name) {
  // For "password" in "a=1&password=x+y%21", the first member fails the test, the next starts at
  // 4, and its value "x+y%21" becomes "x y!". The first match wins, and a name without a value
  // gives "".
  for (size_t start = 0; start <= body.size();) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view member = body.substr(start, end - start);
    // The size test keeps the index in range, and the '=' test keeps "password2=x" from passing
    // for "password".
    if (member.size() > name.size() && member.starts_with(name) && member[name.size()] == '=') {
      std::string value(member.substr(name.size() + 1));
      // Before the unescaping, or a plus sign sent as %2B would become a space too.
      std::ranges::replace(value, '+', ' ');
      value.resize(MHD_http_unescape(value.data()));
      return value;
    }
    start = end + 1;
  }
  return "";
}

/// Hashing a password takes a noticeable time.
constexpr long maxCostlyRequests = 8;

// Runs in PreparePasswords, which swallows what it throws, and again in Batch, where Work turns it
// into an answer. Eight costly requests pass, nine do not.
void CheckBatch(const Exchange& exchange) {
  if (!exchange.malformed.empty()) throw wire::Malformed(exchange.malformed);
  if (std::ranges::count_if(exchange.requests, IsCostly) > maxCostlyRequests)
    throw wire::Malformed("The batch holds too many account requests.");
}

std::vector<Reply> Execute(Service& service, const Exchange& exchange, SharedRoom::Lease* replies) {
  return service.Execute(exchange.requests, SystemTime(), Sender::Remote, exchange.client, replies, exchange.proofs);
}

std::string Batch(Service& service, const Exchange& exchange) {
  CheckBatch(exchange);
  return wire::WriteReplies(Execute(service, exchange, exchange.replies.get()));
}

Exchange::Answer ResetPassword(Service& service, const Exchange& exchange) {
  // Read makes exactly one request of a reset form, so the first reply is the one to tell of.
  const Reply reply = Execute(service, exchange, nullptr).front();
  if (!reply.Ok()) return {MHD_HTTP_BAD_REQUEST, reply.text + "\n", plainText};
  return {MHD_HTTP_OK, "Your password is set. Log in with it in the game.\n", plainText};
}

}  // namespace

/// The form posts to its own address, which holds the code, so nothing of the request is ever written into the page.
const char* const resetPage = R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<meta name="referrer" content="no-referrer"><title>Grimvale</title><h1>Choose a new password</h1>
<form method="post"><input type="password" name="password" minlength="6" autocomplete="new-password" required autofocus>
<button>Set password</button></form>)";

Route RouteOf(std::string_view method, std::string_view path) {
  if (method == MHD_HTTP_METHOD_GET) return path == resetPath ? Route::ResetPage : Route::Unknown;
  if (method != MHD_HTTP_METHOD_POST) return Route::Unknown;
  if (path == wire::batchPath) return Route::Batch;
  return path == resetPath ? Route::Reset : Route::Unknown;
}

// CheckBatch counts by this, so an operation that is not listed here escapes its limit.
bool IsCostly(const Request& request) {
  using enum Operation;
  const Operation asked = request.operation;
  return asked == CreateAccount || asked == SignIn || asked == SendPasswordReset || asked == ResetPassword;
}

MHD_Result Respond(MHD_Connection* connection, unsigned status, std::string text, const char* type) {
  // The reply may be large: the response takes it over rather than copying it.
  auto* owned = new std::string(std::move(text));
  // The text lives on the heap because the response can outlast this call; the callback deletes it
  // once the library is done with it.
  MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
      owned->size(), owned->data(), [](void* kept) { delete static_cast<std::string*>(kept); }, owned);
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
  const MHD_Result queued = MHD_queue_response(connection, status, response);
  // Gives up only this function's hold: a queued response keeps its own until it is sent.
  MHD_destroy_response(response);
  return queued;
}

MHD_Result Say(MHD_Connection* connection, unsigned status, const std::string& text) {
  return Respond(connection, status, text + "\n");
}

bool Read(Exchange& exchange) {
  if (exchange.route == Route::Reset) {
    // A form without a password still makes a request, with an empty one, and leaves the verdict
    // to the service.
    exchange.requests = {
        {.operation = Operation::ResetPassword, .password = FormField(exchange.body, "password"), .credential = exchange.code}};
    return true;
  }
  try {
    exchange.requests = wire::ReadRequests(exchange.body);
    return true;
  } catch (const wire::Malformed& error) {
    exchange.malformed = error.what();
    return false;
  }
}

size_t PreparePasswords(Service& service, Exchange& exchange) {
  try {
    CheckBatch(exchange);
    exchange.proofs = service.PreparePasswords(exchange.requests, SystemTime(), Sender::Remote, exchange.client);
  } catch (const std::exception&) {
    // No proofs means a count of 0, so a batch with nine costly requests has nothing to hash and
    // goes on to Work, which answers it with a 400.
    exchange.proofs.clear();
  }
  return std::ranges::count_if(exchange.proofs,
                               [](const PasswordProof& proof) { return proof.work != PasswordProof::Work::None; });
}

Exchange::Answer Work(Service& service, Exchange& exchange) {
  // The handler for std::exception must stay last, or it would take the errors derived from it.
  // The status steers HttpClient: a 400 makes it split a batch to find the culprit, while a 503
  // makes its exchange throw, with the batch left whole.
  try {
    if (exchange.route == Route::Batch) return {MHD_HTTP_OK, Batch(service, exchange), "application/json"};
    return ResetPassword(service, exchange);
  } catch (const wire::Malformed& error) {
    return {MHD_HTTP_BAD_REQUEST, error.what() + std::string("\n"), plainText};
  } catch (const TooMuchAsked& error) {
    return {static_cast<unsigned>(wire::tooMuchAskedStatus), error.what() + std::string("\n"), plainText};
  } catch (const NoRoomForReplies&) {
    // Nothing was done, and the client sends it again later, as after any outage.
    return {MHD_HTTP_SERVICE_UNAVAILABLE, "The server is busy.\n", plainText};
  } catch (const StoreError& error) {
    // The server is there, but its database fails it. The reason names the server's own files, so it stays here.
    fmt::print(stderr, "{}\n", error.what());
    return {static_cast<unsigned>(wire::storeFailureStatus), storeFailureText + std::string("\n"), plainText};
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return {MHD_HTTP_SERVICE_UNAVAILABLE, "The server cannot answer now.\n", plainText};
  }
}

}  // namespace backend::http
