/*
 * Turns the desktop program's arguments into an Options, or into a sentence for the user saying
 * why not. parseOptions() walks the words once and stops at the first refusal, so a Parsed carries
 * either options with an empty error or an error without options. Values are checked here or by
 * the sim command-line helpers, which look at the file system for --store and --script.
 */
#include "app/desktop/options.h"

#include <charconv>
#include <set>

#include "app/sim/command_line.h"

namespace zuvo::desktop {

namespace {

// The whole text has to be the number: from_chars stops at the first character it can't use, so
// "60fps" leaves end short of the text and gives nothing. So do an empty text, a leading space or
// plus sign, and a number too large for int, which sets ec.
std::optional<int> wholeNumber(const std::string& s, int lo, int hi) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace

// The ranges of --fps and --frames are written out here, in the checks and in the error messages,
// so a new limit has to go into each.
std::string usage() {
  return "usage: zuvo [--store PATH] [--lang CODE] [--fps N] [--net on|off] [--script FILE]\n"
         "            [--screenshot FILE --frames N] [--help]\n"
         "  --store PATH       the save file (default: the user's data directory); the test\n"
         "                     store keeps what it sold in PATH.store-service beside it\n"
         "  --lang CODE        the device language the game sees, as \"en\" or \"zh-TW\"\n"
         "  --fps N            the frame rate at start, 1 to 240 (the game may change it)\n"
         "  --net on|off       whether the game finds the network reachable (default on);\n"
         "                     nothing goes over it: gem packs come from a test store\n"
         "  --script FILE      run a zuvo-sim script first (see zuvo-sim --help), then play on;\n"
         "                     the window has no clock, random, links or sounds commands\n"
         "  --screenshot FILE  run --frames N frames (after the script) without showing a window,\n"
         "                     save a PNG, exit\n"
         "  --frames N         1 to 100000\n"
         "  --help             this text\n";
}

Parsed parseOptions(const std::vector<std::string>& args) {
  Options o;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a != "--store" && a != "--lang" && a != "--fps" && a != "--screenshot" && a != "--frames" && a != "--script" &&
        a != "--net") {
      return {std::nullopt, "unknown option: " + a};
    }
    if (!seen.insert(a).second) return {std::nullopt, a + " given twice"};
    if (i + 1 >= args.size()) return {std::nullopt, a + " needs a value"};
    // "--store --lang en": a value forgotten, never a file named "--lang".
    if (sim::isOption(args[i + 1])) return {std::nullopt, a + " needs a value, not the option " + args[i + 1]};
    // a still names the option after i has moved on to its value; the loop's own step then passes
    // the value by.
    const std::string& v = args[++i];
    if (a == "--store") {
      if (v.empty()) return {std::nullopt, "--store needs a path"};
      if (auto why = sim::notASave(v); !why.empty()) return {std::nullopt, "--store " + why};
      o.store = v;
    } else if (a == "--lang") {
      if (!sim::isLanguageCode(v)) {
        return {std::nullopt, "--lang needs a language code such as en or zh-TW, not \"" + v + "\""};
      }
      o.language = v;
    } else if (a == "--fps") {
      o.fps = wholeNumber(v, 1, 240);
      if (!o.fps) return {std::nullopt, "--fps needs a whole number from 1 to 240, not \"" + v + "\""};
    } else if (a == "--script") {
      if (v.empty()) return {std::nullopt, "--script needs a file name"};
      if (auto why = sim::notAScript(v); !why.empty()) return {std::nullopt, "--script " + why};
      o.script = v;
    } else if (a == "--net") {
      if (v != "on" && v != "off") return {std::nullopt, "--net needs on or off, not \"" + v + "\""};
      o.network = v == "on";
    } else if (a == "--screenshot") {
      if (v.empty()) return {std::nullopt, "--screenshot needs a file name"};
      o.screenshot = v;
    } else {
      auto n = wholeNumber(v, 1, 100000);
      if (!n) return {std::nullopt, "--frames needs a whole number from 1 to 100000, not \"" + v + "\""};
      o.frames = *n;
    }
  }
  // frames stays 0 unless --frames was given, since its range starts at 1. With --frames 5 alone
  // the name is empty (true) but frames == 0 is false, and the mismatch is refused.
  if (!o.help && o.screenshot.empty() != (o.frames == 0)) {
    return {std::nullopt, "--screenshot and --frames go together"};
  }
  return {o, ""};
}

}  // namespace zuvo::desktop
