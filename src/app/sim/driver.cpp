#include "app/sim/driver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "app/sim/command_line.h"
#include "core/save_keys.h"
#include "platform/registry.h"
#include "platform/store_value.h"

namespace zuvo::sim {

using platform::Clip;
using platform::ClipRef;
namespace valuetext = platform::valuetext;

// The limits in this text are written by hand: the default of 10000 for until is a literal in
// until(), and the two have to be changed together.
const char* const kUsage =
    "usage: zuvo-sim [--store PATH] [--os NAME] [--lang CODE] [--net on|off] [--seed N] [SCRIPT]\n"
    "Runs the game headless on deterministic services, one command a line (from SCRIPT or stdin):\n"
    "  tick [N] | until PATH LABEL-or-FRAME [max N]   (N at most 1000000; until's max is 10000 unless given)\n"
    "  tap|press|release|slide|touch PATH | key [CODE]\n"
    "  clock +MS | clock MS | event deactivate|activate|invoke | random V...\n"
    "  net on|off|unsupported | links [fail|ok]\n"
    "  get NAME | set NAME VALUE | set NAME[I] VALUE | call NAME\n"
    "  store KEY | store KEY TYPE VALUE (TYPE: null flag int uint double list)\n"
    "  store-service on|off | name NAME | setup|finish|consume ok|fail|late | products all|some|none|fail\n"
    "    | next STATE [RECORDS] | next failed CODE | unsolicited PRODUCT [STATE] | again | deliver [N]\n"
    "    | late | waiting | log | records   (the test store's switches, answers and events)\n"
    "  clip PATH | tree [PATH] | sounds | expect NAME VALUE | expect traces none|N | shot FILE.png\n"
    "NAME is a root field, or store:KEY, frame:PATH, label:PATH, playing:PATH, text:PATH:FIELD,\n"
    "key:prevented, key:stopped, app:exits, app:awake, app:gc, app:fps, app:ticks, app:now,\n"
    "app:multitouch, app:systemKeys, net:queries, links:opened (since the last \"links\"), links:last.\n"
    "Every trace of the runtime (a missing label, frame, child or path, the go-to depth guard, a\n"
    "routine not built yet) prints as \"trace: TEXT\"; a stand-in's ends in \"(a stand-in)\". Each\n"
    "must be claimed by an \"expect traces N\" (the count since the last check; none is 0) before\n"
    "the next command that is not an expect, or before the end: an unclaimed one fails the script\n"
    "at the line that made it.\n"
    "shot saves the display as a PNG drawn as the desktop window draws it (only in builds with the\n"
    "desktop front end).\n";

namespace {

// The length of the UTF-8 sequence of a printable character at the start of
// `s`, or 0: overlong forms, surrogates and the C1 controls count as none.
std::size_t printableSequence(std::string_view s) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  // Lead bytes 0x80 to 0xBF are continuations, and 0xC0 and 0xC1 could only begin overlong forms,
  // so they get 0. The euro sign, E2 82 AC, gets 3 and needs two more bytes of the form 10xxxxxx.
  std::size_t n = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (n == 0 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
  }
  // Some leads narrow the range of the second byte. E0 80 80 would be an overlong zero, ED A0 80 a
  // surrogate, F4 90 80 80 a value past U+10FFFF, and C2 85 the control U+0085.
  const unsigned char second = b(1);
  if (lead == 0xC2 && second < 0xA0) return 0;
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second >= 0xA0) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second >= 0x90) return 0;
  return n;
}

}  // namespace

// Copies printable characters whole and writes a byte it can't print as \x and two hex digits, so
// ESC (0x1B) comes out as \x1b and a carriage return as \x0d. A broken sequence costs one byte at
// a time, after which decoding starts afresh at the next byte. Running it on its own output
// changes nothing, so a message may pass through twice, as a ScriptError does on its way out of
// runScript().
std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    const bool plain = (c >= 0x20 && c != 0x7F) || c == '\t' || c == '\n';
    std::size_t n = c < 0x80 ? (plain ? 1 : 0) : printableSequence(text);
    if (n > 0) {
      out.append(text.substr(0, n));
    } else {
      n = 1;
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
    text.remove_prefix(n);
  }
  return out;
}

