#pragma once

#include <memory>
#include <string>

namespace backend {

struct SmtpSettings {
  /// "smtp://host:port" or "smtps://host:port".
  std::string url;
  std::string from;
  /// With a user, the connection must be encrypted.
  std::string user, password;
};

/// Outgoing HTTP and SMTP, over a connection that is kept between calls. A call throws when it gets no answer, and gives up
/// after a few silent seconds.
class Transfer {
 public:
  struct Response {
    long status = 0;
    std::string body;
  };

  Transfer();

  /// `trustedCertificates` names a PEM file to trust instead of the system's authorities; `localAddress` is the address to send
  /// from, when the system should not choose.
  Response Post(const std::string& url, const std::string& body, const std::string& contentType = "application/json",
                const std::string& trustedCertificates = {}, const std::string& localAddress = {});
  /// The lines of the text end in "\r\n".
  void SendMail(const SmtpSettings& smtp, const std::string& to, const std::string& subject, const std::string& text);

 private:
  void Begin(const std::string& url, const char* protocols, long silentSeconds);
  void Perform();

  std::unique_ptr<void, void (*)(void*)> handle;
};

}  // namespace backend
