/*
 * Keeps e-mail accounts as rows of a transaction: sign-up, sign-in, lookup, removal and password
 * resets. A request with a password takes three steps: Prepare decides in a first transaction what
 * work it needs, PasswordProof::Do does the slow hashing without the store, and Create, SignIn or
 * FinishReset uses the proof in a later transaction. Since rows may change in between, the last
 * step checks them again. Lookups by address go through its lower-case form to the identifier,
 * under which the other account rows are kept.
 */
#include "backend/service/Accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "backend/Identifiers.h"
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
// Attempts by lower-case address.
constexpr const char* signInAttempts = "tries-sign-in";
constexpr const char* resetAttempts = "tries-reset";

// Converts to 3,600,000, which StartReset adds to `now`, so `now` has to count milliseconds.
constexpr std::chrono::milliseconds resetLife = 1h;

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
  // Only ASCII is left after the check above, so tolower gets no negative value.
  for (char& c : email) c = static_cast<char>(std::tolower(c));
  return email;
}

bool IsStrong(const std::string& password) {
  // Counts the bytes that do not continue a UTF-8 character: three two-byte letters are 6 bytes
  // but count as 3, too few.
  return std::ranges::count_if(password, [](unsigned char c) { return (c & 0xc0) != 0x80; }) >= 6;
}

void CheckNewPassword(const std::string& password) {
  if (!IsStrong(password)) throw Refusal("A password needs at least 6 characters.", Status::WeakPassword);
}

/// What an unknown address's password is checked against, so that it costs as much as a known one's.
const std::string& NobodysHash() {
  // Made at the first call and then kept, so later checks pay for the comparison alone.
  static const std::string hash = HashPassword(NewSecret());
  return hash;
}

}  // namespace

bool HasPassword(const Request& request) {
  using enum Operation;
  return request.operation == CreateAccount || request.operation == SignIn || request.operation == ResetPassword;
}

// The texts go in unescaped. Create takes only an address that passes AddressKey, which admits
// neither a quotation mark nor a backslash.
std::string Account::ToJson() const { return fmt::format(R"({{"identifier":"{}","email":"{}"}})", identifier, email); }

void PasswordProof::Do(const std::string& password) {
  if (work == Work::Hash) hash = HashPassword(password);
  if (work == Work::Check) matches = PasswordMatches(password, checked.empty() ? NobodysHash() : checked);
}

PasswordProof Accounts::Prepare(const Request& request, const std::string& network) {
  using enum Operation;
  PasswordProof proof;
  try {
    // Setting a new password spends nothing here.
    if (!network.empty() && request.operation != ResetPassword)
      throttle.Spend(request.operation == CreateAccount ? budgets::accountCreations : budgets::signIns, network);
    if (request.operation == SignIn) {
      // One that is held back is refused without a look at its password.
      if (throttle.HoldsBack(signInAttempts, AddressKey(request.email), 5, 2s)) return proof;
      const auto account = FindByEmail(request.email);
      proof.checked = account ? rows.Get(passwordSpace, account->identifier).value_or("") : "";
      proof.work = PasswordProof::Work::Check;
    } else if (IsStrong(request.password) && (request.operation == CreateAccount || ResetOf(request.credential))) {
      proof.work = PasswordProof::Work::Hash;
    }
  } catch (const Refusal& refusal) {
    // A malformed address is refused by the request's own transaction, but a spent budget is final.
    if (refusal.status == Status::Throttled) proof.answer = Reply{refusal.status, refusal.what()};
  }
  return proof;
}

Account Accounts::Create(const std::string& email, const std::string& password, const PasswordProof& proof) {
  // This also checks the address's form, since AddressKey throws for a malformed one.
  if (FindByEmail(email)) throw Refusal("That e-mail address has an account already.", Status::EmailAlreadyInUse);
  CheckNewPassword(password);
  if (proof.hash.empty()) throw std::logic_error("A new password was not hashed.");
  const Account account{RandomHex(accountIdentifierBytes), email};
  rows.Put(passwordSpace, account.identifier, proof.hash);
  rows.Put(emailSpace, account.identifier, email);
  rows.Put(addressSpace, AddressKey(email), account.identifier);
  return account;
}

