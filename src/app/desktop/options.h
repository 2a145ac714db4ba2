// The desktop program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zuvo::desktop {

struct Options {
  std::string store;  // empty: the user's data directory
  std::string language;  // empty: the system's
  std::optional<int> fps;
  std::string screenshot;
  int frames = 0;
  std::string script;  // a driver script run before the player takes over
  bool network = true;  // what the reachability query answers
  bool help = false;
};

struct Parsed {
  std::optional<Options> options;
  std::string error;  // why not, for the user
};

Parsed parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace zuvo::desktop
