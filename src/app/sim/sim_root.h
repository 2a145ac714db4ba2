// The state root the headless driver runs, made in one place so the demo can
// give way to the game without the driver noticing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace zuvo::sim {

struct SimRoot {
  std::shared_ptr<platform::Clip> clip;
  platform::Inspectable* fields = nullptr;
  // Run before the driver reads the store, for a root that holds some of
  // the store's content in its own fields until the next flush.
  std::function<void()> beforeStoreRead;
  // Saves made between the two reach the device as one commit at the last
  // release: the programs hold the saves of each tick and each event.
  std::function<void()> holdSaves;
  std::function<void()> releaseSaves;
};

// The saves of one tick or one event, committed once when it ends.
class SaveBatch {
 public:
  explicit SaveBatch(const SimRoot& root) : root_(root) {
    if (root_.holdSaves) root_.holdSaves();
  }
  ~SaveBatch() {
    if (root_.releaseSaves) root_.releaseSaves();
  }
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  const SimRoot& root_;
};

// Defines the root's clip classes in the stage's library and makes the root;
// the driver puts it on the stage.
SimRoot makeRoot(platform::Stage& stage, platform::Services& services);

// The store's product id of gem pack 1, 2 or 3, as the game sells it; empty for another number.
std::string packProductId(int pack);

}  // namespace zuvo::sim
