#include "app/sim/demo_root.h"
#include "app/sim/sim_root.h"

namespace zuvo::sim {

// The one place that names the root. The game's root takes the demo's place
// here, with beforeStoreRead putting its shared lists into the store first.
SimRoot makeRoot(platform::Stage& stage, platform::Services& services) {
  auto root = DemoRoot::make(stage, services);
  return SimRoot{root, root.get(), {}};
}

}  // namespace zuvo::sim
