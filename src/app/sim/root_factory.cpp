#include "app/sim/sim_root.h"
#include "core/game_root.h"
#include "core/root_frames.h"

namespace zuvo::sim {

// The one place that names the root the driver and the desktop run.
SimRoot makeRoot(platform::Stage& stage, platform::Services& services) {
  auto root = makeGameRoot(stage, services);
  GameRoot* game = root.get();
  // Shared lists live in the game's fields until the next flush: put them in
  // the store before anyone reads it.
  return SimRoot{root, game, [game] { game->syncSharedLists(); }, [game] { game->saveStore().hold(); },
                 [game] { game->saveStore().release(*game); }};
}

std::string packProductId(int pack) {
  switch (pack) {
    case 1: return GameRoot::TEST_PRODUCT_ID_1_ANDROID;
    case 2: return GameRoot::TEST_PRODUCT_ID_2_ANDROID;
    case 3: return GameRoot::TEST_PRODUCT_ID_3_ANDROID;
    default: return {};
  }
}

}  // namespace zuvo::sim
