#include "backend/http/HttpServer.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "backend/http/Deadlines.h"
#include "backend/http/Wire.h"
#include "backend/service/Throttle.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

using Clock = Deadlines::Clock;
using namespace std::chrono_literals;

/// Each watches its share of the connections, and never waits for the service.
constexpr unsigned ioThreadCount = 4;
/// A request's head must arrive whole within this, and its body at no less than `slowestBodyBytesPerSecond` after it. A kept
/// connection that stays silent as long is closed.
constexpr auto requestDeadline = 10s;
constexpr size_t slowestBodyBytesPerSecond = 16 << 10;
/// What the bodies being received may hold in all, so that many slow uploads cannot fill the memory, and what those from one
/// network may hold, so that a few slow uploads from one client cannot take all of it and turn every other player away.
constexpr size_t bodyBudgetBytes = 256 << 20;
constexpr size_t networkBodyBytes = 2 * wire::maxBodyBytes;
/// What a body takes of them before it arrives: as much as a player's batch needs.
constexpr size_t firstBodyBytes = 64 << 10;
/// What the rows found for the replies being made and sent may hold, in all and for one network. A reply on the wire takes up
/// to about twice its rows, and stays until the client has read it.
constexpr size_t replyRoomBytes = 128 << 20;
constexpr size_t networkReplyBytes = 2 * maxReplyBytes;
/// Files kept for the store, the log and the like when the connections are counted.
constexpr long reservedFiles = 64;

constexpr const char* resetPath = "/reset";
constexpr const char* plainText = "text/plain; charset=utf-8";
constexpr const char* storeFailureText = "The server cannot use its database now.";

/// The form posts to its own address, which holds the code, so nothing of the request is ever written into the page.
constexpr const char* resetPage = R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<meta name="referrer" content="no-referrer"><title>Grimvale</title><h1>Choose a new password</h1>
<form method="post"><input type="password" name="password" minlength="6" autocomplete="new-password" required autofocus>
<button>Set password</button></form>)";

enum class Route { Batch, ResetPage, Reset, Unknown };

Route RouteOf(std::string_view method, std::string_view path) {
  if (method == MHD_HTTP_METHOD_GET) return path == resetPath ? Route::ResetPage : Route::Unknown;
  if (method != MHD_HTTP_METHOD_POST) return Route::Unknown;
  if (path == wire::batchPath) return Route::Batch;
  return path == resetPath ? Route::Reset : Route::Unknown;
}

bool IsCostly(const Request& request) {
  using enum Operation;
  const Operation asked = request.operation;
  return asked == CreateAccount || asked == SignIn || asked == SendPasswordReset || asked == ResetPassword;
}

/// One request, from its head to its answer.
struct Exchange {
  struct Answer {
    unsigned status;
    std::string text;
    const char* type;
  };

  Route route;
  /// The reset's code, which the address holds.
  std::string code;
  /// The client's network address, which has budgets for what costs the service much.
  std::string client;
  /// The part of that address that one party holds, whose bodies share a budget.
  std::string network;
  std::string body;
  /// A batch's, once a worker has read them, or why it could not.
  std::vector<Request> requests;
  std::string malformed;
  /// Made by a worker while the connection is put aside.
  std::optional<Answer> answer;
  /// The room that its body and its replies take, until the exchange ends with the answer sent.
  std::unique_ptr<SharedRoom::Lease> bodyRoom, replies;
  /// Set when the body cannot be taken. It is still received, and dropped, so that the client hears why.
  unsigned refusal = 0;
  std::string refusalText;
};

MHD_Result Respond(MHD_Connection* connection, unsigned status, std::string text, const char* type = plainText) {
  // The reply may be large: the response takes it over rather than copying it.
  auto* owned = new std::string(std::move(text));
  MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
      owned->size(), owned->data(), [](void* kept) { delete static_cast<std::string*>(kept); }, owned);
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
  const MHD_Result queued = MHD_queue_response(connection, status, response);
  MHD_destroy_response(response);
  return queued;
}

