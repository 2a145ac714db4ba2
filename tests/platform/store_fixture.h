// A scratch folder per test and a store shaped like the game's save.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services.h"

namespace zuvo::platform::testing {

class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path dir_;
  std::filesystem::path db_;
};

// 67 keys like the game's: flags, ints, uints, doubles and lists of up to 21
// entries, every value derived from `n`, so one number names a whole save.
std::vector<std::pair<std::string, StoreValue>> gameLikeSave(std::int64_t n);
// The `n` a store holds when it is one whole gameLikeSave, else -1.
std::int64_t wholeSave(const KeyValueStore& store);

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& bytes);

}  // namespace zuvo::platform::testing