Account Accounts::SignIn(const std::string& email, const PasswordProof& proof) {
  // Counted before the outcome is known, because a failure leaves by exception; a success forgets
  // the count again.
  throttle.Count(signInAttempts, AddressKey(email), 5, 2s);
  const auto account = FindByEmail(email);
  // The password may have changed since it was checked.
  const bool current = account && !proof.checked.empty() && rows.Get(passwordSpace, account->identifier) == proof.checked;
  // An unknown address, a changed password and a wrong one get the same answer.
  if (!current || !proof.matches) throw Refusal("The e-mail address or the password is wrong.", Status::WrongPassword);
  throttle.Forget(signInAttempts, AddressKey(email));
  return *account;
}

std::optional<Account> Accounts::Find(const std::string& identifier) const {
  const auto email = IsAccountIdentifier(identifier) ? rows.Get(emailSpace, identifier) : std::nullopt;
  return email ? std::optional(Account{identifier, *email}) : std::nullopt;
}

std::optional<Account> Accounts::FindByEmail(const std::string& email) const {
  return Find(rows.Get(addressSpace, AddressKey(email)).value_or(""));
}

// The account should come from a lookup, because its email leads to the address row. With that row
// gone, the address is free for a new account.
void Accounts::Remove(const Account& account) {
  rows.Erase(addressSpace, AddressKey(account.email));
  for (const char* space : {emailSpace, passwordSpace, resetSpace}) rows.Erase(space, account.identifier);
}

std::optional<std::string> Accounts::StartReset(const std::string& email) {
  // Counted before the lookup, so unknown addresses are held back like known ones.
  throttle.Count(resetAttempts, AddressKey(email), 2, 1min);
  const auto account = FindByEmail(email);
  if (!account) return std::nullopt;
  // The identifier in front lets ResetOf find the row from the code alone. The row gets only a
  // digest, so the code cannot be read from the store.
  const std::string code = account->identifier + NewSecret();
  rows.Put(resetSpace, account->identifier, fmt::format("{} {}", now + resetLife.count(), Digest(code)));
  return code;
}

std::optional<std::string> Accounts::ResetOf(const std::string& code) const {
  // Hexadecimal takes two characters for each byte. A shorter code gives a shorter text, not an
  // exception.
  const auto account = Find(code.substr(0, 2 * accountIdentifierBytes));
  const auto reset = account ? rows.Get(resetSpace, account->identifier) : std::nullopt;
  // stoll stops at the space, so it reads just the expiry: a reset made at 1000 holds 3601000 and
  // is valid up to 3600999.
  const bool valid = reset && reset->ends_with(Digest(code)) && std::stoll(*reset) > now;
  return valid ? std::optional(account->identifier) : std::nullopt;
}

std::string Accounts::FinishReset(const std::string& code, const std::string& password, const PasswordProof& proof) {
  // Checked again, as the code may have been used or have expired since Prepare.
  const auto identifier = ResetOf(code);
  if (!identifier) throw Refusal("This link has expired or has been used.", Status::Forbidden);
  // A weak password is refused before anything is written, so the code still works for another
  // try.
  CheckNewPassword(password);
  if (proof.hash.empty()) throw std::logic_error("A new password was not hashed.");
  rows.Put(passwordSpace, *identifier, proof.hash);
  rows.Erase(resetSpace, *identifier);
  // Earlier failed sign-ins no longer hold back the new password. Find has a result here, since
  // ResetOf has just found the same account.
  throttle.Forget(signInAttempts, AddressKey(Find(*identifier)->email));
  return *identifier;
}

}  // namespace backend
