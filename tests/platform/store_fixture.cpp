/*
 * Gives a test a private folder and a save whose whole content follows from one number. wholeSave
 * reads the counter out of a store, rebuilds the same pairs with gameLikeSave and compares them,
 * so a store that mixes two saves yields -1 instead of a number. The file helpers move raw bytes
 * in binary mode, so what is read or written is exactly what lies on disk.
 */
#include "store_fixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace zuvo::platform::testing {

void ScratchDir::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite, test name and process id together keep apart tests that run at the same time in
  // separate processes.
  dir_ = std::filesystem::path(::testing::TempDir()) /
         ("zuvo-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
  // A folder of the same name can survive from a failed run, because TearDown keeps it.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  db_ = dir_ / "my_data.db";
}

void ScratchDir::TearDown() {
  // After a failure the folder stays on disk so that its files can be looked at.
  if (!HasFailure()) std::filesystem::remove_all(dir_);
}

std::vector<std::pair<std::string, StoreValue>> gameLikeSave(std::int64_t n) {
  std::vector<std::pair<std::string, StoreValue>> out;
  // The product is taken in 64 bits and then narrowed; n = 2 with k = 5 gives 67.
  auto i32 = [&](int k) { return static_cast<std::int32_t>(n * 31 + k); };
  // 67 keys: 8 flags, 30 ints, 2 uints, 4 doubles, 22 lists and the counter.
  out.emplace_back("s_counter", static_cast<double>(n));
  for (int k = 0; k < 8; ++k) out.emplace_back("s_flag" + std::to_string(k), ((n + k) % 2) == 0);
  for (int k = 0; k < 30; ++k) out.emplace_back("s_int" + std::to_string(k), i32(k));
  for (int k = 0; k < 2; ++k) out.emplace_back("s_uint" + std::to_string(k), static_cast<std::uint32_t>(n + k));
  for (int k = 0; k < 4; ++k) out.emplace_back("s_double" + std::to_string(k), static_cast<double>(n) / (k + 3));
  for (int k = 0; k < 22; ++k) {
    // Lengths run from 3 to 21 and then start over: k = 18 gives 21, k = 19 gives 3 again.
    std::vector<std::int32_t> l(static_cast<std::size_t>(3 + k % 19));
    for (std::size_t j = 0; j < l.size(); ++j) l[j] = i32(k * 100 + static_cast<int>(j));
    out.emplace_back("s_list" + std::to_string(k), std::move(l));
  }
  return out;
}

std::int64_t wholeSave(const KeyValueStore& store) {
  auto counter = store.get("s_counter");
  if (!counter || !std::holds_alternative<double>(*counter)) return -1;
  auto n = static_cast<std::int64_t>(std::get<double>(*counter));
  // The loop below looks up expected keys only, so a surplus key would show up only in this count.
  if (store.keys().size() != 67) return -1;
  for (const auto& [key, value] : gameLikeSave(n)) {
    // A missing key comes back as an empty optional, which is unequal to any value.
    if (store.get(key) != value) return -1;
  }
  return n;
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace zuvo::platform::testing
