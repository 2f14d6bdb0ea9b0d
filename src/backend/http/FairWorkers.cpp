#include "backend/http/FairWorkers.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace backend::http {
namespace {

using namespace std::chrono_literals;

/// Long enough that a budget spent at once still weighs when the flood that it started has been served for a while.
constexpr auto halfLife = 60s;
/// An idle party whose load is below this is forgotten: it is served first when it comes back, as it would be anyway.
constexpr double forgottenLoad = 0.01;
constexpr uint64_t turnsBetweenSweeps = 1024;

}  // namespace

double FairWorkers::Party::LoadAt(Clock::time_point now) const {
  return load * std::exp2(-std::chrono::duration<double>(now - counted) / halfLife);
}

void FairWorkers::Party::Count(Clock::time_point now) {
  load = LoadAt(now) + 1;
  counted = now;
}

FairWorkers::FairWorkers(unsigned count) {
  for (unsigned i = 0; i < count; i++) threads.emplace_back([this] { Run(); });
}

FairWorkers::~FairWorkers() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void FairWorkers::Post(const std::string& name, Job job) {
  {
    const std::scoped_lock lock(mutex);
    Party& party = parties[name];
    party.Count(Clock::now());
    party.jobs.push_back(std::move(job));
    queued.insert(&party);
    waiting++;
  }
  wake.notify_one();
}

size_t FairWorkers::Discard() {
  const std::scoped_lock lock(mutex);
  for (Party* party : queued) party->jobs.clear();
  queued.clear();
  return std::exchange(waiting, 0);
}

FairWorkers::Party& FairWorkers::Next(Clock::time_point now) {
  // A scan of those that wait, a few thousand at most, against a job that takes a tenth of a second.
  Party* best = nullptr;
  std::tuple<unsigned, double, uint64_t> bestPlace;
  for (Party* party : queued) {
    const std::tuple place{party->running, party->LoadAt(now), party->served};
    if (!best || place < bestPlace) std::tie(best, bestPlace) = std::pair(party, place);
  }
  return *best;
}

void FairWorkers::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || waiting > 0; });
    if (waiting == 0) return;
    const auto now = Clock::now();
    Party& party = Next(now);
    Job job = std::move(party.jobs.front());
    party.jobs.pop_front();
    if (party.jobs.empty()) queued.erase(&party);
    waiting--;
    party.running++;
    party.served = ++turns;
    party.Count(now);
    ForgetIdle(now);

    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    // Not forgotten while it runs.
    party.running--;
  }
}

void FairWorkers::ForgetIdle(Clock::time_point now) {
  if (turns % turnsBetweenSweeps != 0) return;
  std::erase_if(parties, [now](const auto& named) {
    const Party& party = named.second;
    return party.jobs.empty() && party.running == 0 && party.LoadAt(now) < forgottenLoad;
  });
}

}  // namespace backend::http
