// A process that saves in a loop is killed at random moments; the store it
// leaves behind must always hold one whole flush, and never lose one that
// had returned.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sqlite/sqlite_store.h"
#include "store_fixture.h"

namespace zuvo::platform {
namespace {

using testing::gameLikeSave;
using testing::wholeSave;

// The saving child: continues from the save it finds and reports each
// flush's number once the flush has returned.
[[noreturn]] void saveForever(const std::filesystem::path& db, int report) {
  try {
    SqliteStore store(db);
    std::int64_t n = store.keys().empty() ? 0 : wholeSave(store);
    if (n < 0 || !store.persistent()) _exit(3);
    for (;;) {
      ++n;
      for (auto& [k, v] : gameLikeSave(n)) store.set(k, std::move(v));
      store.flush();
      if (write(report, &n, sizeof n) != sizeof n) _exit(4);
    }
  } catch (...) {
    _exit(2);
  }
}

using StoreCrashTest = testing::ScratchDir;

TEST_F(StoreCrashTest, EveryReopenFindsTheLastOrTheOneBeforeLastFlush) {
  constexpr int kKills = 200;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayUs(0, 30'000);
  std::int64_t reported = 0;
  int cutMidFlush = 0;
  int lifetimesWithoutFlush = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      saveForever(db_, fds[1]);
    }
    close(fds[1]);
    // Every other child is let reach its first flush before the countdown,
    // so a loaded machine that is slow to open the store still saves often.
    const std::int64_t before = reported;
    std::int64_t n = 0;
    if (kill % 2 == 0 && read(fds[0], &n, sizeof n) == sizeof n) reported = n;
    usleep(static_cast<useconds_t>(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

    while (read(fds[0], &n, sizeof n) == sizeof n) reported = n;
    close(fds[0]);
    if (reported == before) ++lifetimesWithoutFlush;

    SqliteStore store(db_);
    ASSERT_FALSE(store.movedAside()) << "after kill " << kill;
    const std::int64_t found = store.keys().empty() ? 0 : wholeSave(store);
    ASSERT_GE(found, 0) << "after kill " << kill << " the store holds a mix of flushes";
    ASSERT_TRUE(found == reported || found == reported + 1)
        << "after kill " << kill << ": reported " << reported << ", found " << found;
    if (found == reported + 1) ++cutMidFlush;  // committed, killed before it could report
    reported = found;
  }
  EXPECT_GE(reported, kKills / 2) << "the children should have saved many times";
  std::printf("%d kills, %lld flushes; %d kills between a commit and its report, %d before any flush\n", kKills,
              static_cast<long long>(reported), cutMidFlush, lifetimesWithoutFlush);
}

}  // namespace
}  // namespace zuvo::platform
