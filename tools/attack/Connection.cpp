#include "attack/Connection.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "backend/Secrets.h"
#include "backend/http/Wire.h"

namespace grimvale::attack {
namespace {

std::string Lowered(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

Connection::Connection(int port, const std::string& from) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sockaddr_in source{.sin_family = AF_INET};
  const bool bound = from.empty() || (inet_pton(AF_INET, from.c_str(), &source.sin_addr) == 1 &&
                                      bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0);
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (socket < 0 || !bound || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (socket >= 0) close(socket);
    throw std::runtime_error(fmt::format("Cannot connect to port {}.", port));
  }
}

Connection::~Connection() {
  if (socket >= 0) close(socket);
}

Connection::Connection(Connection&& other) noexcept
    : socket(std::exchange(other.socket, -1)), ended(other.ended), received(std::move(other.received)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  std::swap(socket, other.socket);
  std::swap(ended, other.ended);
  std::swap(received, other.received);
  return *this;
}

bool Connection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

bool Connection::Fill(Clock::time_point deadline) {
  if (ended) return false;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd waiting{.fd = socket, .events = POLLIN};
  if (poll(&waiting, 1, static_cast<int>(std::max<int64_t>(left, 0))) <= 0) return false;
  char bytes[65536];
  const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
  if (count <= 0) return !(ended = true);
  received.append(bytes, static_cast<size_t>(count));
  return true;
}

std::optional<Response> Connection::Receive(Clock::time_point deadline) {
  size_t headEnd = 0;
  while ((headEnd = received.find("\r\n\r\n")) == received.npos)
    if (!Fill(deadline)) return std::nullopt;
  const std::string head = Lowered(std::string_view(received).substr(0, headEnd));
  Response response;
  if (sscanf(head.c_str(), "http/1.%*d %d", &response.status) != 1) return std::nullopt;
  const size_t length = head.find("\r\ncontent-length:");
  if (length == head.npos) return std::nullopt;
  const size_t size = std::stoull(head.substr(length + 17));
  response.closing = head.find("\r\nconnection: close") != head.npos;
  while (received.size() < headEnd + 4 + size)
    if (!Fill(deadline)) return std::nullopt;
  response.body = received.substr(headEnd + 4, size);
  received.erase(0, headEnd + 4 + size);
  return response;
}

bool Connection::ClosedBy(Clock::time_point deadline) {
  // Whatever else arrives is of no interest.
  while (Fill(deadline)) received.clear();
  return ended;
}

std::string BatchMessage(const std::vector<backend::Request>& requests) {
  const std::string body = backend::wire::WriteRequests(requests);
  return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                     backend::wire::batchPath, body.size(), body);
}

std::optional<std::vector<backend::Reply>> RepliesIn(const std::optional<Response>& response) {
  if (!response || response->status != 200) return std::nullopt;
  try {
    return backend::wire::ReadReplies(response->body);
  } catch (const backend::wire::Malformed&) {
    return std::nullopt;
  }
}

std::optional<Response> Session::Post(const std::vector<backend::Request>& requests, Clock::time_point deadline) {
  const std::string message = BatchMessage(requests);
  // A kept connection may have been closed just as the request left; any client asks again once on a new one.
  for (int attempt = 0; attempt < 2; attempt++) {
    if (attempt > 0 || !reused || connection->Closed()) {
      try {
        connection.emplace(port, from);
      } catch (const std::runtime_error&) {
        return std::nullopt;
      }
      reused = false;
    }
    const bool sent = connection->Send(message);
    std::optional<Response> response = sent ? connection->Receive(deadline) : std::nullopt;
    if (response) {
      reused = !response->closing;
      return response;
    }
    if (!reused || Clock::now() >= deadline) return std::nullopt;
  }
  return std::nullopt;
}

std::string LoopbackAddress(int number) {
  return fmt::format("127.{}.{}.{}", 1 + number / 62500, number / 250 % 250, 1 + number % 250);
}

backend::Request AccountRequest(backend::Operation operation, std::string email, std::string password) {
  return {.operation = operation, .email = std::move(email), .password = std::move(password)};
}

std::string ObjectOf(int members) {
  std::string json = "{";
  for (int i = 0; i < members; i++) json += fmt::format(R"("{:x}":0,)", i);
  json.back() = '}';
  return json;
}

Player::Player() : secret(backend::NewSecret()) {
  // A random GUID of version 4.
  const std::string hex = backend::RandomHex(16);
  identifier = fmt::format("{}-{}-4{}-8{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(13, 3), hex.substr(17, 3),
                           hex.substr(20, 12));
}

backend::Request Player::Claim() const {
  return {.operation = backend::Operation::Claim, .identifier = identifier, .credential = secret};
}

backend::Request Player::Write(const std::string& below, std::string json) const {
  return {.operation = backend::Operation::Write,
          .address = {"saves", fmt::format("users/{}/{}", identifier, below)},
          .json = std::move(json),
          .credential = secret};
}

backend::Request Player::Read(const std::string& below) const {
  return {.operation = backend::Operation::Read,
          .address = {"saves", fmt::format("users/{}/{}", identifier, below)},
          .credential = secret};
}

}  // namespace grimvale::attack
