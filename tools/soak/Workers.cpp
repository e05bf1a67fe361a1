/*
 * Plays each seed in a forked process, with a limited number alive at once, and adds their tallies
 * up in the parent. A worker hands its tally back through a temporary file opened before the fork,
 * and its exit status tells of a crash or a hang. Results come in as workers end, not in the order
 * of the seeds.
 */
#include "soak/Workers.h"

#include <fmt/core.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace gw::soak {
namespace {

constexpr time_t kMostSilentSeconds = 60;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct Worker {
    std::uint64_t seed = 0;
    /// Where it leaves its tally.
    std::unique_ptr<std::FILE, CloseFile> file;
};

// Reads errno, so it must directly follow the call it judges.
void check(bool done, const char* what) {
    if (!done)
        throw std::system_error(errno, std::generic_category(), what);
}

std::string readAll(std::FILE* file) {
    std::string text;
    // The file position is shared across the fork, so the worker's writes left it at the end.
    std::rewind(file);
    for (int next = 0; (next = std::fgetc(file)) != EOF;)
        text += static_cast<char>(next);
    return text;
}

std::string causeOfDeath(int status) {
    if (WIFEXITED(status))
        return fmt::format("the worker exited with status {}", WEXITSTATUS(status));
    if (WTERMSIG(status) == SIGVTALRM)
        return "a step never ended";
    return fmt::format("the worker crashed: {}", strsignal(WTERMSIG(status)));
}

void collect(const Worker& worker, int status, Tally& total) {
    // Marks where this worker's violations begin. With 3 known, 2 in its tally and a crash, the
    // loop below prints indices 3, 4 and 5.
    const std::size_t known = total.violations.size();
    total.addPacked(readAll(worker.file.get()));
    if (status != 0)
        total.violations.push_back(causeOfDeath(status));
    for (std::size_t i = known; i < total.violations.size(); ++i)
        fmt::print(stderr, "violation, replayed by --runs 1 --seed {}: {}\n", worker.seed,
                   total.violations[i]);
}

} // namespace

void showSignOfLife() {
    // Fires once, and counts only user time spent by this process, so waiting for a core costs
    // nothing. Another call starts the limit afresh.
    const itimerval limit{.it_value = {.tv_sec = kMostSilentSeconds}};
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

Tally playInWorkers(std::uint64_t firstSeed, int runs, unsigned jobs,
                    const std::function<Tally(std::uint64_t seed)>& play) {
    Tally total;
    std::map<pid_t, Worker> working;
    for (int started = 0; started < runs || !working.empty();) {
        // Waits when all runs are started or all places are taken. With jobs at 0 it would wait
        // for a child that does not exist, and throw.
        if (started == runs || working.size() == jobs) {
            int status = 0;
            const pid_t ended = wait(&status);
            check(ended > 0, "cannot wait for a worker");
            collect(working.at(ended), status, total);
            working.erase(ended);
            continue;
        }

        Worker worker{firstSeed + started++, {std::tmpfile(), {}}};
        check(worker.file != nullptr, "cannot make a worker's file");
        const pid_t pid = fork();
        check(pid >= 0, "cannot start a worker");
        if (pid == 0) {
            // A forked child does not inherit timers, so it must set its own.
            showSignOfLife();
            fmt::print(worker.file.get(), "{}", play(worker.seed).pack());
            // Not _exit: the leak sanitizer reports on the way out.
            std::exit(std::fflush(worker.file.get()) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        working.emplace(pid, std::move(worker));
    }
    return total;
}

} // namespace gw::soak
