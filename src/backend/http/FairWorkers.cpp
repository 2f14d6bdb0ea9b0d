#include "backend/http/FairWorkers.h"

#include <utility>

namespace backend {
namespace {

/// An idle party is remembered until so many turns have passed since it was served: one that posts a job at a time keeps
/// its place in the round rather than coming back as new each time.
constexpr uint64_t rememberedTurns = 4096;

}  // namespace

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
    if (party.jobs.empty()) {
      party.arrived = ++arrivals;
    } else {
      waiting.erase(PlaceOf(name, party));
    }
    party.jobs.push_back(std::move(job));
    waiting.insert(PlaceOf(name, party));
  }
  wake.notify_one();
}

size_t FairWorkers::Discard() {
  const std::scoped_lock lock(mutex);
  size_t dropped = 0;
  for (const Place& place : waiting) dropped += std::exchange(parties.at(std::get<std::string>(place)).jobs, {}).size();
  waiting.clear();
  return dropped;
}

void FairWorkers::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !waiting.empty(); });
    if (waiting.empty()) return;
    const std::string name = std::get<std::string>(*waiting.begin());
    waiting.erase(waiting.begin());
    Party& party = parties.at(name);
    Job job = std::move(party.jobs.front());
    party.jobs.pop_front();
    party.running++;
    party.served = ++turns;
    if (!party.jobs.empty()) waiting.insert(PlaceOf(name, party));
    ForgetIdle();

    lock.unlock();
    job();
    job = nullptr;
    lock.lock();

    Party& ended = parties.at(name);
    if (!ended.jobs.empty()) waiting.erase(PlaceOf(name, ended));
    ended.running--;
    if (!ended.jobs.empty()) waiting.insert(PlaceOf(name, ended));
  }
}

void FairWorkers::ForgetIdle() {
  // Only now and then, so that it costs little for each turn.
  if (parties.size() < 2 * rememberedTurns || turns % rememberedTurns != 0) return;
  std::erase_if(parties, [this](const auto& named) {
    const Party& party = named.second;
    return party.jobs.empty() && party.running == 0 && party.served + rememberedTurns < turns;
  });
}

}  // namespace backend
