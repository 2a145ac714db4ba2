// zuvo-sim's save holding a key the game never writes: the file goes aside
// as it was and the game starts afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/sim/driver.h"
#include "platform/sqlite/sqlite_store.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;

// A missing file gives "", which cannot equal the bytes of a real save, so the comparison below
// also proves that the file set aside exists.
std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DamagedSave, AKeyCutShortSetsTheSaveAsideAndTheGameStartsAfresh) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-damaged-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const fs::path save = dir / "my_data.db";
  {
    // The block closes the store before the file's bytes are taken and before the driver opens the
    // same path.
    platform::SqliteStore store(save);
    store.set("s_coin", std::int32_t{900});
    // The length 10 counts the nine letters and the zero byte; without it the key would end before
    // the zero.
    store.set(std::string("s_tutoria\0", 10), true);
    store.flush();
  }
  const std::string bytes = bytesOf(save);
  sim::Options opt;
  opt.storePath = save.string();
  std::ostringstream out;
  ::testing::internal::CaptureStderr();
  {
    sim::Driver game(opt, out);
    // The old save held 900 coins, so a count of 2 shows that its readable keys were not carried
    // over either.
    std::istringstream script("tick 40\nexpect coin 2\nexpect tutorialcheck false\n");
    std::ostringstream err;
    EXPECT_EQ(game.runScript(script, "damaged", err), 0) << err.str();
  }
  const std::string told = ::testing::internal::GetCapturedStderr();
  auto aside = save;
  // += extends the file name to my_data.db.corrupt-1, where /= would name an entry inside a
  // directory.
  aside += ".corrupt-1";
  EXPECT_EQ(bytesOf(aside), bytes) << told;
  EXPECT_NE(told.find("moved to " + aside.string()), std::string::npos) << told;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zuvo
