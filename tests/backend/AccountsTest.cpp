/*
 * Runs the account service against each kind of store and checks who may read or write what, how
 * batches are bounded and how repeated tries are slowed. Ask sends one request as a remote player,
 * while Stored and the calls without Sender::Remote act as the server itself and so can look
 * behind a refusal. The clock is the member now, which tests move by hand in milliseconds. Mail
 * goes to a stub that collects reset codes or fails on demand.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/Secrets.h"
#include "backend/StoreFixture.h"
#include "backend/http/Wire.h"
#include "backend/service/Service.h"
#include "backend/service/Throttle.h"

namespace backend {
namespace {

using enum Operation;

// An identifier and the secret that proves it. For an account the secret is the token from its
// sign-in.
struct Player {
  std::string id, secret;
};

class AccountsTest : public StoreFixture {
 protected:
  // Claiming binds each identifier to its secret, so every test starts with two known players.
  // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
  AccountsTest() {
    for (const Player& player : {ann, bob})
      EXPECT_EQ(Ask(player, {.operation = Claim, .identifier = player.id}).status, Status::Ok);
  }

  // The player's secret replaces any credential in the request. Tests that send a batch call
  // Execute themselves and have to fill in the credentials. An empty address draws on no network's
  // budget.
  Reply Ask(const Player& player, Request request, const std::string& address = {}) {
    request.credential = player.secret;
    return service.Execute({&request, 1}, now, Sender::Remote, address).front();
  }
  /// The rows of a space of the store, as the service left them.
  std::vector<Transaction::Row> RowsOf(const char* space) {
    std::vector<Transaction::Row> found;
    // '~' sorts after the ASCII letters and digits, so the range takes in keys made of them.
    Open()->Transact(Store::Access::ReadOnly, [&](Transaction& rows) { found = rows.GetRange(space, "", "~"); });
    return found;
  }
  // With nothing below, the path ends in a slash and means the player's whole tree.
  static Address Saves(const Player& player, const std::string& below = "") {
    return {"saves", "users/" + player.id + "/" + below};
  }
  static Address Entry(const Player& player) { return {"leaderboard", "CurrentInfo/" + player.id}; }
  // Reads with the server's rights and no credential; a missing value comes back as "null".
  std::string Stored(const Address& address) { return service.Operate({Read, address}, now); }
  Reply Enter(Operation how, std::string email, std::string password) {
    return Ask({}, {.operation = how, .email = std::move(email), .password = std::move(password)});
  }
  // Turns the reply to a sign-in or a new account into a Player, so that accounts can be passed to
  // Ask just as ann and bob are.
  static Player PlayerOf(const Reply& reply) { return {wire::ReadAccountIdentifier(reply.text), reply.token}; }

  const Player ann{"aaaaaaaa-0000-4000-8000-000000000000", std::string(32, 'a')};
  const Player bob{"bbbbbbbb-0000-4000-8000-000000000000", std::string(32, 'b')};
  // It holds an Email so that a test can show that other players do not get to see it.
  const std::string record = R"({"Email":"ann@example.org","SelectedHero":3,"isBlackListed":false,"playerName":"Ann"})";
  int64_t now = 1000;
  std::vector<std::string> codes;
  bool mailFails = false;
  // Declared last because members are built in order: the service takes now at once, and its mail
  // callback uses codes and mailFails.
  Service service{Open(),
                  {.mailResetCode =
                       [this](auto&, auto& code, auto&) {
                         if (mailFails) throw std::runtime_error("The mail server is down.");
                         codes.push_back(code);
                       }},
                  now};
};
ON_EVERY_STORE(AccountsTest);

TEST_P(AccountsTest, AnIdentifierAloneOpensNothing) {
  Ask(ann, {Write, Saves(ann, "PlayerSave/Player"), record});
  EXPECT_EQ(Ask(bob, {Read, Saves(ann, "PlayerSave/")}).status, Status::Forbidden);
  // This entry is what opens the profile: bob was refused just before it and is answered just
  // after.
  EXPECT_TRUE(Ask(ann, {Write, Entry(ann), R"("12:99")"}).Ok());
  // The profile leaves out the Email and has its own order of members, so it is put together from
  // the record and not copied.
  EXPECT_EQ(Ask(bob, {Read, Saves(ann, "PlayerSave/")}).text,
            R"({"Player":{"playerName":"Ann","SelectedHero":3,"isBlackListed":false}})");

  // Each line is one thing that bob may not do with his own valid secret. The entries for himself
  // fail on their form: "1:x" is no pair of numbers, and 4294967296 is 2 to the power of 32, one
  // more than 32 bits hold. The two hand-overs fail because bob's secret proves only one of the
  // two sides.
  const Request forbidden[] = {
      {Read, Saves(ann)},
      {Read, Saves(ann, "PlayerSave/Player/Email")},
      {Write, Saves(ann, "PlayerSave/"), "1"},
      {Delete, Saves(ann)},
      {Read, {"saves", "users/"}},
      {Read, {"saves", ""}},
      {Read, {"test-saves", Saves(bob).path}},
      {Read, {"settings", ""}},
      {Write, {"settings", "ServerStatus"}, "1"},
      {Write, {"leaderboard", "currentSeason"}, "1"},
      {Write, Entry(ann), R"("1:1")"},
      {Write, Entry(bob), R"("1:x")"},
      {Write, Entry(bob), R"("4294967296:1")"},
      {Delete, Entry(bob)},
      {.operation = HandOver, .identifier = ann.id, .heir = bob.id, .heirCredential = bob.secret},
      {.operation = HandOver, .identifier = bob.id, .heir = ann.id, .heirCredential = bob.secret},
      {.operation = GetAccount, .identifier = ann.id},
      {.operation = DeleteAccount, .identifier = ann.id},
      {SetBlacklisted, {}, "false", bob.id},
  };
  // The pointer difference is the index of the request, which tells a failure in this loop apart
  // from the others.
  for (const Request& request : forbidden) EXPECT_EQ(Ask(bob, request).status, Status::Forbidden) << &request - forbidden;
  // Without a credential the server's status can be read, but the leaderboard cannot.
  EXPECT_EQ(Ask({}, {Read, {"settings", "ServerStatus"}}).text, "200");
  EXPECT_EQ(Ask({}, {Read, {"leaderboard", ""}}).status, Status::Forbidden);
  // A claimed identifier with another secret and a malformed identifier get the same answer.
  for (const std::string& id : {ann.id, std::string("not-a-guid")})
    EXPECT_EQ(Ask({id, std::string(32, 'c')}, {.operation = Claim, .identifier = id}).status, Status::SignedOut);
  // Repeating a claim with the right secret succeeds, so a client may claim again at each start.
  EXPECT_TRUE(Ask(ann, {.operation = Claim, .identifier = ann.id}).Ok());
  // The owner gets the record back exactly as written, Email included, so none of the refused
  // requests changed it.
  EXPECT_EQ(Ask(ann, {Read, Saves(ann, "PlayerSave/Player")}).text, record);
}

TEST_P(AccountsTest, AProfileCountsAllOfItsRecordAgainstTheBoundOnReplies) {
  // Only the name shows, but the whole record is read to find it.
  const std::string notes(maxTreeBytes - 4096, 'n');
  // The notes stop 4096 bytes short of the bound on a tree, which leaves room for the rest of the
  // record, so that this write is accepted.
  ASSERT_TRUE(
      Ask(ann, {Write, Saves(ann, "PlayerSave/Player"), fmt::format(R"({{"playerName":"Ann","notes":"{}"}})", notes)}).Ok());
  ASSERT_TRUE(Ask(ann, {Write, Entry(ann), R"("12:99")"}).Ok());
  // The record has no SelectedHero, so the profile has none either, while isBlackListed is
  // supplied as false.
  EXPECT_EQ(Ask(bob, {Read, Saves(ann, "PlayerSave/")}).text, R"({"Player":{"playerName":"Ann","isBlackListed":false}})");
  const Request profile{.operation = Read, .address = Saves(ann, "PlayerSave/"), .credential = bob.secret};
  // One profile more than the number of full trees that fit into the bound on replies. The replies
  // themselves are tiny, so only counting the records that were read can refuse them.
  const std::vector<Request> profiles(maxReplyBytes / maxTreeBytes + 1, profile);
  EXPECT_THROW(service.Execute(profiles, now, Sender::Remote), TooMuchAsked);
}

TEST_P(AccountsTest, ABatchThatWouldSpreadARecordOverTooManyRowsIsRefusedWhole) {
  std::string members;
  // The loop runs up to and including the bound, which makes one member too many for a batch that
  // needs a row for each.
  for (size_t i = 0; i <= maxBatchRows; i++) members += fmt::format(R"("{}":0,)", i);
  // The substr drops the comma after the last member. Written whole, the record takes a single
  // row, so its many members do no harm yet.
  ASSERT_TRUE(Ask(ann, {Write, Saves(ann, "Big"), "{" + members.substr(0, members.size() - 1) + "}"}).Ok()) << "one row";
  // Writing below Big splits its one row into a row for each member. The harmless write of Gold
  // comes first, so that the test can see it undone with the rest.
  const std::vector<Request> batch = {
      {.operation = Write, .address = Saves(ann, "Gold"), .json = "7", .credential = ann.secret},
      {.operation = Write, .address = Saves(ann, "Big/0"), .json = "1", .credential = ann.secret}};
  EXPECT_THROW(service.Execute(batch, now, Sender::Remote), TooMuchAsked) << "a row for each member";
  EXPECT_EQ(Stored(Saves(ann, "Gold")), "null");
  // The new record has one member, so the write below it on the next line splits it into few rows.
  EXPECT_TRUE(Ask(ann, {Write, Saves(ann, "Big"), R"({"0":1})"}).Ok()) << "replacing it whole takes one row";
  EXPECT_TRUE(Ask(ann, {Write, Saves(ann, "Big/0"), "2"}).Ok());
}

TEST_P(AccountsTest, ABatchThatWouldCountTheRoomOfTooManySavesIsRefusedWholeAndEachWriteAloneIsTaken) {
  // Counting a save's room reads all of it, so a batch of small writes into many full saves would hold the store long.
  std::vector<Request> small;
  // One player more than the number of full trees that fit into the bound. Each number goes into
  // both identifier and secret, so the players stay distinct.
  for (int i = 0; i <= static_cast<int>(maxReplyBytes / maxTreeBytes); i++) {
    const Player player{fmt::format("{:08}-0000-4000-8000-000000000000", i), std::string(32, 'p') + std::to_string(i)};
    ASSERT_TRUE(Ask(player, {.operation = Claim, .identifier = player.id}).Ok());
    // Stops 1024 bytes short of a full tree, so that the small write of Gold still fits in later.
    ASSERT_TRUE(Ask(player, {Write, Saves(player, "Notes"), fmt::format(R"("{}")", std::string(maxTreeBytes - 1024, 'n'))}).Ok());
    small.push_back({.operation = Write, .address = Saves(player, "Gold"), .json = "7", .credential = player.secret});
  }
  EXPECT_THROW(service.Execute(small, now, Sender::Remote), TooMuchAsked);
  // The same writes pass one by one, so it was their sum that was refused and not any one of them.
  for (const Request& write : small) EXPECT_TRUE(service.Execute({&write, 1}, now, Sender::Remote).front().Ok());

  // A tree that the server's own writes made larger than one batch may count still takes a deletion that makes room.
  const std::string full = fmt::format(R"("{}")", std::string(maxTreeBytes - 1024, 'n'));
  for (int i = 0; i <= static_cast<int>(maxReplyBytes / maxTreeBytes); i++) {
    // It carries no credential and is executed without Sender::Remote, so it counts as the
    // server's own and may fill ann's tree past what she could write herself.
    const Request write{.operation = Write, .address = Saves(ann, fmt::format("Old/{}", i)), .json = full};
    ASSERT_TRUE(service.Execute({&write, 1}, now).front().Ok());
  }
  EXPECT_TRUE(Ask(ann, {Delete, Saves(ann, "Old/0")}).Ok());
  EXPECT_EQ(Stored(Saves(ann, "Old/0")), "null");
}

TEST_P(AccountsTest, ABatchOfSmallRequestsThatWouldReadALargeRecordOverAndOverIsRefusedWhole) {
  const std::string notes(maxTreeBytes - 4096, 'n');
  ASSERT_TRUE(Ask(ann, {Write, Saves(ann, "PlayerSave/Player"), fmt::format(R"({{"notes":"{}"}})", notes)}).Ok());
  // Each finds that the record lacks the member only once it has read and parsed all of it.
  std::vector<Request> deletions;
  // One deletion more than the number of full trees that a batch may read, each naming a different
  // missing member.
  for (size_t i = 0; i <= maxBatchReadBytes / maxTreeBytes; i++)
    deletions.push_back(
        {.operation = Delete, .address = Saves(ann, fmt::format("PlayerSave/Player/none{}", i)), .credential = ann.secret});
  EXPECT_THROW(service.Execute(deletions, now, Sender::Remote), TooMuchAsked);
  // Alone it is within the bound, and deleting a member that does not exist counts as a success.
  EXPECT_TRUE(service.Execute({deletions.data(), 1}, now, Sender::Remote).front().Ok());
}

TEST_P(AccountsTest, ABatchWhoseRepliesFindNoRoomIsRefusedWholeAndAPlayersSmallOneFindsIt) {
  // With its two quotation marks the stored text is just over the size of a small reply.
  const std::string large(smallReplyBytes, 'n');
  ASSERT_TRUE(Ask(ann, {Write, Saves(ann, "Notes"), '"' + large + '"'}).Ok());
  // The credential is the eighth member of Request, hence the empty ones before it.
  const std::vector<Request> batch = {{Write, Saves(ann, "Gold"), "7", {}, {}, {}, {}, ann.secret},
                                      {Read, Saves(ann, "Notes"), {}, {}, {}, {}, {}, ann.secret}};
  const auto run = [&](SharedRoom::Lease& lease) { return service.Execute(batch, now, Sender::Remote, "192.0.2.9", &lease); };
  // The arguments are the whole room, the share of one network and the size of a small reply. Here
  // a network may take the whole room, so only the total can refuse.
  SharedRoom room(8 * smallReplyBytes, 8 * smallReplyBytes, smallReplyBytes);
  SharedRoom::Lease others(room, "192.0.2.1"), ours(room, "192.0.2.9");
  // Six of eight parts are gone. The read needs slightly more than one of the two that remain,
  // which would reach into the last.
  ASSERT_TRUE(others.Take(6 * smallReplyBytes));
  EXPECT_THROW(run(ours), NoRoomForReplies) << "the last eighth is kept for small replies";
  // The write had come first in the batch, so a null here shows that running out of room undoes it
  // too.
  EXPECT_EQ(Stored(Saves(ann, "Gold")), "null");
  // A reply of exactly the small size still finds room, and the refused batch has left nothing
  // taken in this lease.
  EXPECT_TRUE(ours.Take(smallReplyBytes));
  ours.GiveBack();
  others.GiveBack();
  // The same batch passes once the room is free, so nothing in the requests themselves was at
  // fault.
  EXPECT_EQ(run(ours).at(1).text, '"' + large + '"');

  // Now a network may hold four parts of sixteen. The second lease is refused with twelve parts
  // free, so its network's share stops it and not the total.
  SharedRoom shared(16 * smallReplyBytes, 4 * smallReplyBytes, smallReplyBytes);
  SharedRoom::Lease first(shared, "192.0.2.1"), second(shared, "192.0.2.1"), elsewhere(shared, "192.0.2.2");
  EXPECT_TRUE(first.Take(4 * smallReplyBytes));
  EXPECT_FALSE(second.Take(smallReplyBytes)) << "one network's share is full";
  EXPECT_TRUE(elsewhere.Take(4 * smallReplyBytes));
}

TEST_P(AccountsTest, TheRoomForRepliesForgetsEachNetworkOnceItsRepliesAreSent) {
  SharedRoom room(16 * smallReplyBytes, 4 * smallReplyBytes, smallReplyBytes);
  const Request missing{.operation = Read, .address = Saves(ann, "Gold"), .credential = ann.secret};
  {
    // The inner block matters: the lease gives its room back when it goes out of scope, and the
    // count is checked after that.
    SharedRoom::Lease lease(room, "192.0.2.9");
    EXPECT_EQ(service.Execute({&missing, 1}, now, Sender::Remote, "192.0.2.9", &lease).front().text, "null");
  }
  EXPECT_EQ(room.Networks(), 0u) << "a read that found nothing";
  {
    // While room is held its network is counted, which shows that the zero after the block comes
    // from giving it back.
    SharedRoom::Lease lease(room, "192.0.2.9");
    EXPECT_TRUE(lease.Take(smallReplyBytes));
    EXPECT_EQ(room.Networks(), 1u);
  }
  EXPECT_EQ(room.Networks(), 0u);
}

TEST_P(AccountsTest, BlacklistingOutlastsWritesDeletionAndBindingAndScoresFollowTheAccount) {
  // Entered in the season that began with the service at 1000. The clock then moves on 31 days, so
  // the next entry falls into the following season.
  Ask(ann, {Write, Entry(ann), R"("1:1")"});
  now += std::chrono::milliseconds(std::chrono::days(31)).count();
  Ask(ann, {Write, Entry(ann), R"("2:2")"});
  service.Operate({SetBlacklisted, {}, "true", ann.id}, now);
  // Writes a single member where no record exists yet; the record that comes into being has to
  // carry the blacklisting.
  Ask(ann, {Write, Saves(ann, "PlayerSave/Player/playerName"), R"("Ann")"});
  EXPECT_EQ(Stored(Saves(ann, "PlayerSave/Player/isBlackListed")), "true") << "a record begun from below";
  // This record says isBlackListed is false, and the next line deletes the member; neither may
  // lift what the server has set.
  Ask(ann, {Write, Saves(ann, "PlayerSave/Player"), record});
  Ask(ann, {Delete, Saves(ann, "PlayerSave/Player/isBlackListed")});
  EXPECT_EQ(Stored(Saves(ann, "PlayerSave/Player/isBlackListed")), "true");

  const Player account = PlayerOf(Enter(CreateAccount, "ann@example.org", "secret"));
  // Ann asks with her own secret, and the heir's token travels along to prove that side as well.
  const Request handOver{.operation = HandOver, .identifier = ann.id, .heir = account.id, .heirCredential = account.secret};
  EXPECT_EQ(Ask(ann, handOver).status, Status::Refused) << "nothing has been copied yet";
  // The new account writes the copy itself. Only then is the hand-over accepted, and it removes
  // the old saves, so no progress is lost on the way.
  Ask(account, {Write, Saves(account), Stored(Saves(ann))});
  EXPECT_TRUE(Ask(ann, handOver).Ok());
  EXPECT_EQ(Stored(Saves(ann)), "null");
  EXPECT_EQ(Stored(Saves(account, "PlayerSave/Player/isBlackListed")), "true");
  // A season lasts 30 days, or 2592000000 ms. The first began at 1000 and is filed under its end,
  // 2592001000; the present one ends at 5184001000. Entries of both seasons now stand under the
  // account's identifier.
  EXPECT_EQ(
      Stored({"leaderboard", ""}),
      fmt::format(R"({{"2592001000":{{"{0}":"1:1"}},"CurrentInfo":{{"{0}":"2:2"}},"currentSeason":5184001000}})", account.id));

  Ask(account, {Delete, Saves(account)});
  // Deleting the saves removes the player's entries from past seasons as well as the current one,
  // and the emptied groups vanish with them.
  EXPECT_EQ(Stored({"leaderboard", ""}), R"({"currentSeason":5184001000})");
  Ask(account, {Write, Saves(account, "PlayerSave/Player"), record});
  // The blacklisting is not lost with the deleted saves: it returns with the first new record,
  // although that one says false.
  EXPECT_EQ(Stored(Saves(account, "PlayerSave/Player/isBlackListed")), "true");
}

TEST_P(AccountsTest, BadAccountsAreToldApartAndGuessingIsSlowedDown) {
  // The spaces are part of the password: below, "pass" without them is wrong.
  EXPECT_TRUE(Enter(CreateAccount, "Ann@example.org", " pass ").Ok());
  // Addresses that differ only in case are the same account, while the last line of the test finds
  // the spelling that was first given.
  EXPECT_EQ(Enter(CreateAccount, "ann@EXAMPLE.org", "another").status, Status::EmailAlreadyInUse);
  // Five characters, though ten bytes in UTF-8, are too few, while the six of " pass " were
  // enough.
  EXPECT_EQ(Enter(CreateAccount, "bob@example.org", "ééééé").status, Status::WeakPassword);
  // The last address holds a line break, which in a mail would begin another header.
  for (const char* email : {"bob", "bob@example", "@example.org", "bob@example.org\r\nBcc: x"})
    EXPECT_EQ(Enter(CreateAccount, email, "another").status, Status::InvalidEmail);

  for (int i = 0; i < 5; i++) EXPECT_EQ(Enter(SignIn, "ann@example.org", "pass").status, Status::WrongPassword);
  // After five wrong tries even the right password has to wait, and two seconds later it is taken.
  EXPECT_EQ(Enter(SignIn, "ann@example.org", " pass ").status, Status::Throttled);
  now += 2000;
  EXPECT_THAT(Enter(SignIn, "ann@example.org", " pass ").text, testing::HasSubstr("Ann@example.org"));
}

TEST_P(AccountsTest, ANetworkAddressHasABudgetForNewIdentitiesEntriesAndAccounts) {
  const auto guid = [](int number) { return fmt::format("{:08}-0000-4000-8000-000000000000", number); };
  const auto claim = [&](int number, const std::string& address) {
    return Ask({guid(number), std::string(32, 'c') + std::to_string(number)}, {.operation = Claim, .identifier = guid(number)},
               address)
        .status;
  };
  // A batch is counted request by request: pairs of a claim and a first entry, as a client that makes identities sends them.
  std::vector<Request> pairs;
  // The players outnumber the burst of claims, so the batch runs into the budget part of the way
  // through.
  for (int number = 0; number < 50; number++) {
    const Player player{guid(number), std::string(32, 'c') + std::to_string(number)};
    pairs.push_back({.operation = Claim, .identifier = player.id, .credential = player.secret});
    pairs.push_back({Write, Entry(player), R"("2147483647:0")", {}, {}, {}, {}, player.secret});
  }
  const std::vector<Reply> replies = service.Execute(pairs, now, Sender::Remote, "192.0.2.1");
  // Each claim within the burst brings its entry with it, hence twice the burst. The next request
  // is the first claim too many, and entries after refused claims fail as well.
  EXPECT_EQ(std::ranges::count_if(replies, &Reply::Ok), 2 * budgets::claims.burst);
  EXPECT_EQ(replies[2 * budgets::claims.burst].status, Status::Throttled);

  EXPECT_EQ(claim(0, "192.0.2.1"), Status::Ok) << "a repeated claim takes nothing";
  EXPECT_EQ(claim(99, "192.0.2.1"), Status::Throttled);
  EXPECT_EQ(claim(99, "192.0.2.2"), Status::Ok);
  // One interval gives back one claim. The IPv6 form of the address uses it up, so the plain form
  // is refused right after.
  now += budgets::claims.interval.count();
  EXPECT_EQ(claim(98, "::ffff:192.0.2.1"), Status::Ok) << "the same address, as IPv6 gives it";
  EXPECT_EQ(claim(97, "192.0.2.1"), Status::Throttled);

  // These addresses share their first four groups, which are 64 bits, and draw on one budget. A
  // different fourth group, as in the last claim below, is another network.
  for (int i = 0; i < budgets::claims.burst; i++) EXPECT_EQ(claim(200 + i, "2001:db8:0:1::" + std::to_string(i)), Status::Ok);
  EXPECT_EQ(claim(300, "2001:db8:0:1:ffff::1"), Status::Throttled) << "one network";
  EXPECT_EQ(claim(300, "2001:db8:0:2::1"), Status::Ok);

  // The first player of the batch, with the same secret. He has an entry already, so three times
  // the burst of first entries may follow.
  const Player scorer{guid(0), std::string(32, 'c') + "0"};
  for (int i = 0; i < 3 * budgets::firstEntries.burst; i++)
    EXPECT_TRUE(Ask(scorer, {Write, Entry(scorer), fmt::format(R"("{}:{}")", i, i)}, "192.0.2.1").Ok()) << "not a first entry";

  for (int i = 0; i < budgets::accountCreations.burst; i++)
    EXPECT_TRUE(
        Ask({}, {.operation = CreateAccount, .email = fmt::format("p{}@example.org", i), .password = "secret"}, "192.0.2.3")
            .Ok());
  EXPECT_EQ(Ask({}, {.operation = CreateAccount, .email = "late@example.org", .password = "secret"}, "192.0.2.3").status,
            Status::Throttled);
  // The tries go round ten accounts and their replies are not checked, because only their number
  // counts against the network.
  for (int i = 0; i < budgets::signIns.burst; i++)
    Ask({}, {.operation = SignIn, .email = fmt::format("p{}@example.org", i % 10), .password = "secret"}, "192.0.2.4");
  EXPECT_EQ(Ask({}, {.operation = SignIn, .email = "p0@example.org", .password = "secret"}, "192.0.2.4").status,
            Status::Throttled);
  // The same account signs in from another network, so the refusal before came from the address
  // and not from the account.
  EXPECT_TRUE(Ask({}, {.operation = SignIn, .email = "p0@example.org", .password = "secret"}, "192.0.2.5").Ok());
}

TEST_P(AccountsTest, TheThrottleKeepsNoAddressAndForgetsWhatCanHoldNobodyBack) {
  for (int i = 0; i < 3; i++) Enter(SignIn, "ann@example.org", "wrong");
  Ask({}, {.operation = SignIn, .email = "bob@example.org", .password = "wrong"}, "192.0.2.1");
  std::vector<std::string> keys;
  for (const char* space : {"tries-sign-in", "budget-sign-ins"})
    for (const auto& row : RowsOf(space)) keys.push_back(row.key);
  // One row for the tries on each of the two mail addresses, and one for the network of bob's. The
  // tries on ann came without an address and left no budget row.
  EXPECT_EQ(keys.size(), 3u);
  // A plain digest could be matched by hashing likely addresses, so the keys must not be that
  // either.
  for (const char* subject : {"ann@example.org", "bob@example.org", "192.0.2.1"})
    EXPECT_THAT(keys, testing::Not(testing::Contains(Digest(subject))));

  now += std::chrono::milliseconds(std::chrono::hours(24)).count();
  // A day later one more try clears out the old rows. What remains is its own row and that row's
  // entry in throttle-expiry.
  Enter(SignIn, "carl@example.org", "wrong");
  EXPECT_EQ(RowsOf("tries-sign-in").size(), 1u);
  EXPECT_EQ(RowsOf("budget-sign-ins").size(), 0u);
  EXPECT_EQ(RowsOf("throttle-expiry").size(), 1u);
}

TEST_P(AccountsTest, ADeletedAccountSignsOutItsDevicesButTheCallerMayTidyUpForAMinute) {
  const Player first = PlayerOf(Enter(CreateAccount, "ann@example.org", "secret"));
  // The same account on a second device, with the same identifier but a token of its own.
  const Player second = PlayerOf(Enter(SignIn, "ann@example.org", "secret"));
  Ask(first, {Write, Saves(first, "Gold"), "5"});
  EXPECT_TRUE(Ask(second, {.operation = DeleteAccount, .identifier = second.id}).Ok());

  EXPECT_EQ(Ask(first, {Write, Saves(first, "Gold"), "6"}).status, Status::SignedOut);
  // The device that deleted the account is still known for a while: it may read and delete the
  // saves, but not write new ones. The other device is signed out at once.
  EXPECT_EQ(Ask(second, {Write, Saves(second, "Gold"), "6"}).status, Status::Forbidden);
  EXPECT_EQ(Ask(second, {Read, Saves(second)}).text, "null");
  EXPECT_TRUE(Ask(second, {Delete, Saves(second)}).Ok());
  // The minute is over at exactly 60000 ms, and the mail address is free for a new account.
  now += 60'000;
  EXPECT_EQ(Ask(second, {Read, Saves(second)}).status, Status::SignedOut);
  EXPECT_TRUE(Enter(CreateAccount, "ann@example.org", "secret").Ok());
}

TEST_P(AccountsTest, AResetCodeWorksOnceWithinTheHourAndRevokesTokens) {
  const Player account = PlayerOf(Enter(CreateAccount, "ann@example.org", "secret"));
  const auto reset = [this](const std::string& code) {
    // The code takes the place of the credential, and no identifier goes with it.
    return Ask({"", code}, {.operation = ResetPassword, .password = "renewed"}).Ok();
  };
  // An unknown address is answered as a success but gets no mail, which the count of two codes
  // confirms further down.
  EXPECT_TRUE(Enter(SendPasswordReset, "nobody@example.org", "").Ok());
  Enter(SendPasswordReset, "ann@example.org", "");
  // At exactly one hour the code has already run out. The wait also lets the next mail be sent,
  // while another one right after that is throttled.
  now += 3'600'000;
  EXPECT_FALSE(reset(codes.at(0)));
  Enter(SendPasswordReset, "ann@example.org", "");
  EXPECT_EQ(Enter(SendPasswordReset, "ann@example.org", "").status, Status::Throttled);

  // ASSERT stops the test here if a code is missing, before codes[1] would read past the end.
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_FALSE(reset(account.id));
  EXPECT_TRUE(reset(codes[1]));
  EXPECT_FALSE(reset(codes[1]));
  // The token from before the reset no longer opens anything; a new sign-in needs the new
  // password.
  EXPECT_EQ(Ask(account, {Read, Saves(account)}).status, Status::SignedOut);
  EXPECT_TRUE(Enter(SignIn, "ann@example.org", "renewed").Ok());
}

TEST_P(AccountsTest, AResetIsAnsweredAlikeWhoeverHasAnAccountAndEachNetworkHasABudgetForThem) {
  Enter(CreateAccount, "ann@example.org", "secret");
  const auto reset = [this](const std::string& email, const std::string& address) {
    return Ask({}, {.operation = SendPasswordReset, .email = email}, address);
  };
  // A mail that fails tells no more than one that is sent.
  mailFails = true;
  const Reply known = reset("ann@example.org", "192.0.2.1"), unknown = reset("nobody@example.org", "192.0.2.1");
  EXPECT_EQ(std::tie(known.status, known.text), std::tie(unknown.status, unknown.text));
  EXPECT_TRUE(known.Ok());

  // Starts at 2 because the known and the unknown address have each used up one of the burst
  // already.
  for (int i = 2; i < budgets::passwordResets.burst; i++) EXPECT_TRUE(reset(fmt::format("p{}@example.org", i), "192.0.2.1").Ok());
  EXPECT_EQ(reset("late@example.org", "192.0.2.1").status, Status::Throttled);
  EXPECT_TRUE(reset("late@example.org", "192.0.2.2").Ok());
  // One interval gives back one reset to the network that had spent its budget.
  now += budgets::passwordResets.interval.count();
  EXPECT_TRUE(reset("later@example.org", "192.0.2.1").Ok());
}

}  // namespace
}  // namespace backend
