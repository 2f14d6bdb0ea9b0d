#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "backend/client/FolderLock.h"
#include "backend/client/QueuedClient.h"
#include "backend/http/Keyring.h"
#include "backend/http/Transfer.h"

namespace backend {

struct HttpSettings {
  /// Such as "https://play.example.org".
  std::string url;
  /// The player's data folder, which keeps the credentials.
  std::filesystem::path folder;
  /// Makes every answer come in the next frame, however long that takes.
  bool lockstep = false;
  /// A PEM file to trust instead of the system's authorities.
  std::string trustedCertificates;
  /// The address to send from, such as one of the loopback network's; empty lets the system choose.
  std::string localAddress;
};

/// The client of a grimvale-server. It makes, keeps and attaches the credentials, so the game only names identifiers.
class HttpClient final : public QueuedClient {
 public:
  /// Throws a StoreError when the folder is in use or read-only. The server need not be up.
  explicit HttpClient(HttpSettings settings);
  ~HttpClient() override;

  /// A Claim throws a StoreError when its new secret cannot be kept.
  void Send(Request request, Callback onReply) override;
  /// The one last claimed or handed over to, as the credentials file says.
  std::vector<std::string> KeptPlayers() override;
  bool KnowsPlayer(const std::string& identifier) override { return !keyring.Find(identifier).empty(); }
  void ForgetPlayer() override;

 private:
  Courier MakeCourier() override;
  bool ClaimWaits() const override { return waitingClaim.has_value(); }
  /// Sends a claim that had to wait again ahead of the batch, or of each of its halves, until the server takes it.
  std::vector<Reply> Exchange(std::span<const Request> requests);
  /// The frames of a batch no longer commit together then.
  std::vector<Reply> ExchangeHalves(std::span<const Request> requests);
  /// Whose credential goes with a request.
  std::string ActingIdentifier(const Request& request) const;
  /// Moves a reply's token into the keyring.
  Reply KeepToken(const Reply& reply);

  const HttpSettings settings;
  FolderLock lock;
  Keyring keyring;
  /// The identifier that was last claimed or handed over to.
  std::string player;
  /// The worker's.
  Transfer transfer;
  std::optional<Request> waitingClaim;
};

}  // namespace backend
