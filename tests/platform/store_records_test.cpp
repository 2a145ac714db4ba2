#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/stand_ins.h"
#include "platform/store_records_file.h"

namespace zuvo::platform {
namespace {

namespace fs = std::filesystem;

const std::string kPack = "com.brelvik.zuvo_1";

// A folder of its own per test, gone afterwards.
struct Folder {
  fs::path dir;
  explicit Folder(const std::string& name)
      : dir(fs::temp_directory_path() / ("zuvo-records-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
  fs::path file() const { return dir / "save.db.store-service"; }
};

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A launch of a program on the file: its store, and what the file's keeper said.
struct Launch {
  SimulatedPurchases store;
  std::vector<std::string> said;
  std::optional<StoreRecordsFile> file;
  explicit Launch(const fs::path& at) {
    store.switches.supported = true;
    file.emplace(at, store, [this](const std::string& s) { said.push_back(s); });
  }
  std::string buy() {
    store.unsolicited(kPack);
    return store.records().back().purchase.token;
  }
  std::set<std::string> tokens() const {
    std::set<std::string> out;
    for (const auto& r : store.records()) out.insert(r.purchase.token);
    return out;
  }
};

// A sale is in the file the moment its record exists, before the game hears
// of it: a run killed right then still leaves it for the next launch.
TEST(StoreRecordsFile, EveryChangeIsOnDiskAtOnce) {
  Folder f("at-once");
  Launch first(f.file());
  EXPECT_FALSE(fs::exists(f.file())) << "a store that sold nothing leaves no file";
  const std::string token = first.buy();
  EXPECT_NE(read(f.file()).find(token + " "), std::string::npos);
  first.store.finishPurchase(first.store.records().back().purchase);
  EXPECT_NE(read(f.file()).find(token + " GPA.test-"), std::string::npos);
  SimulatedPurchases killed;  // what a launch after a kill reads
  EXPECT_EQ(killed.loadState(read(f.file())), "");
  ASSERT_EQ(killed.records().size(), 1u);
  EXPECT_TRUE(killed.records()[0].finished);
  EXPECT_FALSE(fs::exists(f.file().string() + ".new"));
}

// A consumed copy is kept only after its answer reached the game: a file
// written before the game had it would hold a copy never credited.
TEST(StoreRecordsFile, AConsumeIsKeptAfterTheGameHadIt) {
  Folder f("consume");
  Launch run(f.file());
  run.buy();
  std::string seenByGame;
  run.store.attach(PurchaseEvent::ConsumeSucceeded, "game", [&](const PurchaseEventData&) { seenByGame = read(f.file()); });
  Purchase copy;
  copy.productId = kPack;
  run.store.consumePurchase(copy);
  run.store.deliverAll();
  EXPECT_NE(seenByGame.find(" 0 0\n"), std::string::npos) << "still owned while the game credits it:\n" << seenByGame;
  EXPECT_NE(read(f.file()).find(" 0 1\n"), std::string::npos);
}

// Whatever became of the file between launches, no token comes again; a
// damaged file is moved aside as it was, said, and what it held that can be
// read is kept.
TEST(StoreRecordsFile, TokensNeverRepeatWhateverBecameOfTheFile) {
  const struct {
    const char* what;
    std::string (*damage)(const std::string& kept);  // the file's new text from what was kept
    bool aside;
    std::size_t records;  // of the two the first launch sold
  } rows[] = {
      {"deleted", nullptr, false, 0},
      {"emptied", [](const std::string&) { return std::string(); }, true, 0},
      {"not ours", [](const std::string&) { return std::string("not a store\n"); }, true, 0},
      {"a stray line", [](const std::string& k) { return k + "half a line\n"; }, true, 2},
      {"cut in its last line", [](const std::string& k) { return k.substr(0, k.size() - 4); }, true, 1},
      {"a flag that is no flag", [](const std::string& k) { return k.substr(0, k.size() - 2) + "7\n"; }, true, 1},
      {"the header lost", [](const std::string& k) { return k.substr(k.find('\n') + 1); }, true, 2},
      {"a counter below its tokens",
       [](const std::string& k) { return "zuvo-test-store 1 1" + k.substr(k.find('\n')); }, true, 2},
      {"a counter at the top of its range",
       [](const std::string& k) { return "zuvo-test-store 1 9223372036854775807" + k.substr(k.find('\n')); }, true, 2},
      {"a counter below zero",
       [](const std::string& k) { return "zuvo-test-store 1 -4" + k.substr(k.find('\n')); }, true, 2},
      {"a record twice",
       [](const std::string& k) { return k + k.substr(k.find('\n') + 1, k.find('\n', k.find('\n') + 1) - k.find('\n')); },
       true, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Folder f("damage");
    std::set<std::string> sold;
    {
      Launch first(f.file());
      sold.insert(first.buy());
      sold.insert(first.buy());
    }
    const std::string kept = read(f.file());
    std::string damaged;
    if (row.damage) {
      damaged = row.damage(kept);
      write(f.file(), damaged);
    } else {
      fs::remove(f.file());
    }
    Launch next(f.file());
    EXPECT_EQ(next.store.records().size(), row.records);
    for (const auto& t : next.tokens()) EXPECT_EQ(sold.count(t), 1u) << t;
    if (row.aside) {
      ASSERT_EQ(next.said.size(), 1u);
      EXPECT_NE(next.said[0].find("damaged"), std::string::npos) << next.said[0];
      EXPECT_EQ(read(f.file().string() + ".corrupt-1"), damaged);
      EXPECT_NE(next.said[0].find(f.file().string() + ".corrupt-1"), std::string::npos) << next.said[0];
    } else {
      EXPECT_TRUE(next.said.empty());
    }
    for (int i = 0; i < 3; ++i) {
      const std::string token = next.buy();
      EXPECT_TRUE(sold.insert(token).second) << token << " came again";
      EXPECT_EQ(next.store.records().back().purchase.orderId, "GPA.test-" + token.substr(6));
    }
    // The file now written is whole again.
    SimulatedPurchases after;
    EXPECT_EQ(after.loadState(read(f.file())), "");
  }
}

// A second damaged file does not take the place of the first one set aside.
TEST(StoreRecordsFile, EachDamagedFileKeepsItsOwnPlaceAside) {
  Folder f("twice");
  write(f.file(), "first\n");
  { Launch one(f.file()); }
  write(f.file(), "second\n");
  Launch two(f.file());
  EXPECT_EQ(read(f.file().string() + ".corrupt-1"), "first\n");
  EXPECT_EQ(read(f.file().string() + ".corrupt-2"), "second\n");
}

// A file that cannot be written is said once, and the store sells on.
TEST(StoreRecordsFile, AFileThatCannotBeWrittenIsSaidOnce) {
  Folder f("unwritable");
  const fs::path inMissingFolder = f.dir / "gone" / "save.db.store-service";
  Launch run(inMissingFolder);
  run.buy();
  run.buy();
  EXPECT_EQ(run.store.records().size(), 2u);
  ASSERT_EQ(run.said.size(), 1u);
  EXPECT_NE(run.said[0].find("cannot keep"), std::string::npos);
}

}  // namespace
}  // namespace zuvo::platform
