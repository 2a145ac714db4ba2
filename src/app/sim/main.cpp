// zuvo-sim: runs the game headless from a script; see kUsage.
#include <fstream>
#include <iostream>

#include "app/sim/driver.h"

int main(int argc, char** argv) {
  using namespace zuvo::sim;
  Options opt;
  try {
    opt = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    if (*e.what()) std::cerr << "zuvo-sim: " << e.what() << '\n';
    std::cerr << kUsage;
    return *e.what() ? 2 : 0;
  }

  std::ifstream file;
  std::istream* in = &std::cin;
  std::string name = "stdin";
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
    Driver driver(opt, std::cout);
    return driver.runScript(*in, name, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "zuvo-sim: the game could not start: " << e.what() << '\n';
    return 1;
  }
}
