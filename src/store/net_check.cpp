// The reachability check, asked afresh at every call, and the test that tells
// iOS from everything else.
#include <string>

#include "core/game_root.h"

namespace zuvo {

namespace {

// One probe: where the device cannot answer, the network counts as unreachable.
struct NetworkInfoExample {
  bool netInfo = false;
  explicit NetworkInfoExample(platform::Network& network) {
    if (network.supported()) netInfo = network.reachable();
  }
};

}  // namespace

void GameRoot::netCheck() {
  NetworkInfoExample probe(services().network);
  netWork = probe.netInfo;
}

// A desktop counts as Android.
bool GameRoot::getAndroid() {
  const std::string os = services().system.osName();
  return os.find("iPhone") == std::string::npos && os.find("iPad") == std::string::npos;
}

}  // namespace zuvo
