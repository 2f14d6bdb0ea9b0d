#include "backend/http/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>

#include "backend/http/Wire.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

/// An open connection occupies a thread.
constexpr size_t threadCount = 256;
constexpr const char* resetPath = "/reset";
constexpr const char* plainText = "text/plain; charset=utf-8";
constexpr const char* storeFailureText = "The server cannot use its database now.";

/// The form posts to its own address, which holds the code, so nothing of the request is ever written into the page.
constexpr const char* resetPage = R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<meta name="referrer" content="no-referrer"><title>Grimvale</title><h1>Choose a new password</h1>
<form method="post"><input type="password" name="password" minlength="6" autocomplete="new-password" required autofocus>
<button>Set password</button></form>)";

void Say(httplib::Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text + "\n", plainText);
}

bool IsCostly(const Request& request) {
  using enum Operation;
  const Operation asked = request.operation;
  return asked == CreateAccount || asked == SignIn || asked == SendPasswordReset || asked == ResetPassword;
}

using BodyHandler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

/// Reads the body itself, because the library's limit does not hold for one that is chunked or compressed.
httplib::Server::HandlerWithContentReader WithBody(BodyHandler handle) {
  return [handle](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return Say(response, 415, "Multipart bodies are not taken.");
    std::string body;
    const bool whole =
        read([&body](const char* bytes, size_t count) { return body.append(bytes, count).size() <= wire::maxBodyBytes; });
    if (body.size() > wire::maxBodyBytes || response.status == 413) return Say(response, 413, "The body is too large.");
    if (!whole) return Say(response, 400, "The body is incomplete.");
    try {
      handle(request, body, response);
    } catch (const wire::Malformed& error) {
      Say(response, 400, error.what());
    } catch (const StoreError& error) {
      // The server is there, but its database fails it. The reason names the server's own files, so it stays here.
      fmt::print(stderr, "{}\n", error.what());
      Say(response, wire::storeFailureStatus, storeFailureText);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      Say(response, 503, "The server cannot answer now.");
    }
  };
}

void AddRoutes(httplib::Server& server, Service& service) {
  server.Post(wire::batchPath,
              WithBody([&service](const httplib::Request& request, const std::string& body, httplib::Response& response) {
                const std::vector<Request> requests = wire::ReadRequests(body);
                // Hashing a password takes a noticeable time.
                if (std::ranges::count_if(requests, IsCostly) > 8)
                  throw wire::Malformed("The batch holds too many account requests.");
                const std::vector<Reply> replies = service.Execute(requests, SystemTime(), Sender::Remote, request.remote_addr);
                response.set_content(wire::WriteReplies(replies), "application/json");
              }));
  server.Get(resetPath,
             [](const httplib::Request&, httplib::Response& response) { response.set_content(resetPage, "text/html"); });
  server.Post(
      resetPath, WithBody([&service](const httplib::Request& request, const std::string& body, httplib::Response& response) {
        httplib::Params form;
        httplib::detail::parse_query_text(body, form);
        const auto password = form.find("password");
        const Request reset{.operation = Operation::ResetPassword,
                            .password = password == form.end() ? "" : password->second,
                            .credential = request.get_param_value("code")};
        const Reply reply = service.Execute({&reset, 1}, SystemTime(), Sender::Remote, request.remote_addr).front();
        Say(response, reply.Ok() ? 200 : 400, reply.Ok() ? "Your password is set. Log in with it in the game." : reply.text);
      }));
  // Anything else is turned away before its body is read.
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    const bool known =
        request.method == "POST" ? request.path == wire::batchPath || request.path == resetPath : request.method == "GET";
    if (known) return httplib::Server::HandlerResponse::Unhandled;
    Say(response, 404, "There is nothing here.");
    return httplib::Server::HandlerResponse::Handled;
  });
}

std::unique_ptr<httplib::Server> MakeServer(const ListenSettings& settings) {
  if (settings.certificate.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(settings.certificate.c_str(), settings.privateKey.c_str());
  if (!server->is_valid()) throw std::runtime_error("Cannot use the TLS certificate and key.");
  return server;
}

}  // namespace

HttpServer::HttpServer(Service& service, const ListenSettings& settings) : server(MakeServer(settings)), port(settings.port) {
  AddRoutes(*server, service);
  server->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
  server->set_payload_max_length(wire::maxBodyBytes)
      .set_tcp_nodelay(true)
      .set_keep_alive_timeout(1)
      .set_keep_alive_max_count(100);

  // The library's own options would let a second server share the port unnoticed, and its backlog is 5 connections.
  const auto listening = std::make_shared<int>(-1);
  server->set_socket_options([listening](int socket) {
    const int on = 1;
    setsockopt(*listening = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  const bool bound = port == 0 ? (port = server->bind_to_any_port(settings.host)) > 0 : server->bind_to_port(settings.host, port);
  if (!bound || listen(*listening, SOMAXCONN) != 0)
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", settings.host, settings.port));

  listener = std::thread([this] { server->listen_after_bind(); });
  // Until then a stop would be missed.
  while (!server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  server->stop();
  listener.join();
}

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
  return [smtp = std::move(smtp), publicUrl = std::move(publicUrl)](const std::string& email, const std::string& code) {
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
