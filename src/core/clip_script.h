// What the game's own clips share: their frame scripts and buttons reach the
// game through the stage's root, and a button is armed once however often the
// frame that arms it runs.
#pragma once

#include <string>
#include <utility>

#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo::clips {

inline GameRoot* gameOf(platform::Clip& c) {
  auto* game = dynamic_cast<GameRoot*>(c.stage().root());
  if (!game) c.stage().trace(c.path() + ": this clip needs the game's root");
  return game;
}

// A frame script that runs a routine of the game.
inline platform::Script call(void (GameRoot::*routine)()) {
  return [routine](platform::Clip& self) {
    if (GameRoot* g = gameOf(self)) (g->*routine)();
  };
}

inline void arm(platform::ClipRef button, platform::Listener onTap) {
  if (!button || button->hasListener(platform::PointerEvent::Click)) return;
  button->on(platform::PointerEvent::Click, std::move(onTap));
}

// A class that is a picture and nothing more (a plain button is one too).
inline void definePicture(platform::Library& lib, std::string className, platform::Look look) {
  platform::TimelineBuilder tl(std::move(className));
  tl.look(std::move(look));
  lib.define(tl.build());
}

// Keeps every tap off what lies beneath the clip while it is shown.
inline void coverScreen(platform::Clip& c) {
  c.setCover([](const platform::Clip&) { return true; });
}

}  // namespace zuvo::clips
