/*
 * Drives SqliteStore through real files in a scratch folder and checks what a later opening of the
 * same path finds. The usual course is set, flush, destroy the store, then open another; the first
 * has to be gone by then, because a file still held by one store opens as not persistent in a
 * second. Where a file is spoiled on purpose, its bytes are kept before the opening and compared
 * with the copy the store sets aside, while captured stderr shows what was told. The read-only
 * cases use child processes, since permissions do not stop root and a log stays behind when a
 * process ends without closing its store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <limits>
#include <functional>
#include <map>
#include <random>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sqlite/sqlite_store.h"
#include "platform/store_value.h"
#include "store_fixture.h"

namespace zuvo::platform {
namespace {

using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

// Doubles compare by their bits: NaN and -0 must come back as they went in.
bool sameValue(const std::optional<StoreValue>& a, const StoreValue& b) {
  // The index check has to come first: std::get<double>(*a) below throws when `a` holds another
  // alternative. It also keeps an int32 3 apart from a uint32 3.
  if (!a || a->index() != b.index()) return false;
  if (const auto* d = std::get_if<double>(&b)) {
    // With == a NaN would differ from itself, and a -0.0 that came back as 0.0 would pass
    // unnoticed.
    return std::bit_cast<std::uint64_t>(std::get<double>(*a)) == std::bit_cast<std::uint64_t>(*d);
  }
  return *a == b;
}

using SqliteStoreTest = ScratchDir;

TEST_F(SqliteStoreTest, EveryValueTypeSurvivesAReopen) {
  // Each entry sits at an edge of its type. 0.1 + 0.2 is 0.30000000000000004, which 15 or 16
  // digits would round to another double, and 0x01020304 has four different bytes, so a swapped
  // byte order would show as 0x04030201.
  const std::vector<std::pair<std::string, StoreValue>> values = {
      {"null", StoreValue{}},
      {"yes", true},
      {"no", false},
      {"int_min", std::numeric_limits<std::int32_t>::min()},
      {"int_max", std::numeric_limits<std::int32_t>::max()},
      {"uint_max", std::numeric_limits<std::uint32_t>::max()},
      {"uint_zero", std::uint32_t{0}},
      {"seventeen_digits", 0.1 + 0.2},
      {"third", 1.0 / 3},
      {"time", 1712345678901.25},
      {"tiny", std::numeric_limits<double>::denorm_min()},
      {"huge", std::numeric_limits<double>::max()},
      {"minus_zero", -0.0},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
      {"infinity", -std::numeric_limits<double>::infinity()},
      {"empty_list", std::vector<std::int32_t>{}},
      {"list", std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 0x01020304,
                                         std::numeric_limits<std::int32_t>::max()}},
      {"long_list", std::vector<std::int32_t>(21, 7)},
  };
  {
    // The inner scope closes this store before `reopened` opens the same file.
    SqliteStore store(db_);
    ASSERT_TRUE(store.persistent());
    for (const auto& [k, v] : values) store.set(k, v);
    // Puts the first values into the file, so the type changes below meet rows already written and
    // not just values waiting in memory.
    store.flush();
    // A key may change its type; the last write wins.
    store.set("yes", std::int32_t{3});
    // The int 3 is replaced before any flush, so the file goes from true to true; the loop over
    // `values` checks that no 3 got through.
    store.set("yes", true);
    // Here both types do reach the file: 2.5 with one flush, the list with the next. The second
    // has to replace the row's type along with its value.
    store.set("retyped", 2.5);
    store.flush();
    store.set("retyped", std::vector<std::int32_t>{9});
    store.flush();
  }
  SqliteStore reopened(db_);
  EXPECT_FALSE(reopened.movedAside());
  for (const auto& [k, v] : values) {
    EXPECT_TRUE(sameValue(reopened.get(k), v)) << k << " came back as "
                                               << (reopened.get(k) ? storeValueText(*reopened.get(k)) : "missing");
  }
  EXPECT_EQ(reopened.get("retyped"), StoreValue{std::vector<std::int32_t>{9}});
  // The extra key is "retyped". The null entry counts as well: a key set to null is present, not
  // missing.
  EXPECT_EQ(reopened.keys().size(), values.size() + 1);
}

TEST_F(SqliteStoreTest, OnlyFlushedValuesReachTheFile) {
  {
    // Closing the store must not flush. The 6 and s_jem are set after the last flush and go with
    // the store, so the reopened file holds 5 and no s_jem.
    SqliteStore store(db_);
    store.set("s_coin", std::int32_t{5});
    store.flush();
    store.set("s_coin", std::int32_t{6});
    store.set("s_jem", std::int32_t{1});
  }
  SqliteStore reopened(db_);
  EXPECT_EQ(reopened.get("s_coin"), StoreValue{std::int32_t{5}});
  EXPECT_FALSE(reopened.get("s_jem"));
}

std::string validStoreBytes(const std::filesystem::path& db) {
  {
    // The store is closed before the file is read, because closing folds the write-ahead log into
    // it. Read earlier, the bytes could lack rows still in the log.
    SqliteStore store(db);
    for (auto& [k, v] : testing::gameLikeSave(12)) store.set(k, v);
    // Enough rows for a table of several pages, so a cut can land inside it.
    for (int k = 0; k < 40; ++k) store.set("s_big" + std::to_string(k), std::vector<std::int32_t>(100, k));
    store.flush();
  }
  return readFile(db);
}

std::string garbage(std::size_t n) {
  // The fixed seed yields the same bytes in every run, so a failing case can be repeated.
  std::mt19937 gen(3);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(gen());
  return s;
}

std::string foreignDatabase(const std::filesystem::path& p) {
  // Builds a healthy SQLite file that lacks the game's marks and its table, so the store has to
  // turn it down for what it holds, not for being unreadable.
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notes(id INTEGER, body TEXT); INSERT INTO notes VALUES(1, 'x');", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
  return readFile(p);
}

// A database that carries this game's marks, made by `sql`.
std::string markedDatabase(const std::filesystem::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  const std::string all = "PRAGMA application_id=" + std::to_string(0x5A55564F) + "; PRAGMA user_version=1; " + sql;
  // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile in a
  // function that returns a string.
  EXPECT_EQ(sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  return readFile(p);
}

TEST_F(SqliteStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::string valid = validStoreBytes(dir_ / "valid.db");
  // The cuts below rely on this size. At the minimum of 20480 bytes, half is 10240, which ends
  // inside the third page, and the cut to one page still loses four.
  ASSERT_GE(valid.size(), 5 * 4096u) << "the save should span several pages";
  struct Case {
    const char* name;
    std::string bytes;
  };
  // SQLite's header takes the first 100 bytes: the cut at 60 ends inside it and substr(100) drops
  // exactly that much. The cuts of 1, 17 and 60 bytes at the end leave the header whole but the
  // last page short.
  const Case cases[] = {
      {"garbage", garbage(20000)},
      {"short garbage", garbage(40)},
      {"truncated to half", valid.substr(0, valid.size() / 2)},
      {"truncated inside the header", valid.substr(0, 60)},
      {"truncated to one page", valid.substr(0, 4096)},
      {"its last byte cut off", valid.substr(0, valid.size() - 1)},
      {"its last 17 bytes cut off", valid.substr(0, valid.size() - 17)},
      {"its last 60 bytes cut off", valid.substr(0, valid.size() - 60)},
      {"header cut off", valid.substr(100)},
      {"a database of something else", foreignDatabase(dir_ / "foreign.db")},
      // Our marks on a layout that reads but takes no save.
      {"a view named store", markedDatabase(dir_ / "view.db",
                                            "CREATE TABLE t(key TEXT, type INTEGER, value);"
                                            "INSERT INTO t VALUES('s_coin', 2, 40);"
                                            "CREATE VIEW store AS SELECT key, type, value FROM t;")},
      {"a store table without its key", markedDatabase(dir_ / "nokey.db",
                                                       "CREATE TABLE store(key TEXT, type INTEGER, value);"
                                                       "INSERT INTO store VALUES('s_coin', 2, 40);")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps the number at .corrupt-1; a copy left by the case before
    // would push it to the next free one.
    std::filesystem::remove_all(dir_ / "case");
    std::filesystem::create_directories(dir_ / "case");
    const auto db = dir_ / "case" / "my_data.db";
    writeFile(db, c.bytes);

    ::testing::internal::CaptureStderr();
    // Held in an optional so that reset() below can close it before `again` opens the same file.
    std::optional<SqliteStore> store(std::in_place, db);
    std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(store->keys().empty());
    auto aside = db;
    // += appends to the file name itself, where / would make a folder of it.
    aside += ".corrupt-1";
    ASSERT_EQ(store->movedAside(), aside);
    // Compared inside EXPECT_TRUE so that a mismatch prints the message and not thousands of raw
    // bytes.
    EXPECT_TRUE(readFile(aside) == c.bytes) << "the damaged file is kept as it was";
    EXPECT_NE(err.find(db.string()), std::string::npos) << err;
    EXPECT_NE(err.find("moved to " + aside.string()), std::string::npos) << err;

    // The fresh store works, and reopens without complaint.
    store->set("s_coin", std::int32_t{2});
    store->flush();
    store.reset();
    SqliteStore again(db);
    EXPECT_FALSE(again.movedAside());
    EXPECT_EQ(again.get("s_coin"), StoreValue{std::int32_t{2}});
  }
}

// A row whose key the game never writes (here one cut short, with a zero
// byte where its last letter was) makes the whole file damaged.
TEST_F(SqliteStoreTest, ARowUnderNoKeyOfTheGameIsDamage) {
  // The store takes this predicate when it is built. The first store below writes the odd key in
  // spite of it; the second, reading the file, counts that row as damage.
  const auto isKey = [](std::string_view k) { return k == "s_coin" || k == "s_tutorial"; };
  {
    SqliteStore store(db_, isKey);
    store.set("s_coin", std::int32_t{40});
    // The length is given because a plain literal would end at the zero byte, leaving the 9
    // letters of "s_tutoria" instead of 10 bytes.
    store.set(std::string("s_tutoria\0", 10), true);
    store.flush();
  }
  const std::string bytes = readFile(db_);
  ::testing::internal::CaptureStderr();
  SqliteStore store(db_, isKey);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(store.movedAside());
  EXPECT_EQ(readFile(*store.movedAside()), bytes);
  EXPECT_TRUE(store.keys().empty());
  EXPECT_TRUE(store.persistent());
  // The zero byte is told as the four characters \x00, so the key can be read in full in the
  // message.
  EXPECT_NE(err.find("\"s_tutoria\\x00\""), std::string::npos) << err;
}

// A folder where the log goes would keep the file from opening: it is moved
// aside as it is, and the save loads and takes saves.
TEST_F(SqliteStoreTest, AFolderInThePlaceOfTheLogIsMovedAsideAndTheSaveOpens) {
  {
    SqliteStore store(db_);
    store.set("s_coin", std::int32_t{40});
    store.flush();
  }
  auto wal = db_;
  wal += "-wal";
  // The folder gets something inside, so the check on `aside / "inside"` shows that it was moved
  // with its contents and not emptied or replaced.
  std::filesystem::create_directories(wal / "inside");
  ::testing::internal::CaptureStderr();
  std::optional<SqliteStore> store(std::in_place, db_);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The 40 is found without any log, since closing the first store had already folded its log into
  // the file.
  EXPECT_EQ(store->get("s_coin"), StoreValue{std::int32_t{40}});
  EXPECT_FALSE(store->notSaved()) << *store->notSaved();
  // movedAside() speaks of the save itself. The folder has its own suffix, .aside-1, and shows up
  // on stderr alone.
  EXPECT_FALSE(store->movedAside());
  auto aside = wal;
  aside += ".aside-1";
  EXPECT_TRUE(std::filesystem::is_directory(aside / "inside"));
  EXPECT_NE(err.find("moved to " + aside.string()), std::string::npos) << err;
  store->set("s_coin", std::int32_t{41});
  EXPECT_NO_THROW(store->flush());
  store.reset();
  EXPECT_EQ(SqliteStore(db_).get("s_coin"), StoreValue{std::int32_t{41}});
}

// A flush the disk refuses (here past a file size limit) is told once, and
// the store says so until a flush goes through and writes what it held.
TEST_F(SqliteStoreTest, AFailingFlushIsToldOnceAndClearedByOneThatGoesThrough) {
  std::optional<SqliteStore> store(std::in_place, db_);
  store->set("s_coin", std::int32_t{40});
  store->flush();
  EXPECT_FALSE(store->failing());

  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the store can report.
  auto* const before = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit goes down. The hard limit stays as it was, so the old value can be set
  // again without special rights.
  const rlimit tight{4096, limit.rlim_max};
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  // 4000 ints of four bytes make 16000 bytes, well past the limit of 4096.
  store->set("s_big", std::vector<std::int32_t>(4000, 7));
  EXPECT_THROW(store->flush(), StoreError);
  // The second flush has to throw too, although nothing was set in between: the refused values are
  // still waiting. The count below checks that the message came just once for both.
  EXPECT_THROW(store->flush(), StoreError);
  // Limit and signal handler hold for the whole process, so they are put back before the ASSERT
  // below, which could leave the test early and pass them on to later tests.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, before);
  std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(store->failing());
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // with the phrase.
  EXPECT_EQ(store->failing()->rfind("the save file could not be written", 0), 0u) << *store->failing();
  std::size_t told = 0;
  for (std::size_t at = err.find("could not be written"); at != std::string::npos; at = err.find("could not be written", at + 1)) ++told;
  EXPECT_EQ(told, 1u) << err;

  ::testing::internal::CaptureStderr();
  // Nothing is set again before this flush; the list it writes is the one the two failed flushes
  // held back.
  EXPECT_NO_THROW(store->flush());
  err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(store->failing());
  EXPECT_NE(err.find("written again"), std::string::npos) << err;
  store.reset();
  EXPECT_EQ(SqliteStore(db_).get("s_big"), StoreValue{std::vector<std::int32_t>(4000, 7)});
}

// Another database in write-ahead mode, left with its log and index beside it.
struct ForeignLog {
  std::string wal, shm;
};
ForeignLog foreignLog(const std::filesystem::path& p) {
  sqlite3* db = nullptr;
  sqlite3_open(p.c_str(), &db);
  // In this mode new rows go to the -wal file first, with -shm as its index.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE notes(id INTEGER, body TEXT);", nullptr, nullptr, nullptr);
  for (int i = 0; i < 20; ++i) {
    sqlite3_exec(db, "INSERT INTO notes VALUES(1, hex(randomblob(500)));", nullptr, nullptr, nullptr);
  }
  auto wal = p, shm = p;
  wal += "-wal";
  shm += "-shm";
  // Both files are read while the connection is open: closing the last connection folds the log in
  // and deletes them.
  ForeignLog out{readFile(wal), readFile(shm)};
  sqlite3_close(db);
  return out;
}

// A log is read with its file: whatever the pair turns out to be, what is set
// aside is the pair as it was found, and nothing was folded into the file.
TEST_F(SqliteStoreTest, AForeignLogBesideAGoodStoreIsSetAsideWithItUntouched) {
  const std::string good = validStoreBytes(db_);
  const ForeignLog foreign = foreignLog(dir_ / "other.db");
  ASSERT_FALSE(foreign.wal.empty());
  auto side = [&](const std::filesystem::path& p, const char* s) {
    auto q = p;
    q += s;
    return q;
  };
  // The foreign pair takes the names SQLite looks for beside db_, so an ordinary opening would
  // treat it as this store's own log.
  writeFile(side(db_, "-wal"), foreign.wal);
  writeFile(side(db_, "-shm"), foreign.shm);

  ::testing::internal::CaptureStderr();
  std::optional<SqliteStore> store(std::in_place, db_);
  ::testing::internal::GetCapturedStderr();
  const auto aside = side(db_, ".corrupt-1");
  ASSERT_EQ(store->movedAside(), aside);
  // Equality with `good` shows that no page of the foreign log was written into the store before
  // it was moved.
  EXPECT_TRUE(readFile(aside) == good) << "the store is set aside as it was found";
  EXPECT_TRUE(readFile(side(aside, "-wal")) == foreign.wal);
  EXPECT_TRUE(readFile(side(aside, "-shm")) == foreign.shm);
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->keys().empty());
  store.reset();

  // The pair set aside still reads as it did: the store with the foreign log.
  auto copy = dir_ / "copy.db";
  writeFile(copy, good);
  SqliteStore alone(copy);
  EXPECT_FALSE(alone.movedAside()) << "without the foreign log the store set aside is whole";
  // 67 keys come from gameLikeSave and 40 are the s_big lists from validStoreBytes, 107 in all.
  EXPECT_EQ(alone.keys().size(), 67u + 40u);
}

TEST_F(SqliteStoreTest, EachDamagedFileKeepsItsOwnCopy) {
  // Each round writes over db_ after the store of the round before has closed. In the second,
  // .corrupt-1 is taken, so the copy goes to .corrupt-2 and the first must not be overwritten.
  for (int n = 1; n <= 2; ++n) {
    writeFile(db_, "not a store " + std::to_string(n));
    ::testing::internal::CaptureStderr();
    SqliteStore store(db_);
    ::testing::internal::GetCapturedStderr();
    auto aside = db_;
    aside += ".corrupt-" + std::to_string(n);
    EXPECT_EQ(store.movedAside(), aside);
    EXPECT_EQ(readFile(aside), "not a store " + std::to_string(n));
  }
}

TEST_F(SqliteStoreTest, AnEmptyFileIsAFreshStore) {
  // SQLite takes a file of no bytes for a new, empty database, and there is nothing in it to keep,
  // so no copy is set aside.
  writeFile(db_, "");
  SqliteStore store(db_);
  EXPECT_TRUE(store.persistent());
  EXPECT_FALSE(store.movedAside());
}

TEST_F(SqliteStoreTest, AValueOfTheWrongTypeLoadsAsMissingAndTheRestLoads) {
  {
    SqliteStore store(db_);
    store.set("s_coin", std::int32_t{40});
    store.set("s_jem", std::int32_t{3});
    store.set("s_mapLv", std::vector<std::int32_t>{1, 1, 0});
    store.flush();
  }
  // A raw connection can change the rows because the store above has closed. The file stays a
  // sound database with the right layout; just two values are wrong.
  sqlite3* raw = nullptr;
  sqlite3_open(db_.c_str(), &raw);
  // s_coin gets text in place of a number, and s_mapLv gets three bytes, which cannot make up
  // whole 32-bit ints.
  ASSERT_EQ(sqlite3_exec(raw,
                         "UPDATE store SET value = 'lots' WHERE key = 's_coin';"
                         "UPDATE store SET value = x'010203' WHERE key = 's_mapLv';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  {
    ::testing::internal::CaptureStderr();
    SqliteStore store(db_);
    std::string err = ::testing::internal::GetCapturedStderr();
    // One bad value costs its own key and not the file: s_jem still loads, and the message names
    // the key that was dropped.
    EXPECT_FALSE(store.movedAside());
    EXPECT_FALSE(store.get("s_coin"));
    EXPECT_FALSE(store.get("s_mapLv"));
    EXPECT_EQ(store.get("s_jem"), StoreValue{std::int32_t{3}});
    EXPECT_NE(err.find("\"s_coin\""), std::string::npos) << err;

    // The default the game then writes replaces the bad value.
    store.set("s_coin", std::int32_t{2});
    store.flush();
  }
  ::testing::internal::CaptureStderr();
  SqliteStore reopened(db_);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(reopened.get("s_coin"), StoreValue{std::int32_t{2}});
}

TEST_F(SqliteStoreTest, AStoreInUseByAnotherGameIsLeftAlone) {
  SqliteStore first(db_);
  first.set("s_coin", std::int32_t{9});
  first.flush();
  ::testing::internal::CaptureStderr();
  // `first` is still open here. The second store must tell a file in use from a damaged one:
  // moving it aside would take the save away from the running game.
  SqliteStore second(db_);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(second.persistent());
  EXPECT_FALSE(second.movedAside());
  EXPECT_NE(err.find("cannot be used"), std::string::npos) << err;
  // A change made after the second opening must still reach the file, which shows that `second`
  // left no lock in the way.
  first.set("s_coin", std::int32_t{10});
  EXPECT_NO_THROW(first.flush()) << "the first keeps its store";
}

TEST_F(SqliteStoreTest, AFileThatCannotBeReachedIsLeftAloneAndFlushesFail) {
  std::filesystem::create_directories(db_);  // a folder where the file should be
  ::testing::internal::CaptureStderr();
  SqliteStore store(db_);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(store.persistent());
  EXPECT_FALSE(store.movedAside());
  EXPECT_TRUE(std::filesystem::is_directory(db_));
  EXPECT_NE(err.find("cannot be used"), std::string::npos) << err;
  // set() works without a file, and get() below finds the value even though the flush between them
  // throws.
  store.set("s_coin", std::int32_t{1});
  EXPECT_THROW(store.flush(), StoreError);
  EXPECT_EQ(store.get("s_coin"), StoreValue{std::int32_t{1}}) << "the run goes on from memory";
}

// Runs `check` as a player would: root writes whatever the permissions say,
// so under root it runs in a child process as nobody. Returns its report.
std::string asPlayer(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  // Empties the stdio buffers first; otherwise the child would inherit pending output and could
  // print it a second time.
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // The group has to change first: once the user id is dropped, the process no longer has the
    // right to change its group.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(5);
    std::string out = check();
    if (::write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(4);
    // _exit leaves without running the test program's exit handlers or flushing its copied
    // buffers, so the child does not go on as a second test run.
    _exit(0);
  }
  ::close(fds[1]);
  std::string out;
  char buf[4096];
  // read returns 0 once no write end is open, which is why the parent closes its own above.
  // Reading comes before waitpid, because a report larger than the pipe's buffer would block the
  // child while the parent waited for it.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The number is the raw wait status, not the exit code: on Linux, _exit(5) shows as 1280 and an
  // end by signal 9 as 9.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += " [the player's run stopped with " + std::to_string(status) + "]";
  return out;
}

// What a player's run finds in the store at `db`: one line per fact.
std::string playerReport(const std::filesystem::path& db) {
  ::testing::internal::CaptureStderr();
  // May run in a child process, where a failed EXPECT would not reach the parent's results, so the
  // findings go back as text for the caller to check.
  SqliteStore store(db);
  std::string err = ::testing::internal::GetCapturedStderr();
  std::string out = "coin " + (store.get("s_coin") ? storeValueText(*store.get("s_coin")) : "missing") + "\n";
  out += "keys " + std::to_string(store.keys().size()) + "\n";
  out += std::string("moved aside ") + (store.movedAside() ? "yes" : "no") + "\n";
  // Set after the coin and the keys are reported, so 99 cannot colour those lines. If the flush
  // did write it, the caller's comparison of the files would show it.
  store.set("s_coin", std::int32_t{99});
  try {
    store.flush();
    out += "flush kept\n";
  } catch (const StoreError& e) {
    out += std::string("flush failed: ") + e.what() + "\n";
  }
  out += "not saved: " + store.notSaved().value_or("-") + "\n";
  return out + "stderr: " + err;
}

// A run left its last saves in the log: killed before it could fold them in.
void saveAndDie(const std::filesystem::path& db, std::int32_t coin) {
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    SqliteStore store(db);
    store.set("s_coin", coin);
    store.flush();
    // Skips the store's destructor, so the database is not closed and the -wal file stays. The
    // flush has returned, so the coin is already in that log.
    _exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

// The player's progress is shown and played; the run says it keeps nothing,
// and the files stay exactly as they were.
TEST_F(SqliteStoreTest, AStoreThatCannotBeWrittenIsReadAndLeftAsItIs) {
  namespace fs = std::filesystem;
  using P = fs::perms;
  struct Case {
    const char* name;
    P file, folder;
    bool logLeft;
    const char* coin;
    const char* why;
  };
  // Where the log is left the coin must be 8: the file itself holds 7 and the 8 exists only in the
  // log, so a reader that passed over the log would report 7.
  const Case cases[] = {
      {"a read-only file", P::owner_read | P::group_read | P::others_read, P::all, false, "7",
       "the save file is read-only"},
      {"a read-only folder", P::all, P::owner_read | P::owner_exec | P::group_read | P::group_exec |
                                          P::others_read | P::others_exec,
       false, "7", "the save folder is read-only"},
      {"a read-only file with its log", P::owner_read | P::group_read | P::others_read, P::all, true, "8",
       "the save file is read-only"},
      {"a read-only folder with its log", P::all, P::owner_read | P::owner_exec | P::group_read | P::group_exec |
                                                      P::others_read | P::others_exec,
       true, "8", "the save folder is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / "saves";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path db = folder / "my_data.db";
    {
      SqliteStore store(db);
      for (auto& [k, v] : testing::gameLikeSave(3)) store.set(k, v);
      store.set("s_coin", std::int32_t{7});
      store.flush();
    }
    if (c.logLeft) saveAndDie(db, 8);
    std::map<fs::path, std::string> before;
    for (const auto& e : fs::directory_iterator(folder)) before[e.path()] = readFile(e.path());
    // Makes sure the case is what its name says: a store closed normally leaves no -wal, and one
    // that died leaves it.
    ASSERT_EQ(before.count(db.string() + "-wal"), c.logLeft ? 1u : 0u);
    fs::permissions(db, c.file);
    fs::permissions(folder, c.folder);

    const std::string report = asPlayer([&] { return playerReport(db); });

    // Rights are given back before the checks and the next round: without write permission on the
    // folder, remove_all could not delete what is in it.
    fs::permissions(folder, P::all);
    fs::permissions(db, P::owner_read | P::owner_write);
    EXPECT_NE(report.find(std::string("coin ") + c.coin + "\n"), std::string::npos) << report;
    // The 67 keys of gameLikeSave and s_coin, which is not one of them.
    EXPECT_NE(report.find("keys 68\n"), std::string::npos) << report;
    EXPECT_NE(report.find("moved aside no\n"), std::string::npos) << report;
    EXPECT_NE(report.find("flush failed"), std::string::npos) << report;
    EXPECT_NE(report.find(std::string("not saved: ") + c.why), std::string::npos) << report;
    EXPECT_NE(report.find("nothing of this run will be saved"), std::string::npos) << report;
    std::map<fs::path, std::string> after;
    for (const auto& e : fs::directory_iterator(folder)) after[e.path()] = readFile(e.path());
    // The maps hold names as well as bytes, so a side file added or removed by the read-only run
    // fails here just like a changed save.
    EXPECT_TRUE(after == before) << "the files are left exactly as they were";
  }
}

TEST(SqliteStorePath, FollowsTheUsersDataFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* path;
  };
  // The first folder counts only when it is an absolute path. Null, empty and relative values all
  // fall back to .local/share under the home folder, as the XDG base directory rules have it.
  const Case cases[] = {
      {"/data", "/home/p", "/data/zuvo/my_data.db"},
      {nullptr, "/home/p", "/home/p/.local/share/zuvo/my_data.db"},
      {"", "/home/p", "/home/p/.local/share/zuvo/my_data.db"},
      {"relative/dir", "/home/p", "/home/p/.local/share/zuvo/my_data.db"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SqliteStore::defaultPath(c.xdg, c.home), std::filesystem::path(c.path));
  }
}

}  // namespace
}  // namespace zuvo::platform
