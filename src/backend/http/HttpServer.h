#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/http/Transfer.h"
#include "backend/service/Service.h"

namespace backend {

struct ListenSettings {
  std::string host = "127.0.0.1";
  /// 0 takes any that is free.
  int port = 8470;
  /// PEM files. With them the server speaks TLS.
  std::string certificate, privateKey;
};

/// How many requests a server carries out at once. Given as many services, each on a connection of its own to one database,
/// it lets them work side by side; with one, they take turns.
inline constexpr unsigned serverWorkers = 8;

/// Serves a service to remote clients, and the page that a reset mail links to, on its own threads for as long as it lives.
/// A few threads watch all connections, so one that is slow or idle costs a file and a little memory, and no thread.
class HttpServer {
 public:
  /// Throws when it cannot listen.
  HttpServer(Service& service, const ListenSettings& settings) : HttpServer(std::vector<Service*>{&service}, settings) {}
  /// Each worker uses one of the services, which must share a database.
  HttpServer(std::vector<Service*> services, const ListenSettings& settings);
  /// Finishes the requests under way.
  ~HttpServer();

  int Port() const;

  struct Daemon;

 private:
  std::unique_ptr<Daemon> daemon;
};

/// Raises this process's soft limit of open files to its hard one, since each connection takes a file. Gives the limit.
long RaiseOpenFileLimit();

/// A ServiceSettings::mailResetCode that links to the server which players reach at `publicUrl`.
decltype(ServiceSettings::mailResetCode) ResetMailer(SmtpSettings smtp, std::string publicUrl);

}  // namespace backend
