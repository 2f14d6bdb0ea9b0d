#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Request.h"

namespace grimvale::attack {

using Clock = std::chrono::steady_clock;

struct Response {
  int status = 0;
  std::string body;
  /// Whether the server said it would close the connection after it.
  bool closing = false;
};

/// A TCP connection to a server on the loopback address, spoken to byte by byte, as an attacker would.
class Connection {
 public:
  /// Throws when it cannot connect. `from` is the loopback address to send from, when the system should not choose.
  explicit Connection(int port, const std::string& from = {});
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;

  /// False once the connection is broken.
  bool Send(std::string_view bytes);
  /// The next response, or nothing when the connection closes or the deadline passes first.
  std::optional<Response> Receive(Clock::time_point deadline);
  /// Whether the server closes the connection by the deadline.
  bool ClosedBy(Clock::time_point deadline);
  /// Whether the server has closed it already, without waiting.
  bool Closed() { return ClosedBy(Clock::now()); }

 private:
  /// Waits for more bytes; false at the end of the stream or at the deadline.
  bool Fill(Clock::time_point deadline);

  int socket = -1;
  bool ended = false;
  std::string received;
};

/// A POST of the batch that a game's client would send, on a connection that it keeps.
std::string BatchMessage(const std::vector<backend::Request>& requests);
/// The replies in a response, or nothing when it is no batch's answer.
std::optional<std::vector<backend::Reply>> RepliesIn(const std::optional<Response>& response);

/// A client that keeps one connection, as the game's does, and opens another once the server has closed it between requests.
class Session {
 public:
  explicit Session(int port, std::string from = {}) : port(port), from(std::move(from)) {}

  /// The replies to a batch, or nothing when the server gave none by the deadline.
  std::optional<std::vector<backend::Reply>> Ask(const std::vector<backend::Request>& requests, Clock::time_point deadline) {
    return RepliesIn(Post(requests, deadline));
  }
  /// The server's response to a batch, whatever its status, or nothing when it gave none by the deadline.
  std::optional<Response> Post(const std::vector<backend::Request>& requests, Clock::time_point deadline);

 private:
  const int port;
  const std::string from;
  std::optional<Connection> connection;
  /// Whether the connection has carried an answer already.
  bool reused = false;
};

/// An address of the loopback network for each number, so that each player can send from an address of its own, as players do:
/// the server's budgets are per address.
std::string LoopbackAddress(int number);

/// An account's request, as the game's log-in and binding send them.
backend::Request AccountRequest(backend::Operation operation, std::string email, std::string password = "a password");

/// An object of so many members, each as short as a name can be.
std::string ObjectOf(int members);

/// A player of a device that has claimed no identifier yet.
struct Player {
  Player();

  backend::Request Claim() const;
  /// Replaces a node of the player's tree, below "users/ID/".
  backend::Request Write(const std::string& below, std::string json) const;
  backend::Request Read(const std::string& below) const;

  std::string identifier, secret;
};

}  // namespace grimvale::attack
