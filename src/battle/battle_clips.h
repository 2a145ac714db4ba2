// The battle rules' own clip classes, and what their buttons share.
#pragma once

#include <utility>

#include "platform/clip.h"
#include "platform/stage.h"

namespace zuvo::battle {

void defineGaugeClips(platform::Library& lib);      // pBar, kBar, their icons, the special buttons
void defineGuardButtons(platform::Library& lib);    // high and low guard
void defineChanceButtons(platform::Library& lib);   // fever and final-blow buttons, the fever zones

// A button's handler, attached once however often the frame that arms it runs.
inline void listen(platform::Clip* button, platform::PointerEvent ev, platform::Listener fn) {
  if (!button || button->hasListener(ev)) return;
  button->on(ev, std::move(fn));
}

}  // namespace zuvo::battle
