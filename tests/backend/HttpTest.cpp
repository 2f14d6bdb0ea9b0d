/*
 * Runs a real HTTP server on a loopback port and talks to it through the game's client, or through
 * raw posts where a test needs a batch that the client would not send. A request goes from the
 * client's batch through HttpServer and Service to the store, which is a parameter of the tests.
 * The fixture keeps the port across restarts, so that devices find the server again, and gives
 * each named device its own folder for credentials. Time passes for a client only through
 * EndFrame, so pauses after failures cost no real waiting. The server refers to the service and
 * has to be gone before the service is replaced.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "backend/Secrets.h"
#include "backend/StoreFixture.h"
#include "backend/http/HttpClient.h"
#include "backend/http/HttpServer.h"
#include "backend/http/Wire.h"
#include "backend/service/Throttle.h"

namespace backend {
namespace {

using enum Operation;

/// Takes one mail on a free loopback port.
struct MailSink {
  // Port 0 lets the system pick a free port, which getsockname then reads back for the URL. The
  // socket listens before the thread starts, so a connection that comes early waits in the queue
  // until it is accepted.
  MailSink() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("smtp://127.0.0.1:{}", ntohs(address.sin_port));
    heard = std::async(std::launch::async, [this] { return Converse(); });
  }
  // The shutdown wakes a thread still blocked in accept when no mail came. Without it the
  // destructor of `heard`, which waits for the async task, would never return.
  ~MailSink() {
    shutdown(listener, SHUT_RDWR);
    close(listener);
  }

  // Speaks just enough SMTP for one mail and returns all that the sender said, commands and body
  // alike. It ends when the sender closes the connection; if accept failed, the first read fails
  // as well and the text is empty.
  std::string Converse() const {
    const int peer = accept(listener, nullptr, nullptr);
    std::string text;
    bool inBody = false;
    dprintf(peer, "220 sink\r\n");
    for (char c = 0; read(peer, &c, 1) == 1;) {
      text += c;
      // Commands are answered line by line, but the body only at its closing dot. After "DATA\r\n"
      // the reply is 354 and lines pass unanswered until "\r\n.\r\n", which gets 250 and returns
      // to commands.
      if (!text.ends_with(inBody ? "\r\n.\r\n" : "\r\n")) continue;
      inBody = text.ends_with("DATA\r\n");
      dprintf(peer, inBody ? "354 go on\r\n" : "250 ok\r\n");
    }
    close(peer);
    return text;
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string url;
  std::future<std::string> heard;
};

class HttpTest : public StoreFixture {
 protected:
  HttpTest() { StartServer(); }

  /// A new service on the same database and port, as after a restart.
  void StartServer(ServiceSettings settings = {}) {
    // The server holds a reference to the service, so it must stop before emplace destroys the old
    // one.
    server.reset();
    service.emplace(Open(), std::move(settings), SystemTime());
    // The first start passes 0 and gets a free port. Later starts pass the port kept from then, so
    // the URL that devices already hold stays right.
    port = server.emplace(*service, ListenSettings{.port = port}).Port();
  }
  std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
  // The name stands for the device: a client made again under the same name finds the credentials
  // of the one before, while a new name starts with none.
  std::unique_ptr<HttpClient> Device(const char* name) const {
    return std::make_unique<HttpClient>(HttpSettings{Url(), folder.path / name, true});
  }
  static Reply Ask(Client& client, Request request) {
    // The callback may run long after Ask has returned, as with a write that waits out an outage,
    // so it shares ownership of the answer instead of pointing at a local. If nothing comes within
    // the one frame, the caller gets "no answer" with status Unavailable.
    const auto answer = std::make_shared<Reply>(Reply{Status::Unavailable, "no answer"});
    client.Send(std::move(request), [answer](const Reply& reply) { *answer = reply; });
    client.EndFrame(1);
    client.Pump();
    return *answer;
  }
  /// The pause after a failed try passes, and the probe that ends it is answered.
  static void SitOutPause(Client& client) {
    client.EndFrame(60);
    client.Pump();
  }
  static Address Saves(const std::string& id) { return {"saves", "users/" + id + "/"}; }

  const std::string guid = "aaaaaaaa-0000-4000-8000-000000000000";
  int port = 0;
  std::optional<Service> service;
  std::optional<HttpServer> server;
};
ON_EVERY_STORE(HttpTest);

TEST_P(HttpTest, ASaveSurvivesAnOutageIsBoundFoundOnASecondDeviceAndDeletedThere) {
  auto first = Device("first");
  ASSERT_TRUE(Ask(*first, {.operation = Claim, .identifier = guid}).Ok());
  server.reset();
  // The number is 2^53 + 1, which a double cannot hold: a trip through one would bring back
  // 9007199254740992. The write is sent while no server runs and must land after the restart.
  Ask(*first, {Write, Saves(guid), R"({"gold":9007199254740993})"});
  EXPECT_FALSE(first->IsConnected());
  StartServer();
  SitOutPause(*first);
  const std::string save = Ask(*first, {Read, Saves(guid)}).text;
  EXPECT_EQ(save, R"({"gold":9007199254740993})");
  EXPECT_TRUE(first->IsConnected());

  const Reply created = Ask(*first, {.operation = CreateAccount, .email = "ann@example.org", .password = "secret"});
  EXPECT_EQ(created.token, "");
  const std::string id = wire::ReadAccountIdentifier(created.text);
  // The save is written to the account before HandOver gives up the old identifier.
  EXPECT_TRUE(Ask(*first, {Write, Saves(id), save}).Ok());
  EXPECT_TRUE(Ask(*first, {.operation = HandOver, .identifier = guid, .heir = id}).Ok());
  // A new client on the same folder, as after a restart of the game, must claim the account with
  // the credential kept on disk.
  first.reset();
  first = Device("first");
  EXPECT_TRUE(Ask(*first, {.operation = Claim, .identifier = id}).Ok());
  EXPECT_TRUE(Ask(*first, {Read, {"leaderboard", "CurrentInfo/"}}).Ok());
  using std::filesystem::perms;
  for (const auto& file : std::filesystem::directory_iterator(folder.path / "first"))
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);

  const auto second = Device("second");
  EXPECT_EQ(Ask(*second, {Read, Saves(id)}).status, Status::Forbidden);
  Ask(*second, {.operation = SignIn, .email = "ann@example.org", .password = "secret"});
  EXPECT_EQ(Ask(*second, {Read, Saves(id)}).text, save);
  EXPECT_TRUE(Ask(*second, {.operation = DeleteAccount, .identifier = id}).Ok());
  // The deletion happened on the other device. This one learns of it only from the answer to its
  // next request.
  EXPECT_FALSE(first->IsSignedOut());
  Ask(*first, {Write, Saves(id), save});
  EXPECT_TRUE(first->IsSignedOut());
  // The whole space is empty: neither the first device's late write nor the save under the old
  // identifier is left.
  EXPECT_EQ(service->Operate({Read, {"saves", ""}}, 0), "null");
}

TEST_P(HttpTest, ADeviceResumesThePlayerItLastClaimedOrWasHandedAndNotOneItLeft) {
  const std::string other = "bbbbbbbb-0000-4000-8000-000000000000";
  // Opens a new client on each call and so reports what the file says, not what a running client
  // remembers. Tests close `device` before they call it.
  const auto kept = [this] { return Device("first")->KeptPlayers(); };
  EXPECT_TRUE(kept().empty());
  auto device = Device("first");
  ASSERT_TRUE(Ask(*device, {.operation = Claim, .identifier = other}).Ok());
  ASSERT_TRUE(Ask(*device, {.operation = Claim, .identifier = guid}).Ok());
  device.reset();
  EXPECT_EQ(kept(), std::vector{guid});
  // What it holds a credential for, and nothing else: a flipped identifier is no player of this device.
  std::string flipped = guid;
  // Flipping the lowest bit turns the first 'a' into a backquote, which leaves the length and the
  // rest unchanged.
  flipped[0] ^= 1;
  EXPECT_TRUE(Device("first")->KnowsPlayer(other));
  EXPECT_FALSE(Device("first")->KnowsPlayer(flipped));
  EXPECT_FALSE(Device("second")->KnowsPlayer(guid));

  device = Device("first");
  const std::string id = wire::ReadAccountIdentifier(
      Ask(*device, {.operation = CreateAccount, .email = "ann@example.org", .password = "secret"}).text);
  EXPECT_EQ(device->KeptPlayers(), std::vector{guid}) << "an account is not played before the save moves to it";
  EXPECT_TRUE(device->KnowsPlayer(id));
  ASSERT_TRUE(Ask(*device, {Write, Saves(id), R"({"gold":1})"}).Ok());
  ASSERT_TRUE(Ask(*device, {.operation = HandOver, .identifier = guid, .heir = id}).Ok());
  device.reset();
  EXPECT_EQ(kept(), std::vector{id});

  Device("first")->ForgetPlayer();
  EXPECT_TRUE(kept().empty());
  device = Device("first");
  ASSERT_TRUE(Ask(*device, {.operation = Claim, .identifier = other}).Ok());
  EXPECT_EQ(device->KeptPlayers(), std::vector{other});
  device.reset();

  // A file that does not say which is current: it is plain only with a single identifier.
  const auto file = std::filesystem::directory_iterator(folder.path / "first")->path();
  const std::pair<std::string, std::vector<std::string>> older[] = {
      {guid + " s1\n", {guid}},
      {guid + " s1\n" + other + " s2\n", {}},
      {"", {}},
  };
  for (const auto& [text, players] : older) {
    // The temporary stream empties and rewrites the file and closes it at the end of the
    // statement, so kept() reads the finished text.
    std::ofstream(file) << text;
    EXPECT_EQ(kept(), players) << text;
  }
}

/// A database that fails while `failing` is set, as a full or broken one does.
struct FailingStore final : Store {
  explicit FailingStore(std::unique_ptr<Store> chosen) : store(std::move(chosen)) {}
  // The throw comes before the body runs, so a failed transaction leaves nothing done.
  void Transact(Access access, const std::function<void(Transaction&)>& body) override {
    if (*failing) throw StoreError("Cannot use /srv/grimvale.db: database or disk is full.", StoreFault::Full);
    store->Transact(access, body);
  }
  std::unique_ptr<Store> store;
  // Shared, because the store itself moves into the service and the test still has to switch the
  // failure on and off.
  std::shared_ptr<bool> failing = std::make_shared<bool>(false);
};

TEST_P(HttpTest, AServerWhoseDatabaseFailsSaysSoAndTheWritesWaitForItNotForTheNetwork) {
  server.reset();
  auto store = std::make_unique<FailingStore>(Open());
  const std::shared_ptr<bool> failing = store->failing;
  service.emplace(std::move(store), ServiceSettings{}, SystemTime());
  port = server.emplace(*service, ListenSettings{.port = port}).Port();
  const auto device = Device("first");
  ASSERT_TRUE(Ask(*device, {.operation = Claim, .identifier = guid}).Ok());

  *failing = true;
  const Transfer::Response raw = Transfer().Post(Url() + wire::batchPath, R"([{"operation":"time"}])");
  EXPECT_EQ(raw.status, wire::storeFailureStatus);
  EXPECT_THAT(raw.body, testing::Not(testing::HasSubstr("srv"))) << "the server's files are its own business";
  Ask(*device, {Write, Saves(guid), R"({"gold":1})"});
  // The store threw Full, but the client knows only Unusable: the server says that its database
  // fails and not how.
  EXPECT_EQ(device->OutageFault(), StoreFault::Unusable) << device->Outage();
  EXPECT_THAT(device->Outage(), testing::HasSubstr("database"));
  // Reads fail at once during the outage, while the write sent before waits and is found below
  // once the database works again.
  EXPECT_EQ(Ask(*device, {Read, Saves(guid)}).status, Status::Unavailable);

  *failing = false;
  SitOutPause(*device);
  EXPECT_EQ(Ask(*device, {Read, Saves(guid)}).text, R"({"gold":1})");
  EXPECT_TRUE(device->IsConnected());
  // A server that is gone is still an outage of the network.
  server.reset();
  Ask(*device, {Write, Saves(guid), R"({"gold":2})"});
  EXPECT_FALSE(device->IsConnected());
  // No fault of a store is reported here, which is how a caller tells a lost network from a server
  // with a failing database.
  EXPECT_EQ(device->OutageFault(), std::nullopt);
}

TEST_P(HttpTest, AWriteThatTheServerRefusesIsDroppedAloneAndTheLaterOnesLand) {
  const auto device = Device("first");
  ASSERT_TRUE(Ask(*device, {.operation = Claim, .identifier = guid}).Ok());
  std::vector<Status> heard;
  const auto send = [&](Request request) {
    device->Send(std::move(request), [&heard](const Reply& reply) { heard.push_back(reply.status); });
  };
  const Address record{"saves", Saves(guid).path + "PlayerSave/Player"}, many{"saves", Saves(guid).path + "Many"};
  std::string members;
  // The loop runs up to and including maxBatchRows, so the object has one member more than a batch
  // may write rows. The comma after the last member is cut off below.
  for (size_t i = 0; i <= maxBatchRows; i++) members += fmt::format(R"("{}":0,)", i);
  ASSERT_TRUE(Ask(*device, {Write, many, "{" + members.substr(0, members.size() - 1) + "}"}).Ok());
  // Too many account requests make a whole batch malformed; a name too long for the store's index, only its own write; a
  // value larger than any body, a batch that can never be sent whole; a write into an object of too many members, a batch
  // that writes too many rows.
  for (int i = 0; i < 9; i++) send({.operation = SignIn, .email = "ann@example.org", .password = "secret"});
  send({Write, record, fmt::format(R"({{"{}":1}})", RandomHex(1500))});
  send({Write, {"saves", record.path + "/notes"}, fmt::format(R"("{}")", std::string(wire::maxBodyBytes, 'n'))});
  send({Write, {"saves", many.path + "/0"}, "1"});
  send({Write, {"saves", record.path + "/gold"}, "1"});
  // All 13 answers must come from this one frame, however often the client has to split the batch
  // and send again.
  device->EndFrame(1);
  device->Pump();
  EXPECT_EQ(heard.size(), 13u);
  EXPECT_EQ(heard.at(9), Status::Refused);
  EXPECT_EQ(heard.at(10), Status::Refused);
  EXPECT_EQ(heard.at(11), Status::Refused);
  EXPECT_EQ(heard.at(12), Status::Ok);
  EXPECT_TRUE(device->IsConnected());
  EXPECT_TRUE(Ask(*device, {Write, {"saves", record.path + "/level"}, "2"}).Ok());
  // The record holds just the two good writes; the long name and the notes have left no trace.
  EXPECT_EQ(Ask(*device, {Read, record}).text, R"({"gold":1,"level":2})");
}

TEST_P(HttpTest, ARecordThatAnOlderServerKeptWithANameOverTheBoundIsStillReadAndWritten) {
  // Only SQLite could take such a name before the bound.
  if (GetParam() != "Sqlite") GTEST_SKIP();
  const auto device = Device("first");
  ASSERT_TRUE(Ask(*device, {.operation = Claim, .identifier = guid}).Ok());
  const std::string name(3000, 'n'), stored = fmt::format(R"({{"gold":1,"{}":1}})", name);
  const std::string path = Saves(guid).path + "PlayerSave/Player";
  // Writes the row through a store of its own on the same database, past the server, which would
  // refuse the name. Row keys carry a leading slash that the paths of requests lack.
  Open()->Transact(Store::Access::ReadWrite, [&](Transaction& rows) { rows.Put("saves", "/" + path, stored); });

  EXPECT_TRUE(Ask(*device, {Read, {"saves", path}}).text == stored);
  EXPECT_TRUE(Ask(*device, {Write, {"saves", path + "/gold"}, "2"}).Ok()) << "the record is split around the long name";
  EXPECT_TRUE(Ask(*device, {Read, Saves(guid)}).text ==
              fmt::format(R"({{"PlayerSave":{{"Player":{{"gold":2,"{}":1}}}}}})", name));
  EXPECT_EQ(Ask(*device, {Write, {"saves", path + "/" + name}, "3"}).status, Status::Refused) << "no new path is so long";
  EXPECT_TRUE(Ask(*device, {Write, {"saves", path}, R"({"gold":3})"}).Ok()) << "replacing the record drops the name";
  EXPECT_EQ(Ask(*device, {Read, Saves(guid)}).text, R"({"PlayerSave":{"Player":{"gold":3}}})");
  EXPECT_TRUE(device->IsConnected());
}

TEST_P(HttpTest, ADeviceWhoseNetworkHasClaimedTooManyIdentifiersWaitsAndIsNotSignedOut) {
  std::vector<Request> others;
  // Spends the whole burst of claims from the same loopback address that the device uses. For i =
  // 7 the identifier is 00000007-0000-4000-8000-000000000000, so each claim is for a new player.
  for (int i = 0; i < budgets::claims.burst; i++)
    others.push_back({.operation = Claim,
                      .identifier = fmt::format("{:08}-0000-4000-8000-000000000000", i),
                      .credential = std::string(32, 'c') + std::to_string(i)});
  ASSERT_EQ(Transfer().Post(Url() + wire::batchPath, wire::WriteRequests(others)).status, 200);

  const auto device = Device("first");
  EXPECT_EQ(Ask(*device, {.operation = Claim, .identifier = guid}).status, Status::Throttled);
  // The device's claim has not gone through, yet the read must say Throttled and not Forbidden,
  // since the claim may still succeed later.
  EXPECT_EQ(Ask(*device, {Read, Saves(guid)}).status, Status::Throttled);
  EXPECT_FALSE(device->IsSignedOut());
  // A batch that the server refuses whole is sent in halves, and each carries the claim, or the half without it would find
  // the device unknown.
  std::vector<Status> heard;
  for (int i = 0; i < 9; i++) device->Send({.operation = SignIn, .email = "ann@example.org", .password = "secret"}, nullptr);
  device->Send({Read, Saves(guid)}, [&heard](const Reply& reply) { heard.push_back(reply.status); });
  // Sixty seconds pass in one frame, so the pause is over and the batch really goes out.
  device->EndFrame(60);
  device->Pump();
  EXPECT_EQ(heard, std::vector{Status::Throttled});
  EXPECT_FALSE(device->IsSignedOut());
  // A server whose budgets start afresh, as they do once the network's has filled again. Until the pause after its last try
  // has passed, the device asks the server nothing, and is answered at once that it waits.
  StartServer();
  EXPECT_EQ(Ask(*device, {Read, Saves(guid)}).status, Status::Throttled);
  // Waiting for a budget does not count as an outage: the server answered, so the device stays
  // connected.
  EXPECT_TRUE(device->IsConnected());
  SitOutPause(*device);
  EXPECT_EQ(Ask(*device, {Read, Saves(guid)}).text, "null");
  EXPECT_TRUE(Ask(*device, {Write, Saves(guid), R"({"gold":1})"}).Ok());
  EXPECT_FALSE(device->IsSignedOut());
}

TEST_P(HttpTest, TwoServersOnOneDatabaseServeAPlayerInTurn) {
  // Each service opens its own store on the database, so the two servers share rows but no memory.
  Service otherService(Open(), {}, SystemTime());
  const HttpServer other(otherService, ListenSettings{.port = 0});
  const auto here = Device("here");
  HttpClient there({fmt::format("http://127.0.0.1:{}", other.Port()), folder.path / "there", true});
  const std::string id = wire::ReadAccountIdentifier(
      Ask(*here, {.operation = CreateAccount, .email = "ann@example.org", .password = "secret"}).text);
  ASSERT_TRUE(Ask(there, {.operation = SignIn, .email = "ann@example.org", .password = "secret"}).Ok());

  Client *writer = here.get(), *reader = &there;
  // The roles swap after each round: `here` writes 1 and `there` reads it, then `there` writes 2
  // and `here` reads that. A server that answered from what it had seen earlier would return the
  // old gold.
  for (int gold = 1; gold <= 4; gold++, std::swap(writer, reader)) {
    const std::string save = fmt::format(R"({{"gold":{}}})", gold);
    EXPECT_TRUE(Ask(*writer, {Write, Saves(id), save}).Ok());
    EXPECT_EQ(Ask(*reader, {Read, Saves(id)}).text, save);
  }
}

TEST_P(HttpTest, ASaveHasItsRoomAndABatchThatAsksTooMuchIsSplitUntilOnlyTheReadTooLargeIsRefused) {
  const auto device = Device("first");
  ASSERT_TRUE(Ask(*device, {.operation = Claim, .identifier = guid}).Ok());
  const auto record = [this](const char* name) { return Address{"saves", fmt::format("users/{}/{}", guid, name)}; };
  // Each value is a third of the room plus two quotes. Three of them come to at least maxTreeBytes
  // + 4 even when the division rounds down, so A and B fit and C does not.
  const std::string third = fmt::format("\"{}\"", std::string((maxTreeBytes / 3), 'a'));
  ASSERT_TRUE(Ask(*device, {Write, record("A"), third}).Ok());
  ASSERT_TRUE(Ask(*device, {Write, record("B"), third}).Ok());
  EXPECT_EQ(Ask(*device, {Write, record("C"), third}).status, Status::Refused) << "beyond the room";
  EXPECT_TRUE(Ask(*device, {Write, record("B"), third}).Ok()) << "what a write replaces makes room for it";

  // No player can keep a node larger than an answer, but the leaderboard grows with its seasons.
  const std::string season = "1690000000000";
  // Goes straight to the service. With its quotes the value is two bytes longer than the largest
  // answer, so a read of it can never be granted, even alone.
  service->Operate({Write, {"leaderboard", season + "/many"}, fmt::format("\"{}\"", std::string(maxReplyBytes, 'e'))}, 0);

  // A batch that asks too much is refused as a whole, with nothing of it done.
  const std::string other = "bbbbbbbb-0000-4000-8000-000000000000", secret = std::string(32, 's');
  const Request claim{.operation = Claim, .identifier = other, .credential = secret};
  const std::vector<Request> greedy = {claim,
                                       {.operation = Write, .address = Saves(other), .json = "1", .credential = secret},
                                       {.operation = Read, .address = {"leaderboard", season + "/"}, .credential = secret}};
  const Transfer::Response refused = Transfer().Post(Url() + wire::batchPath, wire::WriteRequests(greedy));
  EXPECT_EQ(refused.status, wire::tooMuchAskedStatus);
  EXPECT_THAT(refused.body, testing::HasSubstr("16 MiB"));
  // Claims the same identifier with the same credential again and reads its saves, where the write
  // from the refused batch must not appear.
  const std::vector<Request> look = {claim, {.operation = Read, .address = Saves(other), .credential = secret}};
  EXPECT_THAT(Transfer().Post(Url() + wire::batchPath, wire::WriteRequests(look)).body, testing::HasSubstr(R"("text":"null")"));

  // The game's client sends the halves until only the read that is too large alone is refused; the writes beside it land.
  std::vector<Reply> replies;
  const auto keep = [&replies](const Reply& reply) { replies.push_back(reply); };
  device->Send({Write, record("Gold"), "7"}, keep);
  // Rounding down and adding one makes the reads together larger than maxReplyBytes, though each
  // fits alone. The batch therefore has to be split even without the leaderboard.
  const size_t reads = maxReplyBytes / (maxTreeBytes / 3) + 1;
  for (size_t read = 0; read < reads; read++) device->Send({Read, record("A")}, keep);
  device->Send({Read, {"leaderboard", season + "/"}}, keep);
  device->Send({Write, record("Level"), "2"}, keep);
  device->EndFrame(1);
  device->Pump();
  // Answers keep the order of sending: place 0 is the write of Gold, 1 to `reads` are the reads of
  // A, then comes the read that is too large, and last the write of Level.
  ASSERT_EQ(replies.size(), reads + 3);
  EXPECT_TRUE(replies.front().Ok()) << replies.front().text;
  for (size_t read = 1; read <= reads; read++) EXPECT_EQ(replies[read].text, third);
  EXPECT_EQ(replies[reads + 1].status, Status::Refused);
  EXPECT_THAT(replies[reads + 1].text, testing::HasSubstr("16 MiB"));
  EXPECT_TRUE(replies.back().Ok()) << replies.back().text;
  EXPECT_TRUE(device->IsConnected());
  EXPECT_EQ(Ask(*device, {Read, record("Gold")}).text, "7");
  EXPECT_EQ(Ask(*device, {Read, record("Level")}).text, "2");
}

TEST_P(HttpTest, AServerWithACertificateSpeaksTls) {
  const std::string key = folder.path / "key.pem", certificate = folder.path / "certificate.pem";
  // The certificate is signed by its own key, so a client accepts it only when told to trust it.
  // It names the IP address as an alternative name because the URL below has an address for its
  // host.
  const std::string made = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout {} -out {} 2>/dev/null",
      key, certificate);
  ASSERT_EQ(std::system(made.c_str()), 0);
  const HttpServer secure(*service, {.port = 0, .certificate = certificate, .privateKey = key});
  const std::string url = fmt::format("https://127.0.0.1:{}", secure.Port());
  // The last setting hands the client the certificate to trust; the plain Transfer below has none
  // and must throw.
  HttpClient device({url, folder.path / "device", true, certificate});
  EXPECT_TRUE(Ask(device, {.operation = Claim, .identifier = guid}).Ok());
  EXPECT_TRUE(device.IsConnected());
  EXPECT_THROW(Transfer().Post(url + wire::batchPath, "[]"), std::runtime_error) << "a certificate that is not trusted";
}

TEST_P(HttpTest, TheLinkInAResetMailSetsANewPassword) {
  const auto device = Device("first");
  const Request askForMail{.operation = SendPasswordReset, .email = "ann@example.org"};
  Ask(*device, {.operation = CreateAccount, .email = "ann@example.org", .password = "secret"});
  EXPECT_FALSE(Ask(*device, askForMail).Ok()) << "no mail server is set";

  MailSink sink;
  // The account made before the restart lives in the database, and the port is the same, so the
  // device goes on without noticing.
  StartServer({.mailResetCode = ResetMailer({sink.url, "keeper@example.org"}, Url())});
  ASSERT_TRUE(Ask(*device, askForMail).Ok());
  // Blocks until the sender has closed the connection, since the mail may go out after the request
  // was answered.
  const std::string mail = sink.heard.get();
  EXPECT_THAT(mail, testing::HasSubstr("RCPT TO:<ann@example.org>"));
  // The link starts with the server's own URL and runs to the end of its line.
  const size_t start = mail.find(Url());
  const std::string link = mail.substr(start, mail.find('\r', start) - start);
  // In a form body '+' is a space and %26 an ampersand, so the password that must work afterwards
  // is "new one&".
  EXPECT_EQ(Transfer().Post(link, "password=new+one%26", "application/x-www-form-urlencoded").status, 200);
  EXPECT_TRUE(Ask(*device, {.operation = SignIn, .email = "ann@example.org", .password = "new one&"}).Ok());
}

TEST_P(HttpTest, AResetIsAnsweredBeforeItsMailGoesOutAndTellsNothingOfTheAccount) {
  // A mail server that takes connections and never says a word: the mail waits for it for seconds, then fails.
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  // The socket listens but nothing accepts: the system completes the connection, and the mailer
  // then waits for a greeting that never comes.
  listen(silent, 8);
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
  StartServer(
      {.mailResetCode = ResetMailer({fmt::format("smtp://127.0.0.1:{}", ntohs(address.sin_port)), "k@example.org"}, Url())});

  const auto device = Device("first");
  Ask(*device, {.operation = CreateAccount, .email = "ann@example.org", .password = "secret"});
  const Reply known = Ask(*device, {.operation = SendPasswordReset, .email = "ann@example.org"});
  const Reply unknown = Ask(*device, {.operation = SendPasswordReset, .email = "nobody@example.org"});
  EXPECT_TRUE(known.Ok()) << known.text;
  // Status and text must match for an address with an account and one without, or the answer would
  // tell which addresses have one.
  EXPECT_EQ(std::tie(known.status, known.text), std::tie(unknown.status, unknown.text));
  // The mail that waits then fails at once, so that the server can stop.
  close(silent);
}

TEST_P(HttpTest, ABodyThatIsNoBatchGetsAClientErrorAndNoneOfItIsDone) {
  // A valid request leads the batches built on it, so a server that carried out requests as it
  // parsed them would create the account before it met the broken part.
  const std::string create = R"([{"operation":"createAccount","email":"ann@example.org","password":"secret"},)";
  // The cases are an array that never ends, a number in place of a request, an unknown operation,
  // a path of the wrong type and 100,000 nested brackets. Then come a valid batch padded with
  // spaces beyond the largest body, which is why it gets 413, and an object instead of an array.
  const std::pair<std::string, long> cases[] = {
      {create, 400},
      {create + "7]", 400},
      {create + R"({"operation":"fly"}])", 400},
      {create + R"({"operation":"read","path":7}])", 400},
      {create + std::string(100'000, '['), 400},
      {create + R"({"operation":"time"}])" + std::string(wire::maxBodyBytes, ' '), 413},
      {"{}", 400},
  };
  for (const auto& [body, status] : cases)
    EXPECT_EQ(Transfer().Post(Url() + wire::batchPath, body).status, status) << body.substr(0, 120);
  // Creates the same account for real, which can succeed only if none of the batches above has
  // made it already.
  EXPECT_TRUE(Ask(*Device("first"), {.operation = CreateAccount, .email = "ann@example.org", .password = "secret"}).Ok());
}

}  // namespace
}  // namespace backend
