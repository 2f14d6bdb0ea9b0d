/*
 * Starts a libmicrohttpd daemon from the listen settings, and builds the function that mails reset
 * codes. The constructor resolves the address, collects the options and hands one Daemon object to
 * the callbacks as the state they share, so it must last until the destructor has stopped it. The
 * mailer runs apart from that: a call only queues the mail, and a single worker thread sends it.
 */
#include "backend/http/HttpServer.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "backend/http/Connections.h"
#include "backend/http/Routes.h"

namespace backend {
namespace {

using namespace http;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error("Cannot use the TLS certificate and key.");
  return text.str();
}

}  // namespace

HttpServer::HttpServer(std::vector<Service*> services, const ListenSettings& settings)
    : daemon(std::make_unique<Daemon>(std::move(services))) {
  const std::string where = fmt::format("{}:{}", settings.host, settings.port);
  const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(settings.host.c_str(), std::to_string(settings.port).c_str(), &hints, &found) != 0)
    throw std::runtime_error(fmt::format("Cannot listen on {}: no such address.", where));
  // Frees the list on each way out, the throws below included. The options point into it, so it
  // must last until MHD_start_daemon returns.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
  if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
  const auto callback = [](auto function) { return reinterpret_cast<intptr_t>(function); };
  // An item has one slot for a number and one for a pointer; a callback goes in the first, its
  // argument in the second. The connection limit is at least 16, even when the reserved files
  // leave less.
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
    // The options hold only pointers to these texts, so the Daemon keeps both, and they must not
    // change afterwards.
    daemon->certificate = ReadFile(settings.certificate);
    daemon->privateKey = ReadFile(settings.privateKey);
    options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, daemon->certificate.data()});
    options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, daemon->privateKey.data()});
  }
  options.push_back({MHD_OPTION_END, 0, nullptr});

  // The socket address already holds the port, so the port argument has no say. The first end mark
  // closes the array, the second the argument list.
  daemon->running = MHD_start_daemon(flags, static_cast<uint16_t>(settings.port), nullptr, nullptr, &Answer, daemon.get(),
                                     MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
  if (!daemon->running) {
    const bool tls = !settings.certificate.empty();
    throw std::runtime_error(tls ? fmt::format("Cannot listen on {}, or cannot use the TLS certificate and key.", where)
                                 : fmt::format("Cannot listen on {}.", where));
  }
}

HttpServer::~HttpServer() { daemon->Stop(); }

// Asked of the daemon, since port 0 lets the system pick one.
int HttpServer::Port() const { return MHD_get_daemon_info(daemon->running, MHD_DAEMON_INFO_BIND_PORT)->port; }

long RaiseOpenFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  // Read again, as the raise may have been denied: the result is the limit in force.
  getrlimit(RLIMIT_NOFILE, &limit);
  return static_cast<long>(limit.rlim_cur);
}

decltype(ServiceSettings::mailResetCode) ResetMailer(SmtpSettings smtp, std::string publicUrl) {
  if (publicUrl.ends_with('/')) publicUrl.pop_back();
  // A mail waits for the mail server, so it goes out after the answer, on a thread of its own, each network in turn: one
  // that asks for many waits for its own mails, not the others.
  struct Outbox {
    http::FairWorkers sender{1};
    // Runs before the sender's own destructor, which would otherwise carry out every waiting mail
    // first and hold up the stop.
    ~Outbox() {
      if (const size_t dropped = sender.Discard())
        fmt::print(stderr, "{} reset mails were not sent: the server stops.\n", dropped);
    }
  };
  // A std::function must be copyable and FairWorkers is not, so all copies share one outbox, which
  // ends with the last of them.
  return [smtp = std::move(smtp), publicUrl = std::move(publicUrl), outbox = std::make_shared<Outbox>()](
             const std::string& email, const std::string& code, const std::string& network) {
    const std::string text = fmt::format(
        "Open this link within an hour to choose a new password:\r\n\r\n{}{}?code={}\r\n\r\n"
        "If you did not ask for it, you need do nothing.\r\n",
        publicUrl, http::resetPath, code);
    outbox->sender.Post(network, [smtp, email, text] {
      try {
        Transfer().SendMail(smtp, email, "Your Grimvale password", text);
      } catch (const std::exception& error) {
        fmt::print(stderr, "A reset mail was not sent. {}\n", error.what());
      }
    });
  };
}

}  // namespace backend
