/*
 * Opens the same save file twice and checks that the title is plain for the store that got it and
 * carries a warning for the one that did not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <unistd.h>

#include "app/desktop/title.h"

namespace zuvo::desktop {
namespace {

TEST(WindowTitle, SaysWhenProgressIsNotSaved) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("zuvo-title-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto db = dir / "my_data.db";
  // Optional, so that the store can be closed before its directory is removed.
  std::optional<platform::SqliteStore> first(std::in_place, db);
  EXPECT_EQ(windowTitle(*first), "Zuvo");

  ::testing::internal::CaptureStderr();
  platform::SqliteStore second(db);  // the first run holds the file
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(windowTitle(second).rfind("Zuvo \u2014 progress is not being saved: the save file cannot be used (", 0), 0u)
      << windowTitle(second);
  first.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zuvo::desktop
