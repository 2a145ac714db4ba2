// The scouter's blanks: nothing to read from a beaten opponent, and nothing
// about a boss from stage 6 on.
#include "core/game_root.h"

namespace zuvo {

void GameRoot::noE() { no_e = true; }

void GameRoot::onE() {
  no_e = false;
  no_b = false;
}

void GameRoot::onB() {
  if (nowStage > 5) {
    no_b = true;
  } else {
    onE();
  }
}

}  // namespace zuvo
