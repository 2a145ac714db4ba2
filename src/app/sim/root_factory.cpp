#include "app/sim/demo_root.h"
#include "app/sim/sim_root.h"

namespace zuvo::sim {

SimRoot makeRoot(platform::Stage& stage, platform::Services& services) {
  auto root = DemoRoot::make(stage, services);
  return SimRoot{root, root.get(), {}};
}

}  // namespace zuvo::sim
