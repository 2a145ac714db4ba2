// The whole game on the stand-ins: every clip class defined, the root on the
// stage, run tick by tick as the headless driver runs it.
#pragma once

#include <memory>
#include <string>

#include "core/game_root.h"
#include "core/root_frames.h"
#include "platform/stage.h"
#include "platform/stand_ins.h"

namespace zuvo::test {

struct RunningGame {
  platform::StandIns si;
  platform::Library library;
  platform::Stage stage{library};
  platform::Services services = si.services();
  std::shared_ptr<GameRoot> root;

  // `prepare` writes the store before the launch reads it.
  template <class F>
  explicit RunningGame(F prepare) {
    prepare(si.memoryStore);
    root = makeGameRoot(stage, services);
    stage.setRoot(root);
  }
  RunningGame() : RunningGame([](platform::MemoryStore&) {}) {}

  GameRoot& g() { return *root; }
  // Ticks until the root stands still; false when it still plays after `max`.
  bool settle(int max = 600) {
    for (int i = 0; i < max; ++i) {
      if (!root->playing()) return true;
      stage.tick();
    }
    return !root->playing();
  }
  // A launch after the opening has been seen, resting in the town.
  static void seenOpening(platform::MemoryStore& s) { s.set("s_tutorial", true); }
};

}  // namespace zuvo::test
