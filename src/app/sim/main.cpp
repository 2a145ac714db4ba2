// zuvo-sim: runs the game headless from a script; see kUsage.
#include <fstream>
#include <iostream>

#include "app/sim/command_line.h"
#include "app/sim/driver.h"

#if ZUVO_SHOTS
#include <optional>

#include "look/painters.h"
#include "platform/sdl/window.h"
#endif

// Turns one script run into an exit status: 2 for bad usage or an unreadable script, 1 for an
// exception while building or running the game, otherwise what runScript returns.
int main(int argc, char** argv) {
  using namespace zuvo::sim;
  Options opt;
  try {
    opt = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    if (*e.what()) std::cerr << "zuvo-sim: " << e.what() << '\n';
    std::cerr << kUsage;
    // An empty message prints the usage alone and exits with 0.
    return *e.what() ? 2 : 0;
  }

  if (auto note = languageNote(opt.language); !note.empty()) std::cerr << "zuvo-sim: " << note << '\n';

  std::ifstream file;
  std::istream* in = &std::cin;
  std::string name = "stdin";
  // A script named "-" reads standard input, as does giving none.
  if (opt.script && *opt.script != "-") {
    file.open(*opt.script);
    if (!file) {
      std::cerr << "zuvo-sim: cannot read " << *opt.script << '\n';
      return 2;
    }
    in = &file;
    name = *opt.script;
  }

  try {
#if ZUVO_SHOTS
    // The window opens hidden at the first picture; a script without one
    // never touches SDL.
    std::optional<zuvo::platform::sdl::Window> window;
#endif
    // Declared after the window, so it is destroyed first and its camera's reference stays valid.
    Driver driver(opt, std::cout);
#if ZUVO_SHOTS
    driver.setCamera([&window](const zuvo::platform::Stage& stage, const std::string& path) {
      try {
        // Later pictures reuse the window; if opening throws, the optional stays empty and the
        // next picture tries again.
        if (!window) window.emplace(true, zuvo::look::painterFor);
      } catch (const zuvo::platform::sdl::WindowError& e) {
        return std::string(e.what());
      }
      return window->shoot(stage, path);
    });
#endif
    return driver.runScript(*in, name, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "zuvo-sim: the game could not start: " << e.what() << '\n';
    return 1;
  }
}