MHD_Result Say(MHD_Connection* connection, unsigned status, const std::string& text) {
  return Respond(connection, status, text + "\n");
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

/// A member of a form's urlencoded body, or "" when it has none.
std::string FormField(std::string_view body, std::string_view name) {
  for (size_t start = 0; start <= body.size();) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view member = body.substr(start, end - start);
    if (member.size() > name.size() && member.starts_with(name) && member[name.size()] == '=') {
      std::string value(member.substr(name.size() + 1));
      std::ranges::replace(value, '+', ' ');
      value.resize(MHD_http_unescape(value.data()));
      return value;
    }
    start = end + 1;
  }
  return "";
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error("Cannot use the TLS certificate and key.");
  return text.str();
}

/// Threads that carry out jobs in the order they come, and finish all before they go. A job learns which of them runs it.
class Workers {
 public:
  using Job = std::function<void(unsigned worker)>;

  explicit Workers(unsigned count) {
    for (unsigned i = 0; i < count; i++) threads.emplace_back([this, i](const std::stop_token& stop) { Run(stop, i); });
  }

  void Post(Job job) {
    std::unique_lock lock(mutex);
    // Once they have gone, the caller does what is left.
    if (finished) {
      lock.unlock();
      return job(0);
    }
    jobs.push_back(std::move(job));
    lock.unlock();
    wake.notify_one();
  }
  void Finish() {
    threads.clear();
    const std::scoped_lock lock(mutex);
    finished = true;
  }

 private:
  void Run(const std::stop_token& stop, unsigned worker) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
      const Job job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job(worker);
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Job> jobs;
  bool finished = false;
  std::vector<std::jthread> threads;
};

}  // namespace

struct HttpServer::Daemon {
  explicit Daemon(std::vector<Service*> services) : services(std::move(services)) {}

  MHD_Result Begin(MHD_Connection* connection, const char* path, const char* method, void** context) {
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
    exchange->client = ClientOf(connection);
    exchange->network = Throttle::NetworkOf(exchange->client);
    exchange->bodyRoom = std::make_unique<SharedRoom::Lease>(bodyRoom, exchange->network);
    // A body takes its share of the budget as it arrives, so that holding the budget costs the bytes and not a promise of them.
    if (!Reserve(*exchange, std::min(expected, firstBodyBytes)))
      return Say(connection, MHD_HTTP_SERVICE_UNAVAILABLE, "The server is busy.");

    const auto bodySeconds = std::chrono::seconds(expected / slowestBodyBytesPerSecond);
    deadlines.Arm(connection, Clock::now() + requestDeadline + bodySeconds);
    *context = exchange.release();
    underWay++;
    return MHD_YES;
  }

  void Take(Exchange& exchange, const char* bytes, size_t count) {
    if (exchange.refusal) return;
    const size_t size = exchange.body.size() + count;
    if (size > wire::maxBodyBytes) return Refuse(exchange, MHD_HTTP_CONTENT_TOO_LARGE, "The body is too large.");
    // Twice what it holds at each step, so that a large body is counted a few times only.
    const size_t reserved = exchange.bodyRoom->Taken();
    if (size > reserved && !Reserve(exchange, std::min(std::max(size, 2 * reserved), wire::maxBodyBytes)))
      return Refuse(exchange, MHD_HTTP_SERVICE_UNAVAILABLE, "The server is busy.");
    exchange.body.append(bytes, count);
  }

