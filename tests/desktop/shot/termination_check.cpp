// Ends the desktop program with SIGTERM at moments from the very start of a
// first launch on: at each, the store must hold the deactivation it records.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/sqlite/sqlite_store.h"

namespace {

using Clock = std::chrono::steady_clock;

// Gives a double because the stored time is read as a double and compared with this one directly.
double wallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// The program catches SIGTERM: its handler is in place.
bool catchesTerm(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The mask is hexadecimal with signal n at bit n - 1, so SIGTERM, 15, is bit 14 (0x4000). The
    // label takes 7 characters, and stoull skips the blank after it.
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  }
  return false;
}

// Polls with WNOHANG so that the limit can be kept. On true the child is reaped and status is
// filled in; on false it still has to be waited for.
bool waitFor(pid_t pid, int& status, std::chrono::seconds limit) {
  for (auto end = Clock::now() + limit; Clock::now() < end;) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: termination_check ZUVO DIR\n");
    return 2;
  }
  // From the moment the handler is in place: while the window opens, the
  // store opens, the first frames run, and later.
  const int delaysMs[] = {0, 1, 5, 20, 60, 200, 800};
  int failures = 0;
  for (int delay : delaysMs) {
    const std::filesystem::path db = std::filesystem::path(argv[2]) / ("term_" + std::to_string(delay) + ".db");
    // SQLite keeps these side files next to the database. All three must go, or the launch would
    // not be a first one.
    for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + side);
    // Taken before the fork, so that any time the child records falls between before and after.
    const double before = wallMs();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      // The final 0 keeps a driver the caller has already chosen.
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      setenv("SDL_AUDIODRIVER", "dummy", 0);
      execl(argv[1], argv[1], "--store", db.c_str(), static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the exit handlers copied from the parent, and
      // 127 is counted as a failure below.
      _exit(127);
    }
    int status = 0;
    bool ended = false;
    // A SIGTERM sent before the handler is in place would simply kill the child. If the child ends
    // early, waitpid reaps it here and ended keeps the signal from going to a pid that is no
    // longer ours.
    for (auto end = Clock::now() + std::chrono::seconds(20); !ended && !catchesTerm(pid) && Clock::now() < end;) {
      ended = waitpid(pid, &status, WNOHANG) == pid;
    }
    if (!ended) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      kill(pid, SIGTERM);
      if (!waitFor(pid, status, std::chrono::seconds(30))) {
        // SIGKILL cannot be caught, so the blocking wait below returns and no child is left for
        // the next round.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        std::fprintf(stderr, "%d ms: the program did not end after SIGTERM\n", delay);
        ++failures;
        continue;
      }
    }
    const double after = wallMs();
    // Death by a signal fails here as well as a nonzero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "%d ms: the program ended with status %d\n", delay, status);
      ++failures;
      continue;
    }
    zuvo::platform::SqliteStore store(db);
    auto off = store.get("s_appOff");
    auto left = store.get("s_HpDe");
    // The pointer is null when the key is missing or holds another type, so it is tested before it
    // is read. With before 1000 and after 1900, a stored 1500 passes and 900 fails.
    const double* at = left ? std::get_if<double>(&*left) : nullptr;
    if (!off || *off != zuvo::platform::StoreValue(true) || !at || *at < before || *at > after) {
      std::fprintf(stderr, "%d ms: the store holds no deactivation of this run\n", delay);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
