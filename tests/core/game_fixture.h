// A GameRoot on the stand-in platform, with the start-up loads in frame order.
#pragma once

#include <memory>

#include "core/game_root.h"
#include "platform/stage.h"
#include "platform/stand_ins.h"

namespace zuvo::test {

struct Game {
  platform::StandIns si;
  platform::Library library;
  platform::Stage stage{library};
  platform::Services services = si.services();
  std::shared_ptr<GameRoot> root = std::make_shared<GameRoot>(stage, services);

  platform::MemoryStore& store() { return si.memoryStore; }
  // The device's copy: what the last successful flush wrote.
  const platform::StoreValue& disk(const std::string& key) { return store().flushedImage().at(key); }

  // Frames 2, 6, 7, 8 and 28; the hero's maximum HP stands in for the stats
  // computed at frame 8 (level 1 gives 27).
  void startUp(double maxHp = 27) {
    root->loadLifecycleKeys();
    root->fillTables();
    root->loadSavedFields();
    root->mhp_h = maxHp;
    root->loadHeroHp();
    root->loadCharaP();
  }
};

}  // namespace zuvo::test
