#include "backend/http/Connections.h"

#include <fmt/format.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

#include "backend/http/Routes.h"
#include "backend/http/Wire.h"
#include "backend/service/Throttle.h"

namespace backend {
namespace {

using namespace http;
using Clock = Deadlines::Clock;

/// Hashes or checks one password. A failure answers its request alone.
void Prove(PasswordProof& proof, const std::string& password) {
  try {
    proof.Do(password);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    proof.answer = Reply{Status::Unavailable, "The server cannot check a password now."};
  }
}

constexpr const char* stoppingText = "The server is stopping.";

/// A body must keep up with the slowest pace from the moment its head arrived, after the time that a head is given, so one
/// that falls behind is dropped within that time, whatever its length promised.
Clock::time_point BodyDue(const Exchange& exchange) {
  const auto pace = std::chrono::microseconds(exchange.received * 1'000'000 / slowestBodyBytesPerSecond);
  return exchange.begun + requestDeadline + pace;
}

std::string ClientOf(MHD_Connection* connection) {
  const sockaddr* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
  const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  char host[NI_MAXHOST] = "";
  getnameinfo(address, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
  return host;
}

int SocketOf(MHD_Connection* connection) {
  return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

}  // namespace

MHD_Result HttpServer::Daemon::Begin(MHD_Connection* connection, const char* path, const char* method, void** context) {
  // Once the server stops, a request that comes on a kept connection is closed unheard: nothing of it was done.
  if (stopping) return MHD_NO;
  const Route route = RouteOf(method, path);
  if (route == Route::Unknown) return Say(connection, MHD_HTTP_NOT_FOUND, "There is nothing here.");
  if (route == Route::ResetPage) return Respond(connection, MHD_HTTP_OK, resetPage, "text/html");

  // Anything that cannot be taken is turned away before its body is read.
  const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
  if (type && std::string_view(type).starts_with("multipart/"))
    return Say(connection, MHD_HTTP_UNSUPPORTED_MEDIA_TYPE, "Multipart bodies are not taken.");
  const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  const size_t expected = length ? std::strtoull(length, nullptr, 10) : 0;
  if (expected > wire::maxBodyBytes) return Say(connection, MHD_HTTP_CONTENT_TOO_LARGE, "The body is too large.");
  auto exchange = std::make_unique<Exchange>(Exchange{route});
  exchange->begun = Clock::now();
  exchange->client = ClientOf(connection);
  exchange->network = Throttle::NetworkOf(exchange->client);
  // A body takes its share of the budget as its bytes arrive: a promise of them holds nothing.
  exchange->bodyRoom = std::make_unique<SharedRoom::Lease>(bodyRoom, exchange->network);
  deadlines.Arm(connection, BodyDue(*exchange));
  *context = exchange.release();
  return MHD_YES;
}

void HttpServer::Daemon::Take(MHD_Connection* connection, Exchange& exchange, const char* bytes, size_t count) {
  exchange.received += count;
  deadlines.Arm(connection, BodyDue(exchange));
  if (exchange.refusal) return;
  const size_t size = exchange.body.size() + count;
  if (size > wire::maxBodyBytes) return Refuse(exchange, MHD_HTTP_CONTENT_TOO_LARGE, "The body is too large.");
  // Twice what it holds at each step, so that a large body is counted a few times only.
  const size_t reserved = exchange.bodyRoom->Taken();
  if (size > reserved && !Reserve(exchange, std::min(std::max(size, 2 * reserved), wire::maxBodyBytes)))
    return Refuse(exchange, MHD_HTTP_SERVICE_UNAVAILABLE, "The server is busy.");
  exchange.body.append(bytes, count);
}

MHD_Result HttpServer::Daemon::Finish(MHD_Connection* connection, Exchange& exchange) {
  if (exchange.answer) {
    // Counted as being sent before it stops counting as worked on, so that a stop never sees neither.
    Answering(exchange);
    working--;
    return Respond(connection, exchange.answer->status, std::move(exchange.answer->text), exchange.answer->type);
  }
  if (exchange.refusal) {
    Answering(exchange);
    return Say(connection, exchange.refusal, exchange.refusalText);
  }
  deadlines.Disarm(connection);
  // Either a stop sees this exchange at a worker and waits for its connection to be resumed, or it is refused here.
  working++;
  if (stopping) {
    Answering(exchange);
    working--;
    return Say(connection, MHD_HTTP_SERVICE_UNAVAILABLE, stoppingText);
  }
  exchange.stage = Exchange::Stage::Working;
  if (const char* code = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "code")) exchange.code = code;
  exchange.replies = std::make_unique<SharedRoom::Lease>(replyRoom, exchange.network);
  MHD_suspend_connection(connection);
  const auto answer = [this, connection, &exchange](unsigned worker) {
    // What a worker had not begun when the server stops is refused, with nothing of it done.
    if (stopping) {
      exchange.answer = {MHD_HTTP_SERVICE_UNAVAILABLE, stoppingText + std::string("\n"), plainText};
    } else {
      exchange.answer = Work(*services[worker % services.size()], exchange);
    }
    MHD_resume_connection(connection);
  };
  workers.Post([this, answer, &exchange](unsigned worker) {
    if (!Read(exchange) || std::ranges::none_of(exchange.requests, HasPassword)) return answer(worker);
    // Passwords take long to hash, so they wait for hashers of their own, and players' batches never wait behind them.
    // Finding out what to hash takes a few questions of the database for each, so that waits for them too: a flood's
    // batches would fill the workers' queue with it.
    hashers.Post(exchange.network, [this, answer, &exchange] { ProvePasswords(exchange, answer); });
  });
  return MHD_YES;
}

void HttpServer::Daemon::ProvePasswords(Exchange& exchange, const std::function<void(unsigned)>& answer) {
  // A stop refuses what waits here, so it need not wait for a flood's hashes.
  const size_t costly = stopping ? 0 : PreparePasswords(*services[preparations++ % services.size()], exchange);
  if (costly == 0) return workers.Post(answer);
  // The last hash hands the batch back to a worker.
  const auto left = std::make_shared<std::atomic<size_t>>(costly);
  for (size_t i = 0; i < exchange.proofs.size(); i++)
    if (exchange.proofs[i].work != PasswordProof::Work::None)
      hashers.Post(exchange.network,
                   [this, answer, left, &proof = exchange.proofs[i], &password = exchange.requests[i].password] {
                     if (!stopping) Prove(proof, password);
                     if (--*left == 0) workers.Post(answer);
                   });
}

void HttpServer::Daemon::Answering(Exchange& exchange) {
  exchange.stage = Exchange::Stage::Answering;
  answering++;
}

void HttpServer::Daemon::Complete(MHD_Connection* connection, Exchange* exchange) {
  if (exchange) {
    // A connection that its client closed while it was put aside ends without being answered.
    if (exchange->stage == Exchange::Stage::Working) working--;
    if (exchange->stage == Exchange::Stage::Answering) answering--;
    Release(*exchange);
    delete exchange;
  }
  // The next request on a kept connection must arrive in time as well.
  deadlines.Arm(connection, Clock::now() + requestDeadline);
}

void HttpServer::Daemon::Stop() {
  // New connections are refused from now on, rather than left waiting in the queue of the listening socket.
  const MHD_socket listening = MHD_quiesce_daemon(running);
  if (listening != MHD_INVALID_SOCKET) close(listening);
  stopping = true;
  // The daemon cannot stop while a connection is put aside, so every worker's answer is awaited: each finishes what it has
  // begun, and refuses the rest at once.
  while (working > 0) std::this_thread::sleep_for(10ms);
  // The answers get the time that a request is given to reach their clients. Requests that have not arrived whole are closed
  // unanswered, and nothing of them was done.
  for (const auto until = Clock::now() + requestDeadline; answering > 0 && Clock::now() < until;)
    std::this_thread::sleep_for(10ms);
  MHD_stop_daemon(std::exchange(running, nullptr));
}

namespace http {

MHD_Result Answer(void* daemon, MHD_Connection* connection, const char* path, const char* method, const char*, const char* upload,
                  size_t* uploadSize, void** context) {
  auto& self = *static_cast<HttpServer::Daemon*>(daemon);
  auto* exchange = static_cast<Exchange*>(*context);
  // Called once the head has arrived, then with each piece of the body, then once more to answer.
  if (!exchange) return self.Begin(connection, path, method, context);
  if (*uploadSize > 0) {
    self.Take(connection, *exchange, upload, std::exchange(*uploadSize, 0));
    return MHD_YES;
  }
  return self.Finish(connection, *exchange);
}

void Completed(void* daemon, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
  static_cast<HttpServer::Daemon*>(daemon)->Complete(connection, static_cast<Exchange*>(std::exchange(*context, nullptr)));
}

void Notify(void* daemon, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
  Deadlines& deadlines = static_cast<HttpServer::Daemon*>(daemon)->deadlines;
  if (code == MHD_CONNECTION_NOTIFY_STARTED) {
    deadlines.Add(connection, SocketOf(connection), Clock::now() + requestDeadline);
  } else {
    deadlines.Forget(connection);
  }
}

}  // namespace http
}  // namespace backend
