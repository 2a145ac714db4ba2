// Stand-in for the opening movie op until the opening is built: it comes on
// and holds, so the first launch rests at root frame 56 under it.
#include "core/clip_classes.h"
#include "core/game_root.h"
#include "core/stand_in.h"

namespace zuvo {

void defineOpeningStandIn(platform::Library& lib) { defineStandIns(lib, {{.className = "op"}}); }

void GameRoot::add_op() {
  platform::ClipRef op = stage().spawn("op", *this, start_point, 0);
  if (op) op->setName("op");
}

}  // namespace zuvo
