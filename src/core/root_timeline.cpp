// The root timeline. The start-up frames (2 to 56) and the scene frames
// (68 to 399) get their scripts here as their features arrive.
#include "core/game_root.h"

namespace zuvo {

std::shared_ptr<const platform::Timeline> buildRootTimeline() {
  platform::TimelineBuilder tl("root");
  tl.frames(399);
  return tl.build();
}

}  // namespace zuvo
