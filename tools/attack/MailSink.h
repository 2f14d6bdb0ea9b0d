#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "attack/Connection.h"

namespace grimvale::attack {

/// A mail server on the loopback address that takes every mail, as slowly as a distant one, and notes when each arrived.
class MailSink {
 public:
  /// Each conversation begins only after `delay`.
  explicit MailSink(std::chrono::milliseconds delay);
  ~MailSink();
  MailSink(const MailSink&) = delete;

  /// For the server's --smtp.
  std::string Url() const;
  /// When the first mail to `recipient` arrived, if one has.
  std::optional<Clock::time_point> Arrival(const std::string& recipient);
  int Mails();

 private:
  void Converse(int peer);

  const std::chrono::milliseconds delay;
  const int listener;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Clock::time_point> arrivals;
  int mails = 0;
  std::jthread serving;
};

}  // namespace grimvale::attack
