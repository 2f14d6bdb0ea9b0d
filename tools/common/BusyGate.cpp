/*
 * Stands between a client and a server on the local machine, and can be told to answer chosen
 * requests as a busy server would. A thread of its own accepts connections one at a time, reads a
 * whole request, and either turns it away or posts it on and returns the reply. Close and Open are
 * called from outside that thread, so the state they share with TurnsAway is kept under the mutex.
 */
#include "common/BusyGate.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "backend/http/Transfer.h"

namespace grimvale {
namespace {

constexpr std::string_view kBusyBody = "The server is busy.\n";

// Reads until the buffer holds at least that many bytes in all, counting those already there; it
// may hold more. False when the peer closes or the read fails first.
bool Receive(int connection, std::string& into, size_t size) {
  char chunk[65536];
  while (into.size() < size) {
    const ssize_t count = read(connection, chunk, sizeof chunk);
    if (count <= 0) return false;
    into.append(chunk, static_cast<size_t>(count));
  }
  return true;
}

void Reply(int connection, long status, std::string_view type, std::string_view body) {
  const std::string head = fmt::format("HTTP/1.1 {} Gate\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                                       status, type, body.size());
  const std::string whole = head + std::string(body);
  // A write may take only part of the data, so the rest is sent in further rounds.
  for (size_t sent = 0; sent < whole.size();) {
    const ssize_t count = write(connection, whole.data() + sent, whole.size() - sent);
    if (count <= 0) return;
    sent += static_cast<size_t>(count);
  }
}

}  // namespace

BusyGate::BusyGate(std::string url) : serverUrl(std::move(url)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at zero, so the system picks a free one; getsockname reads it back below for
  // Url.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 16) != 0) {
    close(listener);
    throw std::runtime_error("the gate cannot listen");
  }
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  port = ntohs(address.sin_port);
  // Started last, when the listener and the port are ready for it.
  thread = std::thread([this] { Serve(); });
}

BusyGate::~BusyGate() {
  // The thread sees the flag after its current poll of at most 50 milliseconds, or after the
  // request in hand. The listener is closed only after the join, since the thread still polls it
  // until then.
  stopping = true;
  thread.join();
  close(listener);
}

std::string BusyGate::Url() const { return fmt::format("http://127.0.0.1:{}", port); }

// Starts a new count. Requests whose body contains the part are refused until Open, which returns
// how many there were; an empty part matches every body.
void BusyGate::Close(std::string part) {
  const std::scoped_lock lock(mutex);
  busy = true;
  busyPart = std::move(part);
  turnedAway = 0;
}

int BusyGate::Open() {
  const std::scoped_lock lock(mutex);
  busy = false;
  return turnedAway;
}

bool BusyGate::TurnsAway(const std::string& body) {
  const std::scoped_lock lock(mutex);
  const bool away = busy && body.find(busyPart) != std::string::npos;
  turnedAway += away;
  return away;
}

void BusyGate::Serve() {
  while (!stopping) {
    pollfd waiting{.fd = listener, .events = POLLIN};
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Answer(connection);
    close(connection);
  }
}

void BusyGate::Answer(int connection) {
  std::string received;
  size_t headEnd = std::string::npos;
  // Asks for one byte more than is there, which means whatever arrives next, until the blank line
  // that ends the head.
  while ((headEnd = received.find("\r\n\r\n")) == std::string::npos)
    if (!Receive(connection, received, received.size() + 1)) return;
  const std::string head = received.substr(0, headEnd);
  // In "POST /a/b HTTP/1.1" the path lies between the first two spaces: it starts at 5 and is
  // "/a/b".
  const size_t pathStart = head.find(' ') + 1;
  const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
  size_t length = 0;
  // Both spellings are 16 characters long with the colon and the space, hence the offset to the
  // number. Without the header the body counts as empty.
  for (const char* name : {"Content-Length: ", "content-length: "})
    if (const size_t at = head.find(name); at != std::string::npos) length = std::strtoull(head.c_str() + at + 16, nullptr, 10);
  // Part of the body may have come with the head, so the total is asked for: a head of 100 bytes
  // and a length of 20 need 124.
  if (!Receive(connection, received, headEnd + 4 + length)) return;
  const std::string body = received.substr(headEnd + 4, length);
  // Decided before anything is forwarded, so the server behind never sees a refused request.
  if (TurnsAway(body)) return Reply(connection, 503, "text/plain", kBusyBody);
  try {
    const auto response = backend::Transfer().Post(serverUrl + path, body);
    Reply(connection, response.status, "application/json", response.body);
  } catch (const std::exception&) {
    // Nothing behind the gate: the connection closes unanswered, as the server's own would.
  }
}

}  // namespace grimvale
