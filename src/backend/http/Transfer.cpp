/*
 * Posts over HTTP and sends mail over SMTP, both through the one libcurl handle that a Transfer
 * owns. Either call starts with Begin, which clears the options of the call before, then adds its
 * own and blocks in Perform, which throws when the transfer fails. The handle keeps pointers to
 * the body, the lists and the buffers, so these must live until Perform returns, and two threads
 * must not share a Transfer.
 */
#include "backend/http/Transfer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <stdexcept>

namespace backend {
namespace {

using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

List ListOf(const std::string& item) { return {curl_slist_append(nullptr, item.c_str()), curl_slist_free_all}; }

// May be called several times for one answer, so it appends. The unnamed size is always 1, and
// returning anything but the full count would abort the transfer.
size_t Receive(char* bytes, size_t, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  return count;
}

// Hands out the next piece and drops it from the view: ten bytes with room for four go as 4, 4 and
// 2, then 0 ends the upload.
size_t Supply(char* bytes, size_t, size_t room, void* unsent) {
  auto& rest = *static_cast<std::string_view*>(unsent);
  const size_t count = rest.copy(bytes, room);
  rest.remove_prefix(count);
  return count;
}

}  // namespace

Transfer::Transfer() : handle(nullptr, curl_easy_cleanup) {
  // Set up once per process, by whichever Transfer comes first. Should it fail, the result stays,
  // and later ones throw as well.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started == CURLE_OK) handle.reset(curl_easy_init());
  if (!handle) throw std::runtime_error("The network library cannot start.");
}

Transfer::Response Transfer::Post(const std::string& url, const std::string& body, const std::string& contentType,
                                  const std::string& trustedCertificates, const std::string& localAddress) {
  Response response;
  const List headers = ListOf("Content-Type: " + contentType);
  // The prefix makes curl take the rest for an address, not the name of a network interface.
  const std::string interface = "host!" + localAddress;
  Begin(url, "http,https", 3);
  if (!trustedCertificates.empty()) curl_easy_setopt(handle.get(), CURLOPT_CAINFO, trustedCertificates.c_str());
  if (!localAddress.empty()) curl_easy_setopt(handle.get(), CURLOPT_INTERFACE, interface.c_str());
  curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
  // With the size given, curl does not look for a terminating zero, so a body may hold zero bytes.
  curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &response.body);
  Perform();
  // An error status such as 404 does not throw; it is the caller's to judge.
  curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

void Transfer::SendMail(const SmtpSettings& smtp, const std::string& to, const std::string& subject, const std::string& text) {
  const std::string message = fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: {}\r\nTo: {}\r\nSubject: {}\r\n\r\n{}",
                                          fmt::gmtime(std::time(nullptr)), smtp.from, to, subject, text);
  std::string_view unsent = message;
  const List recipients = ListOf(to);
  Begin(smtp.url, "smtp,smtps", 10);
  if (!smtp.user.empty()) {
    curl_easy_setopt(handle.get(), CURLOPT_USERNAME, smtp.user.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_PASSWORD, smtp.password.c_str());
  }
  // With a password to send, a server without TLS fails the mail; with none, the mail may go
  // unencrypted.
  curl_easy_setopt(handle.get(), CURLOPT_USE_SSL, static_cast<long>(smtp.user.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  curl_easy_setopt(handle.get(), CURLOPT_MAIL_FROM, smtp.from.c_str());
  curl_easy_setopt(handle.get(), CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(handle.get(), CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle.get(), CURLOPT_READFUNCTION, Supply);
  curl_easy_setopt(handle.get(), CURLOPT_READDATA, &unsent);
  Perform();
}

void Transfer::Begin(const std::string& url, const char* protocols, long silentSeconds) {
  // Keeps open connections, so the next post to the same server can reuse one.
  curl_easy_reset(handle.get());
  curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, protocols);
  // Keeps curl from using signals for its timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT, silentSeconds);
  // Under one byte a second for that long ends the transfer, also while the server still works on
  // its answer. One that keeps moving has no limit on its total time.
  curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle.get(), CURLOPT_LOW_SPEED_TIME, silentSeconds);
}

void Transfer::Perform() {
  const CURLcode code = curl_easy_perform(handle.get());
  if (code != CURLE_OK) throw std::runtime_error(fmt::format("The server cannot be reached: {}.", curl_easy_strerror(code)));
}

}  // namespace backend
