#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Request.h"

/// How batches travel: a POST of a JSON array of requests, answered by an array of replies. Each is an object of texts.
namespace backend::wire {

inline constexpr const char* batchPath = "/v1/batch";
inline constexpr size_t maxBodyBytes = 8 << 20;
inline constexpr size_t maxRequests = 4096;
/// The answer of a server whose database fails it, which a client tells from an outage (503) or a lost connection: the
/// batch was not done, and may be sent again once the database is well.
inline constexpr long storeFailureStatus = 500;
/// The answer to a batch whose replies would be too large to send, and of which nothing was done. Like every other client
/// error it is the batch's alone: the same requests in smaller batches may pass.
inline constexpr long tooMuchAskedStatus = 422;

/// A body that is no batch.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string WriteRequests(std::span<const Request> requests);
std::vector<Request> ReadRequests(std::string_view body);
std::string WriteReplies(std::span<const Reply> replies);
std::vector<Reply> ReadReplies(std::string_view body);

/// The identifier in the JSON of an account.
std::string ReadAccountIdentifier(std::string_view json);

}  // namespace backend::wire
