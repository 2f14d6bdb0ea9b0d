#include "attack/MailSink.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace grimvale::attack {

MailSink::MailSink(std::chrono::milliseconds delay) : delay(delay), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 64) != 0)
    throw std::runtime_error("cannot listen for mail");
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  port = ntohs(address.sin_port);
  // One conversation at a time, as the server sends one mail at a time.
  serving = std::jthread([this] {
    for (int peer; (peer = accept(listener, nullptr, nullptr)) >= 0;) Converse(peer);
  });
}

MailSink::~MailSink() {
  shutdown(listener, SHUT_RDWR);
  serving.join();
  close(listener);
}

std::string MailSink::Url() const { return fmt::format("smtp://127.0.0.1:{}", port); }

std::optional<Clock::time_point> MailSink::Arrival(const std::string& recipient) {
  const std::scoped_lock lock(mutex);
  const auto found = arrivals.find(recipient);
  return found == arrivals.end() ? std::nullopt : std::optional(found->second);
}

int MailSink::Mails() {
  const std::scoped_lock lock(mutex);
  return mails;
}

void MailSink::Converse(int peer) {
  const timeval patience{.tv_sec = 5};
  setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::this_thread::sleep_for(delay);
  dprintf(peer, "220 sink\r\n");
  std::string line, recipient;
  bool inBody = false;
  for (char c = 0; read(peer, &c, 1) == 1;) {
    line += c;
    if (!line.ends_with(inBody ? "\r\n.\r\n" : "\r\n")) continue;
    if (inBody) {
      const std::scoped_lock lock(mutex);
      arrivals.try_emplace(recipient, Clock::now());
      mails++;
    } else if (line.starts_with("RCPT TO:<")) {
      recipient = line.substr(9, line.find('>') - 9);
    }
    const bool data = !inBody && line == "DATA\r\n";
    const bool quit = !inBody && line == "QUIT\r\n";
    dprintf(peer, data ? "354 go on\r\n" : quit ? "221 bye\r\n" : "250 ok\r\n");
    inBody = data;
    line.clear();
    if (quit) break;
  }
  close(peer);
}

}  // namespace grimvale::attack
