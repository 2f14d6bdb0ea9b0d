#include "backend/http/HttpClient.h"

#include <fmt/format.h>

#include <random>

#include "backend/Secrets.h"
#include "backend/http/Wire.h"

namespace backend {
namespace {

HttpSettings WithoutLastSlash(HttpSettings settings) {
  if (settings.url.ends_with('/')) settings.url.pop_back();
  return settings;
}

/// Of a server's plain-text answer, which is shown to the player.
std::string FirstLine(const std::string& body) { return body.substr(0, body.find('\n')); }

}  // namespace

HttpClient::HttpClient(HttpSettings chosen)
    : QueuedClient(chosen.lockstep, std::random_device()()),
      settings(WithoutLastSlash(std::move(chosen))),
      lock(settings.folder),
      keyring(settings.folder / fmt::format("credentials-{:.16}", Digest(settings.url))) {}

HttpClient::~HttpClient() { Flush(); }

void HttpClient::Send(Request request, Callback onReply) {
  if (request.operation == Operation::Claim) {
    // Kept before it is sent: a claim whose answer is lost can then be repeated.
    if (keyring.Find(request.identifier).empty()) keyring.Keep(request.identifier, NewSecret());
    keyring.KeepCurrent(player = request.identifier);
  }
  if (request.operation == Operation::HandOver) {
    request.heirCredential = keyring.Find(request.heir);
    keyring.KeepCurrent(player = request.heir);
  }
  if (request.operation == Operation::CreateAccount || request.operation == Operation::SignIn) {
    onReply = [this, inner = std::move(onReply)](const Reply& reply) {
      const Reply passed = KeepToken(reply);
      if (inner) inner(passed);
    };
  } else if (request.credential.empty()) {
    request.credential = keyring.Find(ActingIdentifier(request));
  }
  QueuedClient::Send(std::move(request), std::move(onReply));
}

std::vector<std::string> HttpClient::KeptPlayers() {
  const std::string current = keyring.Current();
  // Without its credential the server would not know the player as this device.
  if (current.empty() || keyring.Find(current).empty()) return {};
  return {current};
}

void HttpClient::ForgetPlayer() { keyring.KeepCurrent({}); }

std::string HttpClient::ActingIdentifier(const Request& request) const {
  if (!request.identifier.empty()) return request.identifier;
  // Saves and entries name their owner second. During a binding this device holds two identifiers.
  const std::string& path = request.address.path;
  const size_t start = path.find('/') + 1;
  const std::string owner = path.substr(start, path.find('/', start) - start);
  // Another profile is read as the player, even if this device once held it.
  const bool browsing = request.operation == Operation::Read && !player.empty() && path.ends_with("/PlayerSave/");
  return browsing || keyring.Find(owner).empty() ? player : owner;
}

Reply HttpClient::KeepToken(const Reply& reply) {
  try {
    if (reply.Ok()) keyring.Keep(wire::ReadAccountIdentifier(reply.text), reply.token);
    return {reply.status, reply.text};
  } catch (const std::exception& error) {
    return {Status::Unavailable, error.what()};
  }
}

QueuedClient::Courier HttpClient::MakeCourier() {
  return [this](const std::vector<Request>& requests) { return Exchange(requests); };
}

std::vector<Reply> HttpClient::Exchange(std::span<const Request> requests) {
  // The game claims once, as it starts; a server that has too many new identifiers from this network makes it wait. Until it
  // takes the claim, every batch carries it again, each half of a split one too: the server lets a device's other requests
  // wait only beside its claim, and would find it unknown without.
  const bool carriesClaim = waitingClaim.has_value();
  std::vector<Request> sent;
  if (carriesClaim) sent.push_back(*waitingClaim);
  sent.insert(sent.end(), requests.begin(), requests.end());
  const std::string body = wire::WriteRequests(sent);
  if (body.size() > wire::maxBodyBytes || sent.size() > wire::maxRequests) {
    if (requests.size() == 1) return {{Status::Refused, "The request is too large."}};
    // Only the backlog of a long outage grows this much.
    return ExchangeHalves(requests);
  }
  const auto response = transfer.Post(settings.url + wire::batchPath, body, "application/json", settings.trustedCertificates,
                                      settings.localAddress);
  // The server refuses a batch as a whole when something in it is malformed, or when its reads would find more than one
  // answer may hold. Asking again would only repeat that, and hold back every later write, so the halves go on their own
  // until the culprit is refused alone.
  const bool refused = response.status >= 400 && response.status < 500 && response.status != 408 && response.status != 429;
  if (refused && requests.size() == 1)
    return {{Status::Refused, fmt::format("The server refused it: {}", FirstLine(response.body))}};
  if (refused) return ExchangeHalves(requests);
  // Not an outage: the writes wait all the same, and the game says that the saves cannot be kept rather than that it lost
  // the server.
  if (response.status == wire::storeFailureStatus)
    throw StoreError(fmt::format("The server cannot keep the saves now; it says: {}", FirstLine(response.body)));
  // A busy server says so in its body, which the player is shown as the reason why the game waits.
  if (response.status != 200)
    throw std::runtime_error(fmt::format("The server answered with status {}: {}", response.status, FirstLine(response.body)));
  std::vector<Reply> replies = wire::ReadReplies(response.body);
  if (replies.size() != sent.size()) throw std::runtime_error("The server's answer is incomplete.");
  if (carriesClaim) {
    if (replies.front().status != Status::Throttled) waitingClaim.reset();
    replies.erase(replies.begin());
  }
  for (size_t i = 0; i < requests.size(); i++)
    if (requests[i].operation == Operation::Claim && replies[i].status == Status::Throttled) waitingClaim = requests[i];
  return replies;
}

std::vector<Reply> HttpClient::ExchangeHalves(std::span<const Request> requests) {
  // Should the second half fail, repeating the first does no harm.
  std::vector<Reply> replies = Exchange(requests.first(requests.size() / 2));
  for (Reply& reply : Exchange(requests.subspan(requests.size() / 2))) replies.push_back(std::move(reply));
  return replies;
}

}  // namespace backend
