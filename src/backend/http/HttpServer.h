#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/http/Transfer.h"
#include "backend/service/Service.h"

namespace httplib {
class Server;
}

namespace backend {

struct ListenSettings {
  std::string host = "127.0.0.1";
  /// 0 takes any that is free.
  int port = 8470;
  /// PEM files. With them the server speaks TLS.
  std::string certificate, privateKey;
};

/// Serves a service to remote clients, and the page that a reset mail links to, on its own threads for as long as it lives.
class HttpServer {
 public:
  /// Throws when it cannot listen.
  HttpServer(Service& service, const ListenSettings& settings);
  /// Finishes the requests under way.
  ~HttpServer();

  int Port() const { return port; }

 private:
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread listener;
};

/// Raises this process's soft limit of open files to its hard one, since each connection takes a file. Gives the limit.
long RaiseOpenFileLimit();

/// A ServiceSettings::mailResetCode that links to the server which players reach at `publicUrl`.
decltype(ServiceSettings::mailResetCode) ResetMailer(SmtpSettings smtp, std::string publicUrl);

}  // namespace backend
