// The headless driver: the root on the stand-ins and the runtime stage, run
// one script command at a time.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/sim/sim_root.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/stage.h"
#include "platform/stand_ins.h"

namespace zuvo::sim {

struct Options {
  std::optional<std::string> storePath;  // the SQLite store there, else one in memory
  std::string os = "Android";
  std::string language = "en";
  bool network = true;
  std::uint64_t seed = 1;
  std::optional<std::string> script;  // else standard input
};

// Parses the command line; throws UsageError.
Options parseOptions(int argc, char** argv);
extern const char* const kUsage;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A command that cannot be carried out, or an expectation that failed.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  // The wall clock starts at a fixed moment, so every run reads the same times.
  static constexpr double kStartMs = 1'700'000'000'000;

  Driver(const Options& opt, std::ostream& out);
  ~Driver();

  // Runs one line of a script (comments and blank lines do nothing).
  void run(std::string_view line);
  // Runs every line; the first error is reported on `err` with its line
  // number, and the result is the exit status.
  int runScript(std::istream& in, std::string_view scriptName, std::ostream& err);

 private:
  platform::ClipRef findClip(std::string_view path) const;
  platform::Clip& needClip(std::string_view path) const;
  // The printed value of a root field or of a driver name ("store:KEY", ...).
  std::optional<std::string> valueOf(std::string_view name);
  std::optional<std::string> storeText(const std::string& key);
  void printTree(const platform::Clip& c, int depth) const;
  std::string clipLine(const platform::Clip& c) const;
  void input(std::string_view cmd, std::string_view path);
  void until(std::string_view args);

  std::ostream& out_;
  platform::StandIns standIns_;
  std::unique_ptr<platform::SqliteStore> sqlite_;
  platform::Services services_;
  platform::Library library_;
  platform::Stage stage_;
  SimRoot root_;
  std::optional<platform::KeyEvent> lastKey_;
};

}  // namespace zuvo::sim