  /// Puts the connection aside while a worker makes the answer, so that the others on its thread are not kept waiting.
  MHD_Result Finish(MHD_Connection* connection, Exchange& exchange) {
    if (exchange.answer)
      return Respond(connection, exchange.answer->status, std::move(exchange.answer->text), exchange.answer->type);
    if (exchange.refusal) return Say(connection, exchange.refusal, exchange.refusalText);
    deadlines.Disarm(connection);
    if (const char* code = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "code")) exchange.code = code;
    exchange.replies = std::make_unique<SharedRoom::Lease>(replyRoom, exchange.network);
    MHD_suspend_connection(connection);
    const auto answer = [this, connection, &exchange](unsigned worker) {
      exchange.answer = Work(*services[worker % services.size()], exchange);
      MHD_resume_connection(connection);
    };
    // Passwords take long to hash, so their requests have workers of their own, and players' batches never wait behind them.
    if (exchange.route == Route::Reset) {
      accountWorkers.Post(answer);
    } else {
      workers.Post([this, answer, &exchange](unsigned worker) {
        if (Read(exchange) && std::ranges::any_of(exchange.requests, IsCostly)) return accountWorkers.Post(answer);
        answer(worker);
      });
    }
    return MHD_YES;
  }

  /// Parses a batch's body into its requests. False when it is no batch, which is answered as such.
  static bool Read(Exchange& exchange) {
    try {
      exchange.requests = wire::ReadRequests(exchange.body);
      return true;
    } catch (const wire::Malformed& error) {
      exchange.malformed = error.what();
      return false;
    }
  }

  static Exchange::Answer Work(Service& service, Exchange& exchange) {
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

  void Complete(MHD_Connection* connection, Exchange* exchange) {
    if (exchange) {
      Release(*exchange);
      delete exchange;
      underWay--;
    }
    // The next request on a kept connection must arrive in time as well.
    deadlines.Arm(connection, Clock::now() + requestDeadline);
  }

  static std::string Batch(Service& service, const Exchange& exchange) {
    if (!exchange.malformed.empty()) throw wire::Malformed(exchange.malformed);
    const std::vector<Request>& requests = exchange.requests;
    // Hashing a password takes a noticeable time.
    if (std::ranges::count_if(requests, IsCostly) > 8) throw wire::Malformed("The batch holds too many account requests.");
    return wire::WriteReplies(service.Execute(requests, SystemTime(), Sender::Remote, exchange.client, exchange.replies.get()));
  }

  static Exchange::Answer ResetPassword(Service& service, const Exchange& exchange) {
    const Request reset{
        .operation = Operation::ResetPassword, .password = FormField(exchange.body, "password"), .credential = exchange.code};
    const Reply reply = service.Execute({&reset, 1}, SystemTime(), Sender::Remote, exchange.client).front();
    if (!reply.Ok()) return {MHD_HTTP_BAD_REQUEST, reply.text + "\n", plainText};
    return {MHD_HTTP_OK, "Your password is set. Log in with it in the game.\n", plainText};
  }

  /// Grows the part of the budget of bodies that the exchange holds to `total`.
  static bool Reserve(Exchange& exchange, size_t total) {
    const size_t held = exchange.bodyRoom->Taken();
    return total <= held || exchange.bodyRoom->Take(total - held);
  }
  static void Release(Exchange& exchange) { exchange.bodyRoom->GiveBack(); }
  void Refuse(Exchange& exchange, unsigned status, const char* text) {
    exchange.refusal = status;
    exchange.refusalText = text;
    std::string().swap(exchange.body);
    Release(exchange);
  }

  const std::vector<Service*> services;
  std::string certificate, privateKey;
  Deadlines deadlines;
  SharedRoom bodyRoom{bodyBudgetBytes, networkBodyBytes};
  SharedRoom replyRoom{replyRoomBytes, networkReplyBytes, smallReplyBytes};
  std::atomic<int> underWay = 0;
  Workers workers{serverWorkers};
  /// Each hash holds a core for a tenth of a second, which players' batches need more.
  Workers accountWorkers{2};
  MHD_Daemon* running = nullptr;
};

