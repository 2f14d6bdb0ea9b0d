/*
 * Runs the game's service as a process of its own, or carries out a single operator command on its
 * store and exits. Parsing the command line fills the settings and, when a command was given, the
 * request in `order`. `main` then opens the store and builds the service in either case, and
 * `order` alone decides whether it runs that one request or serves HTTP until a signal arrives.
 * Errors thrown on the way end up in one handler, which prints them and exits with 1.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <csignal>

#include "backend/Layout.h"
#include "backend/Secrets.h"
#include "backend/http/HttpServer.h"
#include "backend/store/OpenStore.h"

namespace {

using namespace backend;

/// Adds the commands that change one thing and exit. The chosen one leaves its request in `order`.
void AddOperatorCommands(CLI::App& app, std::optional<Request>& order) {
  const auto addNumber = [&](const char* name, const char* help, const Address& address) {
    // Runs during parsing, after this helper has returned, so `address` is captured by value.
    // `order` is a reference to the variable in `main`, which outlives the parse.
    const auto set = [&order, address](int64_t value) { order = {Operation::Write, address, std::to_string(value)}; };
    app.add_subcommand(name, help)->add_option_function<int64_t>("value", set)->required()->check(CLI::PositiveNumber);
  };
  addNumber("status", "200 opens the game; another value is the end of a maintenance in Unix milliseconds",
            {layout::settingsDatabase, layout::serverStatus});
  addNumber("season-end", "Sets the end of the running season, in Unix milliseconds",
            {layout::leaderboardDatabase, layout::currentSeason});

  const auto setVersion = [&order](const std::string& version) {
    // Two dots, digits only and no empty part. The added dots turn an empty part at either end
    // into a double dot: "1.2." has two dots but becomes ".1.2..", which is refused, while "1.2.0"
    // becomes ".1.2.0." and passes.
    if (std::ranges::count(version, '.') != 2 || version.find_first_not_of("0123456789.") != version.npos ||
        ("." + version + ".").find("..") != version.npos)
      throw CLI::ValidationError("A version is three numbers, such as 1.2.0");
    // The store holds JSON, so 1.2.0 is written with its quotes. Nothing needs escaping, since
    // only digits and dots get past the check.
    order = {Operation::Write, {layout::settingsDatabase, layout::requiredVersion}, fmt::format("\"{}\"", version)};
  };
  app.add_subcommand("version", "Sets the lowest version that may play")
      ->add_option_function<std::string>("value", setVersion)
      ->required();

  const auto addListing = [&](const char* name, const char* help, const char* listed) {
    const auto set = [&order, listed](const std::string& identifier) {
      order = {Operation::SetBlacklisted, {}, listed, identifier};
    };
    app.add_subcommand(name, help)->add_option_function<std::string>("identifier", set)->required();
  };
  addListing("blacklist", "Hides a player from the leaderboard", "true");
  addListing("pardon", "Takes a player off the blacklist", "false");
  // One command at most. With none, `order` stays empty, and that is what makes `main` serve.
  app.require_subcommand(0, 1);
}

void ServeUntilSignalled(Service& service, const ListenSettings& listen) {
  // Blocked before any thread starts, so that only this one hears them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit this mask, and `sigwait` below needs the signals blocked, or their default
  // action would end the process without running any destructor.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  RaiseOpenFileLimit();
  const HttpServer server(service, listen);
  // The port comes from the server and not from the settings, since with port 0 the system picks
  // one.
  fmt::print("Listening on {}://{}:{}\n", listen.certificate.empty() ? "http" : "https", listen.host, server.Port());
  // Output to a pipe or a file is buffered, and the thread now sleeps until the end, so without
  // this the line would not show up while the server runs.
  std::fflush(stdout);
  int received = 0;
  // Returning from here destroys `server` first, while the service that it refers to still lives
  // in `main`.
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  std::string database = "grimvale-server.db", publicUrl, keyFile;
  int seasonDays = 30;
  ListenSettings listen;
  SmtpSettings smtp;
  std::optional<Request> order;

  CLI::App app("Keeps Grimvale's saves, accounts and seasons. Without a command it serves them over HTTP.");
  // With the fallthrough, the options below may also follow a command, as in `status 200
  // --database x.db`. Both settings must come before the options and commands are added, which
  // take them over when they are made.
  app.fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--database", database, "A SQLite file, or a postgresql:// address")->envname("GRIMVALE_DATABASE");
  app.add_option("--host", listen.host, "The address to listen on");
  app.add_option("--port", listen.port, "0 takes any that is free")->check(CLI::Range(0, 65535));
  auto* key = app.add_option("--tls-key", listen.privateKey, "A PEM file");
  // Each of the two needs the other, so a key without a certificate is refused while parsing, and
  // an empty certificate is enough to tell plain HTTP.
  key->needs(app.add_option("--tls-certificate", listen.certificate, "A PEM file")->needs(key));
  app.add_option("--throttle-key", keyFile,
                 "A file that keeps the secret under which the throttle hides addresses; made if missing. Servers on one "
                 "database should share it. By default it lies beside a SQLite file, or is grimvale-server.key");
  app.add_option("--season-days", seasonDays, "The length of each new season")->check(CLI::PositiveNumber);
  app.add_option("--smtp", smtp.url, "smtp://host:port or smtps://host:port, for password resets")
      ->needs(app.add_option("--mail-from", smtp.from, "The sender of reset mails"))
      ->needs(app.add_option("--public-url", publicUrl, "Where players reach this server, for the link in reset mails"));
  app.add_option("--smtp-user", smtp.user, "Its password comes from GRIMVALE_SMTP_PASSWORD");
  AddOperatorCommands(app, order);
  // Returns from `main` at once after a help text or a wrong argument, before any file is touched.
  // The commands' callbacks fill `order` in here.
  CLI11_PARSE(app, argc, argv);

  // Read from the environment because arguments show up in the system's process list. It must be
  // set before the mailer below receives `smtp`.
  if (const char* password = std::getenv("GRIMVALE_SMTP_PASSWORD")) smtp.password = password;
  ServiceSettings settings{.seasonLength = std::chrono::days(seasonDays)};
  if (!smtp.url.empty()) settings.mailResetCode = ResetMailer(smtp, publicUrl);

  // The database file holds addresses and password hashes, the key file a secret.
  umask(S_IRWXG | S_IRWXO);
  // The default database "grimvale-server.db" thus gets "grimvale-server.db.key".
  if (keyFile.empty()) keyFile = IsPostgresAddress(database) ? "grimvale-server.key" : database + ".key";
  // An operator's command does not use the throttle's key, so it neither makes a key file nor
  // fails for want of one.
  if (!order) settings.throttleKey = KeptSecret(keyFile);
  Service service(OpenStore(database), settings, SystemTime());
  if (order) {
    service.Operate(*order, SystemTime());
  } else {
    ServeUntilSignalled(service, listen);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
