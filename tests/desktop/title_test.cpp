/*
 * Opens real save files in a temporary directory of the process's own and reads the window title
 * in each state of the store. One test makes a store unusable by holding its file open in another;
 * the other makes a flush fail and then succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "app/desktop/title.h"

namespace zuvo::desktop {
namespace {

TEST(WindowTitle, SaysWhenProgressIsNotSaved) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("zuvo-title-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto db = dir / "my_data.db";
  // Held in an optional so that this store can be closed before its directory is deleted.
  std::optional<platform::SqliteStore> first(std::in_place, db);
  EXPECT_EQ(windowTitle(*first), "Zuvo");

  ::testing::internal::CaptureStderr();
  platform::SqliteStore second(db);  // the first run holds the file
  ::testing::internal::GetCapturedStderr();
  // rfind with position 0 is a starts-with check; the reason after the bracket is left open.
  EXPECT_EQ(windowTitle(second).rfind("Zuvo \u2014 progress is not being saved: the save file cannot be used (", 0), 0u)
      << windowTitle(second);
  first.reset();
  std::filesystem::remove_all(dir);
}

// A save the disk refuses after the start (a file size limit here) shows in
// the title until one goes through again.
TEST(WindowTitle, SaysSoWhileSavesFail) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("zuvo-title-fail-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  platform::SqliteStore store(dir / "my_data.db");
  store.set("s_coin", std::int32_t{40});
  store.flush();

  // By default this signal ends the process; ignored, the oversized write fails with an error the
  // store can report.
  auto* const handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit drops. An unprivileged process could not raise a lowered hard limit again.
  const rlimit tight{4096, limit.rlim_max};
  ::testing::internal::CaptureStderr();
  setrlimit(RLIMIT_FSIZE, &tight);
  // 4000 four-byte numbers are 16000 bytes, well over the 4096 allowed.
  store.set("s_big", std::vector<std::int32_t>(4000, 7));
  EXPECT_THROW(store.flush(), platform::StoreError);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(windowTitle(store).rfind("Zuvo \u2014 progress is not being saved: the save file could not be written", 0), 0u)
      << windowTitle(store);

  ::testing::internal::CaptureStderr();
  // Nothing new is set first: one flush that goes through is enough to clear the notice.
  store.flush();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(windowTitle(store), "Zuvo");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zuvo::desktop
