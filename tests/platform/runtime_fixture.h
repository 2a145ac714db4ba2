// Small timelines for the runtime's tests; every script writes what it saw
// into one log so a test can read the order of events frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/stage.h"
#include "world/traces.h"

namespace zuvo::platform::testing {

class RuntimeTest : public ::testing::Test, public test::StageWorld {
 protected:
  // A script that logs "<name>@<frame>" when it runs.
  Script mark(std::string name) {
    return [this, name = std::move(name)](Clip& c) { log.push_back(name + "@" + std::to_string(c.currentFrame())); };
  }
  // A script that logs and then does something more.
  Script mark(std::string name, Script then) {
    return [this, name = std::move(name), then = std::move(then)](Clip& c) {
      log.push_back(name + "@" + std::to_string(c.currentFrame()));
      then(c);
    };
  }
  // Logs on every frame of a `frames`-long timeline.
  void defineMarked(const std::string& cls, int frames) {
    TimelineBuilder b(cls);
    b.frames(frames);
    for (int f = 1; f <= frames; ++f) b.frame(f, mark(cls));
    library.define(b.build());
  }

  Clip& start(const std::string& cls) {
    root = stage.create(cls);
    stage.setRoot(root);
    return *root;
  }
  std::vector<std::string> take() {
    auto out = std::move(log);
    log.clear();
    return out;
  }

  std::shared_ptr<Clip> root;
  std::vector<std::string> log;
};

}  // namespace zuvo::platform::testing