ScriptError::ScriptError(std::string_view what) : std::runtime_error(printable(what)) {}

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` keeps everything after it, spaces and all.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
  // s is a copy, so a caller may pass one view as both arguments, as the store command does. Both
  // parts come back trimmed: "title  a  b " gives "title" and "a  b".
  s = trim(s);
  auto end = s.find_first_of(" \t");
  rest = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
  return s.substr(0, end);
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::string_view rest;
  for (s = trim(s); !s.empty(); s = rest) out.push_back(firstWord(s, rest));
  return out;
}

// A '#' outside double quotes starts a comment.
std::string_view stripComment(std::string_view line) {
  // Inside quotes a backslash takes the next character with it, so an escaped quote doesn't end
  // the text. From set title "a # b" # c just the last part is cut. A quote left open keeps the
  // rest of the line.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

// The whole text has to be digits: parsing into an unsigned type refuses a minus sign, from_chars
// refuses a plus, and an empty text or a value beyond 64 bits sets ec.
std::optional<std::uint64_t> count(std::string_view s) {
  std::uint64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::uint64_t needCount(std::string_view s, std::string_view what, std::uint64_t bound) {
  auto v = count(s);
  if (!v) throw ScriptError(std::string(what) + " must be a whole number, not \"" + std::string(s) + "\"");
  if (*v > bound) {
    throw ScriptError(std::string(what) + " " + std::string(s) + " is above the bound of " + std::to_string(bound));
  }
  return *v;
}

double needNumber(std::string_view s, std::string_view what) {
  auto v = valuetext::parseNumber(s);
  if (!v || std::isnan(*v)) throw ScriptError(std::string(what) + " must be a number, not \"" + std::string(s) + "\"");
  return *v;
}

std::string yesNo(bool b) { return b ? "yes" : "no"; }

// Printed values agree when they are the same text, the same number (NaN
// included), lists that agree item by item, or a text and its quoted form.
bool sameValue(std::string_view actual, std::string_view expected) {
  // Numbers are tried before texts, so 1 and 1.0 agree; NaN needs its own test because it is not
  // equal to itself. List items go through this same function, so nested lists work too. The
  // quoted form is looked for on the actual side: a label printed as "menu" matches a plain menu
  // in the script.
  if (actual == expected) return true;
  auto a = valuetext::parseNumber(actual), e = valuetext::parseNumber(expected);
  if (a && e) return *a == *e || (std::isnan(*a) && std::isnan(*e));
  auto al = valuetext::parseList(actual), el = valuetext::parseList(expected);
  if (al && el) {
    if (al->size() != el->size()) return false;
    for (std::size_t i = 0; i < al->size(); ++i) {
      if (!sameValue((*al)[i], (*el)[i])) return false;
    }
    return true;
  }
  if (actual.size() >= 2 && actual.front() == '"' && actual.back() == '"') {
    return valuetext::parseText(actual) == valuetext::parseText(expected);
  }
  return false;
}

}  // namespace

// Words are taken in order and the first one refused throws UsageError, so a returned Options has
// passed the checks. A word that is not an option is the script, and a lone "-" counts as one too.
Options parseOptions(int argc, char** argv) {
  Options o;
  std::vector<std::string_view> seen;
  // A value is never missing, empty or another option: "--store --lang en"
  // or "--lang town.sim" is a value forgotten, not a save or a language.
  auto value = [&](int& i) -> std::string {
    // Called with i on the option: it reads the next word and leaves i on it, so the loop goes on
    // behind the value. The views in seen point into argv and stay good for the whole parse.
    const std::string_view option = argv[i];
    if (std::find(seen.begin(), seen.end(), option) != seen.end()) throw UsageError(std::string(option) + " given twice");
    seen.push_back(option);
    if (i + 1 >= argc || !*argv[i + 1]) throw UsageError(std::string(option) + " needs a value");
    if (isOption(argv[i + 1])) {
      throw UsageError(std::string(option) + " needs a value, not the option " + argv[i + 1]);
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--store") {
      o.storePath = value(i);
      if (auto why = notASave(*o.storePath); !why.empty()) throw UsageError("--store " + why);
    } else if (a == "--os") {
      o.os = value(i);
      std::error_code ec;
      // An existing file after --os means the name was forgotten and the script was taken for it,
      // as in --os town.sim.
      if (std::filesystem::is_regular_file(o.os, ec)) {
        throw UsageError("--os needs an operating-system name, not the file " + o.os);
      }
    } else if (a == "--lang") {
      o.language = value(i);
      if (!isLanguageCode(o.language)) {
        throw UsageError("--lang needs a language code such as en or zh-TW, not \"" + o.language + "\"");
      }
    } else if (a == "--net") {
      std::string v = value(i);
      if (v != "on" && v != "off") throw UsageError("--net takes on or off, not " + v);
      o.network = v == "on";
    } else if (a == "--seed") {
      std::string v = value(i);
      auto n = count(v);
      if (!n) throw UsageError("--seed takes a whole number, not " + v);
      o.seed = *n;
    } else if (a == "-h" || a == "--help") {
      // Help leaves by the same throw with an empty message, which sets it apart from the
      // refusals, since those carry text.
      throw UsageError("");
    } else if (isOption(a)) {
      throw UsageError("unknown option " + std::string(a));
    } else if (o.script) {
      throw UsageError("only one script, please");
    } else {
      o.script = std::string(a);
      if (auto why = notAScript(*o.script); !why.empty()) throw UsageError(why);
    }
  }
  return o;
}

Headless::Headless(const Options& opt)
    : sqlite_(opt.storePath ? std::make_unique<platform::SqliteStore>(*opt.storePath, isSavedKey) : nullptr),
      services_(standIns_.services(sqlite_.get())),
      stage_(library_) {
  // The clock, random seed, system settings and network are set before makeRoot(), so the root can
  // already read them while it is being built. The multi-touch hook comes before it as well, so a
  // change the root makes then reaches the stage.
  standIns_.clock.setTo(kStartMs);
  standIns_.random.seed(opt.seed);
  standIns_.system.settings().os = opt.os;
  standIns_.system.settings().language = opt.language;
  standIns_.network.setReachable(opt.network);
  standIns_.system.onMultiTouchChange([this](bool on) { stage_.setMultiTouch(on); });
  root_ = makeRoot(stage_, services_);
  if (opt.storePath) {
    records_.emplace(platform::StoreRecordsFile::besideSave(*opt.storePath), standIns_.purchases,
                     [](const std::string& text) { std::cerr << "zuvo-sim: " << text << '\n'; });
  }
}

Headless::~Headless() = default;

// The Rig borrows: the objects behind these pointers must outlive the Driver that uses it. Its
// frame and shoot functions are not set here.
Rig standInRig(platform::Stage& stage, platform::Services& services, SimRoot& root, platform::StandIns& si) {
  Rig r;
  r.stage = &stage;
  r.services = &services;
  r.root = &root;
  r.system = &si.system;
  r.lifecycle = &si.lifecycle;
  r.network = &si.network;
  r.clock = &si.clock;
  r.random = &si.random;
  r.links = &si.links;
  r.sound = &si.sound;
  r.purchases = &si.purchases;
  return r;
}

Rig Headless::rig() { return standInRig(stage_, services_, root_, standIns_); }

Driver::Driver(const Options& opt, std::ostream& out) : Driver(std::make_unique<Headless>(opt), out) {}

// own->rig() runs while own still holds the Headless, and own_ takes it over afterwards. Moving
// the unique_ptr leaves the object where it is, so the pointers in the rig stay good.
Driver::Driver(std::unique_ptr<Headless> own, std::ostream& out) : Driver(own->rig(), out) { own_ = std::move(own); }

Driver::Driver(Rig rig, std::ostream& out) : rig_(std::move(rig)), out_(out) {
  // A trace is printed at once and also kept with the line and command that were current, so a
  // later check can blame the line that made it. The sink holds this, which is why the destructor
  // takes it off a stage that may live longer than the driver.
  rig_.stage->setTraceSink([this](std::string_view text) {
    if (lookingUp_) return;
    out_ << "trace: " << text << '\n';
    traces_.push_back(Trace{std::string(text), line_, command_});
  });
  // The root enters its first frame with the sink in place, so nothing it
  // traces goes unseen.
  if (!rig_.stage->root()) rig_.stage->setRoot(rig_.root->clip);
}

Driver::~Driver() {
  if (rig_.stage) rig_.stage->setTraceSink(nullptr);
}

// A null control means the rig does not offer it, and the command fails with a message. The clock,
// random, links, sound and purchases pointers go through here; system, lifecycle, network, stage,
// services and root are used directly, so a rig has to set them.
template <class T>
T& Driver::need(T* control, std::string_view command) const {
  if (!control) throw ScriptError(std::string(command) + " is not available in the window: it runs on the device's own clock, random source, browser and sound");
  return *control;
}

// The sink drops traces while lookingUp_ is set. So until can poll for a clip that isn't there yet
// without leaving traces for the script to claim.
ClipRef Driver::findClip(std::string_view path) const {
  lookingUp_ = true;
  ClipRef c = rig_.stage->find(path);
  lookingUp_ = false;
  return c;
}

Clip& Driver::needClip(std::string_view path) const {
  if (path.empty()) throw ScriptError("a clip path is needed");
  ClipRef c = findClip(path);
  if (!c) throw ScriptError("no clip at " + std::string(path));
  return *c.get();
}

// The batch lives for one step, so tick 3 makes three batches, not one. A rig with a frame
// function is stepped through it instead of through the stage.
void Driver::tick() {
  SaveBatch batch(*rig_.root);
  if (rig_.frame) {
    rig_.frame();
  } else {
    rig_.stage->tick();
  }
}

std::string Driver::clipLine(const Clip& c) const {
  return "frame=" + std::to_string(c.currentFrame()) + " label=" + std::string(c.currentLabel()) +
         " playing=" + yesNo(c.playing());
}

// The hook runs before the read, so that what it writes is in the value returned.
std::optional<std::string> Driver::storeText(const std::string& key) {
  if (rig_.root->beforeStoreRead) rig_.root->beforeStoreRead();
  auto v = rig_.services->store.get(key);
  if (!v) return std::nullopt;
  return platform::storeValueText(*v);
}

// A name without a colon is a root field; otherwise the part before the first colon picks the
// source. An unknown name gives nullopt, which get and expect turn into an error, while an absent
// store key or text field gives the word missing, so a script can expect it.
std::optional<std::string> Driver::valueOf(std::string_view name) {
  auto colon = name.find(':');
  if (colon == std::string_view::npos) return rig_.root->fields->getField(name);
  std::string_view kind = name.substr(0, colon), arg = name.substr(colon + 1);
  // Looked up on demand, because for names such as app:fps the part after the colon is no clip
  // path.
  auto clip = [&]() -> const Clip& { return needClip(arg); };
  if (kind == "store") {
    auto v = storeText(std::string(arg));
    return v ? *v : "missing";
  }
  if (kind == "frame") return std::to_string(clip().currentFrame());
  if (kind == "label") return valuetext::quoted(std::string(clip().currentLabel()));
  if (kind == "playing") return valuetext::flag(clip().playing());
  if (kind == "text") {
    // Split at the last colon, so a path may hold colons itself: text:root:score gives the path
    // root and the field score.
    auto sep = arg.rfind(':');
    if (sep == std::string_view::npos) throw ScriptError("text: wants PATH:FIELD");
    const Clip& c = needClip(arg.substr(0, sep));
    const auto* t = c.findText(arg.substr(sep + 1));
    return t ? valuetext::quoted(t->text) : "missing";
  }
  if (name == "key:prevented" || name == "key:stopped") {
    if (!lastKey_) throw ScriptError("no key has been pressed yet");
    return valuetext::flag(name == "key:prevented" ? lastKey_->defaultPrevented : lastKey_->propagationStopped);
  }
  if (name == "app:exits") return std::to_string(rig_.lifecycle->exitRequests());
  if (name == "app:awake") return valuetext::flag(rig_.lifecycle->keepAwake());
  if (name == "app:gc") return std::to_string(rig_.lifecycle->gcRequests());
  if (name == "app:fps") return valuetext::number(rig_.stage->frameRate());
  if (name == "app:ticks") return std::to_string(rig_.stage->ticks());
  if (name == "app:now") return valuetext::number(rig_.services->clock.nowMs());
  if (name == "app:multitouch") return valuetext::flag(rig_.stage->multiTouch());
  if (name == "app:systemKeys") return std::to_string(rig_.system->defaultActions());
  if (name == "net:queries") return std::to_string(rig_.network->queries());
  if (name == "links:opened") return std::to_string(need(rig_.links, "links").opened().size());
  if (name == "links:last") {
    const auto& opened = need(rig_.links, "links").opened();
    return opened.empty() ? "none" : valuetext::quoted(opened.back().url);
  }
  return std::nullopt;
}

// Position, visibility and alpha are printed just when they differ from 0,0, visible and 1, which
// keeps the tree short. The top line carries the full path, the lines beneath it names indented by
// two spaces a level; children marked removed are left out with all below them.
void Driver::printTree(const Clip& c, int depth) const {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += (depth == 0 ? c.path() : c.name()) + " (" + c.className() + ") " + clipLine(c);
  if (c.x != 0 || c.y != 0) line += " at=" + valuetext::number(c.x) + "," + valuetext::number(c.y);
  if (!c.visible) line += " hidden";
  if (c.alpha != 1) line += " alpha=" + valuetext::number(c.alpha);
  for (const auto& [field, t] : c.texts()) line += " " + field + "=" + valuetext::quoted(t.text);
  out_ << line << '\n';
  for (const auto& child : c.children()) {
    if (!child->removed()) printTree(*child, depth + 1);
  }
}

// A missing clip fails the script, but input that nothing takes is merely printed. A cmd other
// than tap, press, release and slide goes to touch(), so the caller must have vetted the word.
void Driver::input(std::string_view cmd, std::string_view path) {
  Clip& c = needClip(path);
  bool taken = cmd == "tap"       ? rig_.stage->tap(c)
               : cmd == "press"   ? rig_.stage->press(c)
               : cmd == "release" ? rig_.stage->release(c)
               : cmd == "slide"   ? rig_.stage->slide(c)
                                  : rig_.stage->touch(c);
  if (!taken) out_ << cmd << ' ' << path << ": not taken\n";
}

void Driver::until(std::string_view args) {
  auto w = words(args);
  if (w.size() != 2 && !(w.size() == 4 && w[2] == "max")) throw ScriptError("until wants PATH LABEL-or-FRAME [max N]");
  const std::string_view path = w[0], target = w[1];
  // A target that reads as a number is a frame, so a label made of digits alone can't be waited
  // for.
  const auto frame = count(target);
  const std::uint64_t max = w.size() == 4 ? needCount(w[3], "max", kMaxTicks) : 10'000;
  // A clip that doesn't exist yet counts as not showing the target, so a script can wait for one
  // to be spawned. cmp_equal compares the two integers by value, without a sign conversion.
  auto shows = [&] {
    ClipRef c = findClip(path);
    if (!c) return false;
    return frame ? std::cmp_equal(c->currentFrame(), *frame) : c->currentLabel() == target;
  };
  // The look comes before the step: a target already showing costs no tick, and max 2 means looks
  // at i = 0, 1 and 2 with two ticks between them, then the error.
  for (std::uint64_t i = 0; !shows(); ++i) {
    if (i == max) {
      ClipRef c = findClip(path);
      throw ScriptError(std::string(path) + " did not show " + std::string(target) + " within " +
                        std::to_string(max) + " ticks (" + (c ? clipLine(*c.get()) : std::string("no such clip")) +
                        ")");
    }
    tick();
  }
}

namespace {

platform::SimulatedPurchases::Answer answerNamed(std::string_view w) {
  using A = platform::SimulatedPurchases::Answer;
  if (w == "ok") return A::Ok;
  if (w == "fail") return A::Fail;
  if (w == "late") return A::Late;
  throw ScriptError("store-service wants ok, fail or late here, not " + std::string(w));
}

// A pack by its number, or any product id as it stands.
std::string productNamed(std::string_view w) {
  // A one-character word is tried as a pack number, so "2" asks for packProductId(2); if that
  // gives an empty id, the word itself is the product id.
  if (w.size() == 1) {
    if (std::string id = packProductId(w[0] - '0'); !id.empty()) return id;
  }
  return std::string(w);
}

}  // namespace

// The test store: its switches, the outcome of the coming purchase screens,
// and the delivery of its waiting events in the order the script picks.
void Driver::storeService(std::string_view args) {
  platform::SimulatedPurchases& s = need(rig_.purchases, "store-service");
  auto w = words(args);
  if (w.empty()) throw ScriptError("store-service wants a sub-command");
  const std::string_view sub = w[0];
  auto arg = [&](std::size_t i) -> std::string_view {
    if (i >= w.size()) throw ScriptError("store-service " + std::string(sub) + " wants more words");
    return w[i];
  };
  if (sub == "on" || sub == "off") {
    s.switches.supported = sub == "on";
  } else if (sub == "name") {
    s.switches.name = std::string(arg(1));
  } else if (sub == "setup") {
    s.switches.setup = answerNamed(arg(1));
  } else if (sub == "finish") {
    s.switches.finish = answerNamed(arg(1));
  } else if (sub == "consume") {
    s.switches.consume = answerNamed(arg(1));
  } else if (sub == "products") {
    using C = platform::SimulatedPurchases::Catalogue;
    const std::string_view v = arg(1);
    // The throw is an arm of the conditional, so a wrong word leaves the switch as it was.
    s.switches.products = v == "all" ? C::All : v == "some" ? C::Some : v == "none" ? C::None : v == "fail" ? C::Fail
        : throw ScriptError("store-service products wants all, some, none or fail");
  } else if (sub == "next") {
    // next STATE [RECORDS] | next failed CODE
    platform::SimulatedPurchases::Outcome o;
    if (arg(1) == "failed") {
      auto code = platform::errorNamed(arg(2));
      if (!code) throw ScriptError("store-service next failed wants owned, user_cancelled, response_cancelled or other");
      o.failure = *code;
    } else {
      auto st = platform::stateNamed(arg(1));
      if (!st) throw ScriptError("no transaction state " + std::string(arg(1)));
      o.state = *st;
      if (w.size() > 2) o.records = static_cast<int>(needCount(w[2], "records", 10));
    }
    s.queueOutcome(o);
  } else if (sub == "unsolicited") {
    auto st = w.size() > 2 ? platform::stateNamed(w[2]) : platform::TransactionState::Purchased;
    if (!st) throw ScriptError("no transaction state " + std::string(w[2]));
    s.unsolicited(productNamed(arg(1)), *st);
  } else if (sub == "again") {
    if (!s.repeatLastUpdate()) throw ScriptError("store-service again: no update was sent yet");
  } else if (sub == "deliver") {
    if (w.size() > 1) {
      if (!s.deliver(needCount(w[1], "event place", 1000))) throw ScriptError("no waiting event at " + std::string(w[1]));
    } else {
      s.deliverAll();
    }
  } else if (sub == "late") {
    s.releaseLate();
  } else if (sub == "waiting") {
    for (const auto& l : s.describeWaiting()) out_ << "store-service waiting: " << l << '\n';
  } else if (sub == "log") {
    for (const auto& l : s.log()) out_ << "store-service: " << l << '\n';
  } else if (sub == "records") {
    for (const auto& r : s.records()) {
      out_ << "store-service record: " << r.purchase.productId << ' ' << r.purchase.token
           << (r.finished ? " finished" : "") << (r.consumed ? " consumed" : "") << '\n';
    }
  } else {
    throw ScriptError("unknown store-service sub-command " + std::string(sub));
  }
}

void Driver::run(std::string_view rawLine) {
  std::string_view args;
  std::string_view cmd = firstWord(stripComment(rawLine), args);
  if (cmd.empty()) return;
  // expect is let through so that a script can look at values and then claim the traces; a
  // different command needs them claimed first. The check comes before the batch and the branches,
  // so a refused command changes nothing.
  if (cmd != "expect") checkClaimed();
  // A command is one event, its saves one commit; a tick is a commit of its own.
  std::optional<SaveBatch> batch;
  if (cmd != "tick" && cmd != "until") batch.emplace(*rig_.root);

  if (cmd == "tick") {
    std::uint64_t n = args.empty() ? 1 : needCount(args, "tick count", kMaxTicks);
    for (std::uint64_t i = 0; i < n; ++i) tick();
  } else if (cmd == "until") {
    until(args);
  } else if (cmd == "tap" || cmd == "press" || cmd == "release" || cmd == "slide" || cmd == "touch") {
    input(cmd, args);
  } else if (cmd == "key") {
    int code = args.empty() ? platform::StandInSystem::kBackKey : static_cast<int>(needCount(args, "key code", std::numeric_limits<int>::max()));
    lastKey_ = rig_.system->fireKeyDown(code);
    out_ << "key " << code << " prevented=" << yesNo(lastKey_->defaultPrevented)
         << " stopped=" << yesNo(lastKey_->propagationStopped) << '\n';
  } else if (cmd == "clock") {
    if (args.empty()) throw ScriptError("clock wants +MS or MS");
    if (args.front() == '+') {
      need(rig_.clock, "clock").advanceBy(needNumber(args.substr(1), "clock step"));
    } else {
      need(rig_.clock, "clock").setTo(needNumber(args, "clock time"));
    }
  } else if (cmd == "event") {
    if (args == "deactivate") {
      rig_.lifecycle->fireDeactivate();
    } else if (args == "activate") {
      rig_.lifecycle->fireActivate();
    } else if (args == "invoke") {
      rig_.lifecycle->fireInvoke();
    } else {
      throw ScriptError("event wants deactivate, activate or invoke");
    }
  } else if (cmd == "random") {
    auto w = words(args);
    if (w.empty()) throw ScriptError("random wants one or more draws");
    // Draws are queued one at a time, so those ahead of a bad word stay queued when it throws. An
    // invalid_argument from queue() is turned into a ScriptError like the other refusals.
    for (auto v : w) {
      try {
        need(rig_.random, "random").queue(needNumber(v, "a draw"));
      } catch (const std::invalid_argument& e) {
        throw ScriptError(e.what());
      }
    }
  } else if (cmd == "net") {
    if (args == "on" || args == "off") {
      rig_.network->setSupported(true);
      rig_.network->setReachable(args == "on");
    } else if (args == "unsupported") {
      rig_.network->setSupported(false);
    } else {
      throw ScriptError("net wants on, off or unsupported");
    }
  } else if (cmd == "links") {
    if (args == "fail" || args == "ok") {
      need(rig_.links, "links").setFailing(args == "fail");
    } else if (args.empty()) {
      for (const auto& l : need(rig_.links, "links").take()) out_ << "link " << l.url << (l.ok ? "" : " (refused)") << '\n';
    } else {
      throw ScriptError("links wants nothing, fail or ok");
    }
  } else if (cmd == "store-service") {
    storeService(args);
  } else if (cmd == "get") {
    if (args.empty()) throw ScriptError("get wants a name");
    auto v = valueOf(args);
    if (!v) throw ScriptError("no field " + std::string(args));
    out_ << args << " = " << *v << '\n';
  } else if (cmd == "set") {
    std::string_view value;
    std::string_view name = firstWord(args, value);
    if (name.empty() || value.empty()) throw ScriptError("set wants NAME VALUE");
    bool ok;
    // For levels[2] the bracket is at 6 and the size is 9, so the one character from 7 on is the
    // index, "2". A name that doesn't end in a closing bracket is tried as a plain field.
    if (auto open = name.find('['); open != std::string_view::npos && name.back() == ']') {
      auto index = count(name.substr(open + 1, name.size() - open - 2));
      if (!index) throw ScriptError("set wants NAME[I] with I a whole number");
      ok = rig_.root->fields->setElement(name.substr(0, open), *index, value);
    } else {
      ok = rig_.root->fields->setField(name, value);
    }
    if (!ok) {
      throw ScriptError("cannot set " + std::string(name) + " to " + std::string(value) +
                        " (no such field or element, read-only, or a value of another type)");
    }
  } else if (cmd == "call") {
    if (!rig_.root->fields->callRoutine(args)) throw ScriptError("no routine " + std::string(args));
  } else if (cmd == "store") {
    auto w = words(args);
    if (w.size() == 1) {
      auto v = storeText(std::string(w[0]));
      out_ << w[0] << (v ? " = " + *v : std::string(" missing")) << '\n';
    } else if (w.size() >= 3) {
      // The value is cut from the line and not joined from w, so spaces inside it survive. For
      // coin int 5 the first cut leaves int 5, and the second gives the type int and the value 5.
      std::string_view rest;
      firstWord(args, rest);
      std::string_view type = firstWord(rest, rest);
      auto v = platform::parseStoreValue(type, rest);
      if (!v) throw ScriptError("\"" + std::string(rest) + "\" is not a " + std::string(type));
      rig_.services->store.set(std::string(w[0]), std::move(*v));
      try {
        // Flushing here makes a failed write an error of this line, not of some later one.
        rig_.services->store.flush();
      } catch (const platform::StoreError& e) {
        throw ScriptError(e.what());
      }
    } else {
      throw ScriptError("store wants KEY, or KEY TYPE VALUE");
    }
  } else if (cmd == "clip") {
    Clip& c = needClip(args);
    out_ << args << ' ' << clipLine(c) << '\n';
  } else if (cmd == "tree") {
    printTree(args.empty() ? needClip("root") : needClip(args), 0);
  } else if (cmd == "sounds") {
    for (const auto& l : need(rig_.sound, "sounds").takeLog()) out_ << "sound " << l << '\n';
  } else if (cmd == "expect") {
    std::string_view expected;
    std::string_view name = firstWord(args, expected);
    if (name.empty() || expected.empty()) throw ScriptError("expect wants NAME VALUE");
    if (name == "traces") return expectTraces(expected);
    auto actual = valueOf(name);
    if (!actual) throw ScriptError("no field " + std::string(name));
    if (!sameValue(*actual, expected)) {
      throw ScriptError("expected " + std::string(name) + " = " + std::string(expected) + ", but it is " + *actual);
    }
  } else if (cmd == "shot") {
    if (args.empty()) throw ScriptError("shot wants a file name");
    if (!rig_.shoot) throw ScriptError("shot is not available: this build has no desktop front end (ZUVO_DESKTOP)");
    if (auto why = rig_.shoot(*rig_.stage, std::string(args)); !why.empty()) throw ScriptError(why);
  } else {
    throw ScriptError("unknown command " + std::string(cmd));
  }
}

void Driver::expectTraces(std::string_view expected) {
  std::size_t want = 0;
  if (expected != "none") {
    auto n = count(expected);
    if (!n) throw ScriptError("expect traces wants none or a count, not \"" + std::string(expected) + "\"");
    want = *n;
  }
  // The list is emptied whether or not the count fits, so the next check counts from here.
  auto seen = std::exchange(traces_, {});
  if (seen.size() == want) return;
  auto traces = [](std::size_t n) { return n == 0 ? std::string("no traces") : std::to_string(n) + (n == 1 ? " trace" : " traces"); };
  std::string msg = "expected " + traces(want) +
                    " since the last check, but there were " + std::to_string(seen.size());
  for (const auto& t : seen) msg += "\n  line " + std::to_string(t.line) + ": " + t.text;
  throw ScriptError(msg);
}

// The error is built from the oldest trace, whose line ran before the command now refused; with
// three waiting it ends in "(and 2 more)". The list is left as it is.
void Driver::checkClaimed() const {
  if (traces_.empty()) return;
  const Trace& t = traces_.front();
  std::string more = traces_.size() > 1 ? " (and " + std::to_string(traces_.size() - 1) + " more)" : "";
  throw UnclaimedTrace(t.line, t.command, "undeclared trace: " + t.text + more);
}

// Gives 0 when the script ran to its end and 1 at the first failure, later lines being left
// unread.
int Driver::runScript(std::istream& in, std::string_view scriptName, std::ostream& err) {
  auto fail = [&](int n, std::string_view what, std::string_view line) {
    // Output written so far goes out first, so it stands before the error when both reach one
    // terminal.
    out_.flush();
    err << scriptName << ':' << n << ": " << printable(what) << '\n';
    if (!line.empty()) err << "  in: " << printable(line) << '\n';
    return 1;
  };
  std::string line;
  int n = 1;
  try {
    // n moves on after run() returns, so in the handlers it is still the line that threw.
    for (; std::getline(in, line); ++n) {
      line_ = n;
      command_ = std::string(trim(line));
      run(line);
    }
    checkClaimed();
  } catch (const UnclaimedTrace& e) {
    // Blames the line stored with the trace, since n has gone past it. A line of 0 stands for
    // traces made before the script began, while the root entered its first frame.
    return fail(e.line, e.what(), e.line > 0 ? e.command : "the root's first frame");
  } catch (const std::exception& e) {
    return fail(n, e.what(), trim(line));
  }
  return 0;
}

}  // namespace zuvo::sim
