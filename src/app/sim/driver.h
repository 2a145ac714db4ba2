// The script driver: the root on the stand-ins and the runtime stage, or on
// the desktop window's world, run one script command at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/sim/sim_root.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/stage.h"
#include "platform/stand_ins.h"
#include "platform/store_records_file.h"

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

// A command that cannot be carried out, or an expectation that failed. The
// message is kept printable: what a script line holds is shown escaped.
struct ScriptError : std::runtime_error {
  explicit ScriptError(std::string_view what);
};

// The most ticks one `tick` or `until` may run: about ten and a half hours
// of play at 26 frames a second, and a slip of a digit still ends.
inline constexpr std::uint64_t kMaxTicks = 1'000'000;

// The text with every byte that is not printable shown as \xNN: control
// bytes (other than a tab or a line break) and bytes that are no UTF-8.
std::string printable(std::string_view text);

// What a script drives: a front end's stage, services and root, and the
// controls of the device it has. The headless world has all of them; the
// desktop window runs on the real clock, random source, links and mixer, so
// there those are missing and the commands that need them say so.
using Camera = std::function<std::string(const platform::Stage& stage, const std::string& path)>;

struct Rig {
  platform::Stage* stage = nullptr;
  platform::Services* services = nullptr;
  SimRoot* root = nullptr;  // made, and put on the stage by the driver if it is not yet
  platform::StandInSystem* system = nullptr;
  platform::RecordingLifecycle* lifecycle = nullptr;
  platform::ScriptedNetwork* network = nullptr;
  platform::ManualClock* clock = nullptr;
  platform::QueuedRandom* random = nullptr;
  platform::RecordingLinks* links = nullptr;
  platform::RecordingSound* sound = nullptr;
  platform::SimulatedPurchases* purchases = nullptr;
  // One frame as the front end runs one; a plain stage tick when empty.
  std::function<void()> frame;
  // Draws the display tree as the desktop window does and saves it as a PNG;
  // the reason it could not, or empty. Missing without the desktop front end.
  Camera shoot;
};

// A rig with every control of the stand-ins.
Rig standInRig(platform::Stage& stage, platform::Services& services, SimRoot& root, platform::StandIns& si);

// The game on the deterministic stand-ins, as zuvo-sim runs it.
class Headless {
 public:
  // The wall clock starts at a fixed moment, so every run reads the same times.
  static constexpr double kStartMs = 1'700'000'000'000;

  explicit Headless(const Options& opt);
  ~Headless();
  Rig rig();

 private:
  platform::StandIns standIns_;
  std::unique_ptr<platform::SqliteStore> sqlite_;
  // With a save file, the test store's records in a file beside it, for the next run.
  std::optional<platform::StoreRecordsFile> records_;
  platform::Services services_;
  platform::Library library_;
  platform::Stage stage_;
  SimRoot root_;
};

// A trace that no `expect traces` claimed, made by the command of `line`.
struct UnclaimedTrace : ScriptError {
  UnclaimedTrace(int at, std::string text, const std::string& what)
      : ScriptError(what), line(at), command(std::move(text)) {}
  int line;
  std::string command;
};

class Driver {
 public:
  // On a headless world of its own.
  Driver(const Options& opt, std::ostream& out);
  // On a front end's world; it must outlive the driver.
  Driver(Rig rig, std::ostream& out);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // How a saved picture is made (see Rig::shoot); the headless world has none
  // of its own.
  void setCamera(Camera shoot) { rig_.shoot = std::move(shoot); }

  // Runs one line of a script (comments and blank lines do nothing).
  void run(std::string_view line);
  // Runs every line; the first error is reported on `err` with its line
  // number, and the result is the exit status. A trace must be claimed by an
  // `expect traces` before the next command that is not an `expect`, or
  // before the end: one that is not fails the script at the line that made it.
  int runScript(std::istream& in, std::string_view scriptName, std::ostream& err);

 private:
  // A trace of the runtime, and the script line whose command made it.
  struct Trace {
    std::string text;
    int line = 0;
    std::string command;
  };

  platform::ClipRef findClip(std::string_view path) const;
  platform::Clip& needClip(std::string_view path) const;
  // The printed value of a root field or of a driver name ("store:KEY", ...).
  std::optional<std::string> valueOf(std::string_view name);
  std::optional<std::string> storeText(const std::string& key);
  void printTree(const platform::Clip& c, int depth) const;
  std::string clipLine(const platform::Clip& c) const;
  void input(std::string_view cmd, std::string_view path);
  void until(std::string_view args);
  void storeService(std::string_view args);
  void tick();
  void expectTraces(std::string_view expected);
  // Throws when a trace is still unclaimed.
  void checkClaimed() const;
  Driver(std::unique_ptr<Headless> own, std::ostream& out);
  template <class T>
  T& need(T* control, std::string_view command) const;

  std::unique_ptr<Headless> own_;
  Rig rig_;
  std::ostream& out_;
  std::optional<platform::KeyEvent> lastKey_;
  std::vector<Trace> traces_;  // not yet claimed
  int line_ = 0;
  std::string command_;
  // The driver's own look-ups (a path polled by `until`, say) are not the game's.
  mutable bool lookingUp_ = false;
};

}  // namespace zuvo::sim
