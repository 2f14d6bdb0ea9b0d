#pragma once

#include <microhttpd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "backend/http/Budgets.h"
#include "backend/http/Deadlines.h"
#include "backend/http/Exchange.h"
#include "backend/http/FairWorkers.h"
#include "backend/http/HttpServer.h"
#include "backend/http/Workers.h"

namespace backend {
namespace http {

using namespace std::chrono_literals;

/// Each watches its share of the connections, and never waits for the service.
inline constexpr unsigned ioThreadCount = 4;
/// A request's head must arrive whole within this, and its body at no less than `slowestBodyBytesPerSecond` after it. A kept
/// connection that stays silent as long is closed.
inline constexpr auto requestDeadline = 10s;
inline constexpr size_t slowestBodyBytesPerSecond = 16 << 10;
/// How many passwords are hashed at once, for all networks together.
inline constexpr unsigned hasherCount = 2;
/// Files kept for the store, the log and the like when the connections are counted.
inline constexpr long reservedFiles = 64;

/// What the daemon calls: once a request's head has arrived, with each piece of its body, and once more to answer it.
MHD_Result Answer(void* daemon, MHD_Connection* connection, const char* path, const char* method, const char*, const char* upload,
                  size_t* uploadSize, void** context);
/// When a request has ended, answered or not.
void Completed(void* daemon, MHD_Connection* connection, void** context, MHD_RequestTerminationCode);
/// When a connection opens and closes.
void Notify(void* daemon, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code);

}  // namespace http

/// The connections, from the head of each request to its answer.
struct HttpServer::Daemon {
  using Exchange = http::Exchange;

  explicit Daemon(std::vector<Service*> services) : services(std::move(services)) {}

  MHD_Result Begin(MHD_Connection* connection, const char* path, const char* method, void** context);
  void Take(MHD_Connection* connection, Exchange& exchange, const char* bytes, size_t count);
  /// Puts the connection aside while a worker makes the answer, so that the others on its thread are not kept waiting.
  MHD_Result Finish(MHD_Connection* connection, Exchange& exchange);
  /// Counts an exchange whose answer is queued, which a stop lets reach its client.
  void Answering(Exchange& exchange);
  void Complete(MHD_Connection* connection, Exchange* exchange);
  /// Hashes or checks the passwords of a batch on the hashers, each network in turn, then hands it to `answer` on a worker.
  void ProvePasswords(Exchange& exchange, const std::function<void(unsigned)>& answer);
  /// Stops taking connections, answers what it can of the requests under way, and stops the daemon.
  void Stop();

  const std::vector<Service*> services;
  std::string certificate, privateKey;
  Deadlines deadlines;
  SharedRoom bodyRoom{http::bodyBudgetBytes, http::networkBodyBytes};
  SharedRoom replyRoom{http::replyRoomBytes, http::networkReplyBytes, smallReplyBytes};
  std::atomic<bool> stopping = false;
  /// Exchanges put aside for a worker, and those whose answer is being sent.
  std::atomic<int> working = 0, answering = 0;
  http::Workers workers{serverWorkers};
  /// Each hash holds a core and 64 MiB for a tenth of a second; players' batches need the cores more. Ended before the
  /// workers, to which each batch goes back once hashed.
  http::FairWorkers hashers{http::hasherCount};
  /// Spreads the hashers' questions over the services.
  std::atomic<unsigned> preparations = 0;
  MHD_Daemon* running = nullptr;
};

}  // namespace backend
