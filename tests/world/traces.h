// The runtime's traces as a test sees them: every trace a stage gives must be
// declared by the test (or by the world it starts from), before or after it
// came; at the end each one nobody declared fails the test, and so does an
// expected one that never came, so a declaration cannot outlive its cause.
#pragma once

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/stage.h"

namespace zuvo::test {

class Traces {
 public:
  explicit Traces(platform::Stage& stage);
  ~Traces();
  Traces(const Traces&) = delete;
  Traces& operator=(const Traces&) = delete;

  // A declaration matches every trace that begins with its text.
  // `expect`: the trace must come at least once before the end.
  void expect(std::string text);
  // `allow`: the trace may come, or not (a loop's cases, a timing).
  void allow(std::string text);
  // Every trace since the last take (or the world's start); those not yet
  // checked are claimed.
  std::vector<std::string> take();
  // What came so far is left to the final check only: a world's start.
  void startTaking() { takeFrom_ = seen_.size(); }
  // Fails once for each trace so far that no declaration claims; runs at the end.
  void check();

 private:
  struct Declared {
    std::string text;
    bool required;
    int seen;
  };
  struct Seen {
    std::string text;
    bool taken;
  };

  platform::Stage& stage_;
  std::vector<Declared> declared_;
  std::vector<Seen> seen_;
  std::size_t takeFrom_ = 0;
  std::size_t checkFrom_ = 0;
};

// The platform alone: a library, a stage on it and its watched traces.
struct StageWorld {
  platform::Library library;
  platform::Stage stage{library};
  Traces traces{stage};

  void ticks(int n);
  // A tap on a clip that is there; false when it is gone or a cover holds it.
  bool tap(platform::ClipRef c);
  void expectTrace(std::string text) { traces.expect(std::move(text)); }
  void allowTrace(std::string text) { traces.allow(std::move(text)); }
  // A click in the middle of where the clip is drawn finds it: nothing drawn
  // over it takes it first.
  bool clickReaches(platform::ClipRef c) const;
};

// The middle of where a clip is drawn, on the stage: its and its parents' places.
std::pair<double, double> middleOf(const platform::Clip& c);

// A child or path looked up without a trace for a miss: for a test that
// checks a clip is not there.
platform::ClipRef peek(const platform::Clip& from, std::string_view dottedPath);
platform::ClipRef peek(const platform::ClipRef& from, std::string_view dottedPath);

}  // namespace zuvo::test
