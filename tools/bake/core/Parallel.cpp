/*
 * Threads take the next index from a shared counter until none is left, so slow pieces do not hold
 * up the rest. Messages of failures are gathered and thrown together at the end.
 */
#include "bake/core/Parallel.h"

#include "bake/core/BakeError.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace gw::bake {
namespace {

// May be 0 where the number of cores is unknown; the calling thread then does all the work.
unsigned threadCount = std::thread::hardware_concurrency();

} // namespace

void setThreadCount(unsigned count) {
    threadCount = count;
}

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failuresMutex;
    std::set<std::string> failures; // every frame of a broken clip says the same
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(failuresMutex);
                failures.insert(error.what());
            }
        }
    };
    {
        // Leaving this block joins the threads, so `failures` can be read below without the lock.
        std::vector<std::jthread> threads;
        // The caller counts as one: 8 threads and 3 pieces start 2 more.
        while (threads.size() + 1 < std::min<size_t>(threadCount, count))
            threads.emplace_back(drain);
        drain();
    }
    if (!failures.empty())
        throw BakeError("{}", fmt::join(failures, "\n"));
}

} // namespace gw::bake
