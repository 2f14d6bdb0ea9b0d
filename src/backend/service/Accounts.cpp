#include "backend/service/Accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "backend/Secrets.h"
#include "backend/service/Refusal.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

/// Lower-case address -> identifier.
constexpr const char* addressSpace = "addresses";
// These three are keyed by identifier. A reset is its expiry, " " and its code's digest.
constexpr const char* emailSpace = "emails";
constexpr const char* passwordSpace = "passwords";
constexpr const char* resetSpace = "resets";
// The digest of a lower-case address -> a count, " " and the time of the last attempt.
constexpr const char* signInAttempts = "sign-in-attempts";
constexpr const char* resetAttempts = "reset-attempts";

constexpr size_t identifierBytes = 14;
constexpr std::chrono::milliseconds resetLife = 1h, longestWait = 15min, attemptMemory = 24h;

/// Checks an address and gives its lower-case form. What passes is safe in a mail's header and in a JSON text.
std::string AddressKey(std::string email) {
  const auto allowed = [](unsigned char c) {
    return c < 128 && (std::isalnum(c) || std::string_view(".!#$%&'*+/=?^_`{|}~-@").find(c) != std::string_view::npos);
  };
  const size_t at = email.find('@'), dot = email.rfind('.');
  const bool shaped =
      std::ranges::count(email, '@') == 1 && at > 0 && dot != email.npos && dot > at + 1 && dot + 1 < email.size();
  if (!shaped || email.size() > 254 || !std::ranges::all_of(email, allowed))
    throw Refusal("That is no e-mail address.", Status::InvalidEmail);
  for (char& c : email) c = static_cast<char>(std::tolower(c));
  return email;
}

std::string HashNewPassword(const std::string& password) {
  const auto characters = std::ranges::count_if(password, [](unsigned char c) { return (c & 0xc0) != 0x80; });
  if (characters < 6) throw Refusal("A password needs at least 6 characters.", Status::WeakPassword);
  return HashPassword(password);
}

bool IsAccountIdentifier(const std::string& text) {
  return text.size() == 2 * identifierBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

std::string Account::ToJson() const { return fmt::format(R"({{"identifier":"{}","email":"{}"}})", identifier, email); }

Account Accounts::Create(const std::string& email, const std::string& password) {
  if (FindByEmail(email)) throw Refusal("That e-mail address has an account already.", Status::EmailAlreadyInUse);
  const Account account{RandomHex(identifierBytes), email};
  rows.Put(passwordSpace, account.identifier, HashNewPassword(password));
  rows.Put(emailSpace, account.identifier, email);
  rows.Put(addressSpace, AddressKey(email), account.identifier);
  return account;
}

Account Accounts::SignIn(const std::string& email, const std::string& password) {
  Throttle(signInAttempts, email, 5, 2s);
  const auto account = FindByEmail(email);
  if (!account || !PasswordMatches(password, rows.Get(passwordSpace, account->identifier).value_or("")))
    throw Refusal("The e-mail address or the password is wrong.", Status::WrongPassword);
  rows.Erase(signInAttempts, Digest(AddressKey(email)));
  return *account;
}

std::optional<Account> Accounts::Find(const std::string& identifier) const {
  const auto email = IsAccountIdentifier(identifier) ? rows.Get(emailSpace, identifier) : std::nullopt;
  return email ? std::optional(Account{identifier, *email}) : std::nullopt;
}

std::optional<Account> Accounts::FindByEmail(const std::string& email) const {
  return Find(rows.Get(addressSpace, AddressKey(email)).value_or(""));
}

void Accounts::Remove(const Account& account) {
  rows.Erase(addressSpace, AddressKey(account.email));
  for (const char* space : {emailSpace, passwordSpace, resetSpace}) rows.Erase(space, account.identifier);
}

std::optional<std::string> Accounts::StartReset(const std::string& email) {
  Throttle(resetAttempts, email, 2, 1min);
  const auto account = FindByEmail(email);
  if (!account) return std::nullopt;
  const std::string code = account->identifier + NewSecret();
  rows.Put(resetSpace, account->identifier, fmt::format("{} {}", now + resetLife.count(), Digest(code)));
  return code;
}

std::string Accounts::FinishReset(const std::string& code, const std::string& password) {
  const auto account = Find(code.substr(0, 2 * identifierBytes));
  const auto reset = account ? rows.Get(resetSpace, account->identifier) : std::nullopt;
  if (!reset || !reset->ends_with(Digest(code)) || std::stoll(*reset) <= now)
    throw Refusal("This link has expired or has been used.", Status::Forbidden);
  rows.Put(passwordSpace, account->identifier, HashNewPassword(password));
  rows.Erase(resetSpace, account->identifier);
  rows.Erase(signInAttempts, Digest(AddressKey(account->email)));
  return account->identifier;
}

void Accounts::Throttle(const char* space, const std::string& email, int freeAttempts, std::chrono::milliseconds firstWait) {
  const std::string key = Digest(AddressKey(email));
  int count = 0;
  int64_t last = 0;
  std::istringstream(rows.Get(space, key).value_or("")) >> count >> last;
  if (now - last > attemptMemory.count()) count = 0;
  if (count >= freeAttempts) {
    const int64_t wait = std::min(firstWait.count() << std::min(count - freeAttempts, 20), longestWait.count());
    if (now < last + wait) throw Refusal("Too many attempts. Try again later.", Status::Throttled);
  }
  rows.Put(space, key, fmt::format("{} {}", count + 1, now));
}

}  // namespace backend
