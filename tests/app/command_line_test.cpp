// zuvo-sim's command line, and the test store's records a run keeps beside
// its save file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/command_line.h"
#include "app/sim/driver.h"

namespace zuvo::sim {
namespace {

namespace fs = std::filesystem;

// A scratch directory that lives as long as the object. Its name comes from the process id alone,
// so test processes running side by side keep apart, but a second Folder in the same process would
// wipe the first one's files.
struct Folder {
  fs::path dir = fs::temp_directory_path() / ("zuvo-sim-cli-" + std::to_string(::getpid()));
  Folder() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
  // The stream is a temporary, so it is flushed and closed before the path is returned. Binary
  // mode and the string's own length keep zero bytes and line ends as given.
  std::string file(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
};

// A file that cannot be opened reads as "", the same as an empty one.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The error of a command line, or "" when it is taken.
std::string refusal(std::vector<std::string> args) {
  args.insert(args.begin(), "zuvo-sim");
  // The pointers lead into the strings of args, so args must not grow or change once this list is
  // being filled.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  try {
    parseOptions(static_cast<int>(argv.size()), argv.data());
  } catch (const UsageError& e) {
    // Only a UsageError counts as a refusal; any other exception leaves this function and fails
    // the test.
    return e.what();
  }
  return "";
}

TEST(SimCommandLine, AValueForgottenOrGivenTwiceIsRefused) {
  Folder f;
  const std::string script = f.file("town.sim", "tick\n");
  const std::string text = f.file("notes.txt", "some notes\n");
  const std::string empty = f.file("empty.db", "");
  // The length is passed because the literal holds a zero byte, where a plain C string would end:
  // 15 characters, the zero and 14 more make 30.
  const std::string sqlite = f.file("save.db", std::string("SQLite format 3\0rest of a page", 30));
  // The 16 bytes that open an SQLite file, with nothing after them.
  const std::string damagedSqlite = f.file("damaged.db", std::string("SQLite format 3\0", 16));
  const struct {
    std::vector<std::string> args;
    // A fragment to be found in the error, not the whole message.
    const char* says;  // "" for a line that is taken
  } rows[] = {
      {{"--os"}, "--os needs a value"},
      {{"--os", ""}, "--os needs a value"},
      {{"--os", "--lang", "en"}, "--os needs a value, not the option --lang"},
      {{"--os", script}, "--os needs an operating-system name, not the file"},
      {{"--lang", ""}, "--lang needs a value"},
      {{"--lang", script}, "--lang needs a language code"},
      {{"--lang", "--store", "x.db"}, "--lang needs a value, not the option --store"},
      {{"--store", "--store", "x.db"}, "--store needs a value, not the option --store"},
      {{"--store", "a.db", "--store", "b.db"}, "--store given twice"},
      {{"--seed", "1", "--seed", "2"}, "--seed given twice"},
      {{"--store", script}, "is not a save file"},
      {{"--store", text}, "is not a save file"},
      {{"--store", f.dir.string()}, "is a directory"},
      {{f.dir.string()}, "is a directory, not a script"},
      {{"--store", empty, "--os", "iPhone OS", "--lang", "xx", script}, ""},
      {{"--store", sqlite}, ""},
      {{"--store", damagedSqlite}, ""},  // the save store's to set aside
      {{"--store", (f.dir / "new.db").string(), "-"}, ""},
  };
  for (const auto& row : rows) {
    std::string line;
    for (const auto& a : row.args) line += a + " ";
    SCOPED_TRACE(line);
    const std::string why = refusal(row.args);
    // A taken line needs its own check: find("") matches at position 0 of any text, so a refusal
    // would pass the search below.
    if (*row.says == '\0') {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(row.says), std::string::npos) << why;
    }
  }
  EXPECT_EQ(read(script), "tick\n") << "a refused save is left as it is";
}

TEST(SimCommandLine, ALanguageTheGameDoesNotKnowIsSaid) {
  for (const char* known : {"en", "ja", "zh-TW", "nb"}) EXPECT_EQ(languageNote(known), "") << known;
  for (const char* unknown : {"xx", "en-US", "hi"}) {
    EXPECT_NE(languageNote(unknown).find("English"), std::string::npos) << unknown;
  }
}

// A run killed at any moment after a sale leaves the sale in the file beside
// its save: the next launch finds it pending and makes no token twice.
TEST(SimStoreFile, ASaleIsKeptBeforeTheRunEnds) {
  // Declared before the driver, so the directory is removed only after the driver has closed its
  // files.
  Folder f;
  Options opt;
  opt.storePath = (f.dir / "save.db").string();
  std::ostringstream out;
  Driver driver(opt, out);
  driver.run("store-service on");
  driver.run("store-service unsolicited 2");
  // Read while the driver is still alive, so what is found here cannot have been written by its
  // destructor.
  const std::string kept = read(f.dir / "save.db.store-service");
  EXPECT_NE(kept.find(" com.brelvik.zuvo_2 0 0\n"), std::string::npos) << kept;
}

}  // namespace
}  // namespace zuvo::sim