namespace {

MHD_Result Answer(void* daemon, MHD_Connection* connection, const char* path, const char* method, const char*, const char* upload,
                  size_t* uploadSize, void** context) {
  auto& self = *static_cast<HttpServer::Daemon*>(daemon);
  auto* exchange = static_cast<Exchange*>(*context);
  // Called once the head has arrived, then with each piece of the body, then once more to answer.
  if (!exchange) return self.Begin(connection, path, method, context);
  if (*uploadSize > 0) {
    self.Take(*exchange, upload, std::exchange(*uploadSize, 0));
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

}  // namespace

HttpServer::HttpServer(std::vector<Service*> services, const ListenSettings& settings)
    : daemon(std::make_unique<Daemon>(std::move(services))) {
  const std::string where = fmt::format("{}:{}", settings.host, settings.port);
  const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(settings.host.c_str(), std::to_string(settings.port).c_str(), &hints, &found) != 0)
    throw std::runtime_error(fmt::format("Cannot listen on {}: no such address.", where));
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
  if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
  const auto callback = [](auto function) { return reinterpret_cast<intptr_t>(function); };
  std::vector<MHD_OptionItem> options = {
      {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
      {MHD_OPTION_LISTEN_BACKLOG_SIZE, SOMAXCONN, nullptr},
      {MHD_OPTION_THREAD_POOL_SIZE, ioThreadCount, nullptr},
      {MHD_OPTION_CONNECTION_LIMIT, std::max(RaiseOpenFileLimit() - reservedFiles, 16L), nullptr},
      {MHD_OPTION_CONNECTION_TIMEOUT, std::chrono::seconds(requestDeadline).count(), nullptr},
      {MHD_OPTION_NOTIFY_CONNECTION, callback(&Notify), daemon.get()},
      {MHD_OPTION_NOTIFY_COMPLETED, callback(&Completed), daemon.get()},
  };
  if (!settings.certificate.empty()) {
    if (MHD_is_feature_supported(MHD_FEATURE_TLS) != MHD_YES) throw std::runtime_error("This server cannot speak TLS.");
    flags |= MHD_USE_TLS;
    daemon->certificate = ReadFile(settings.certificate);
    daemon->privateKey = ReadFile(settings.privateKey);
    options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, daemon->certificate.data()});
    options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, daemon->privateKey.data()});
  }
  options.push_back({MHD_OPTION_END, 0, nullptr});

  daemon->running = MHD_start_daemon(flags, static_cast<uint16_t>(settings.port), nullptr, nullptr, &Answer, daemon.get(),
                                     MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
  if (!daemon->running) {
    const bool tls = !settings.certificate.empty();
    throw std::runtime_error(tls ? fmt::format("Cannot listen on {}, or cannot use the TLS certificate and key.", where)
                                 : fmt::format("Cannot listen on {}.", where));
  }
}

HttpServer::~HttpServer() {
  // No new connection is taken, and the requests under way get a few seconds to finish.
  const MHD_socket listening = MHD_quiesce_daemon(daemon->running);
  for (const auto until = Clock::now() + 3s; daemon->underWay > 0 && Clock::now() < until;) std::this_thread::sleep_for(10ms);
  MHD_stop_daemon(daemon->running);
  if (listening != MHD_INVALID_SOCKET) close(listening);
}

int HttpServer::Port() const { return MHD_get_daemon_info(daemon->running, MHD_DAEMON_INFO_BIND_PORT)->port; }

long RaiseOpenFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  getrlimit(RLIMIT_NOFILE, &limit);
  return static_cast<long>(limit.rlim_cur);
}

decltype(ServiceSettings::mailResetCode) ResetMailer(SmtpSettings smtp, std::string publicUrl) {
  if (publicUrl.ends_with('/')) publicUrl.pop_back();
  return [smtp = std::move(smtp), publicUrl = std::move(publicUrl)](const std::string& email, const std::string& code,
                                                                    const std::string&) {
    const std::string text = fmt::format(
        "Open this link within an hour to choose a new password:\r\n\r\n{}{}?code={}\r\n\r\n"
        "If you did not ask for it, you need do nothing.\r\n",
        publicUrl, resetPath, code);
    try {
      Transfer().SendMail(smtp, email, "Your Grimvale password", text);
    } catch (const std::exception& error) {
      fmt::print(stderr, "A reset mail was not sent. {}\n", error.what());
      throw;
    }
  };
}

}  // namespace backend
