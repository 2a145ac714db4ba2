// What the game's own clips share: their frame scripts and buttons reach the
// game through the stage's root, and a button is armed once however often the
// frame that arms it runs. A frame script and a tap handler have one shape,
// so each helper below serves as either.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo::clips {

inline GameRoot* gameOf(platform::Clip& c) {
  auto* game = dynamic_cast<GameRoot*>(c.stage().root());
  if (!game) c.stage().trace(c.path() + ": this clip needs the game's root");
  return game;
}

// Runs `rule` with the game, and with the clip as well when it takes one;
// nothing runs for a clip outside the game.
template <class Rule>
platform::Script withGame(Rule rule) {
  return [rule](platform::Clip& self) {
    GameRoot* g = gameOf(self);
    if (!g) return;
    if constexpr (std::is_invocable_v<const Rule&, GameRoot&, platform::Clip&>) {
      rule(*g, self);
    } else {
      rule(*g);
    }
  };
}

// Runs a routine of the game.
inline platform::Script call(void (GameRoot::*routine)()) {
  return withGame([routine](GameRoot& g) { (g.*routine)(); });
}

// Several touches at once (one touch-begin a point) or mouse events again.
inline platform::Script multiTouch(bool on) {
  return withGame([on](GameRoot& g) { g.services().system.setMultiTouch(on); });
}

inline platform::Script show(bool shown) {
  return [shown](platform::Clip& self) { self.visible = shown; };
}

// The last frame of a clip that takes itself off the screen.
inline platform::Script removeSelf() {
  return [](platform::Clip& self) {
    self.stop();
    self.removeFromParent();
  };
}

inline void arm(platform::ClipRef button, platform::PointerEvent event, platform::Listener handler) {
  if (!button || button->hasListener(event)) return;
  button->on(event, std::move(handler));
}

inline void arm(platform::ClipRef button, platform::Listener onTap) {
  arm(std::move(button), platform::PointerEvent::Click, std::move(onTap));
}

// A class that is a picture and nothing more (a plain button is one too).
inline void definePicture(platform::Library& lib, std::string className, platform::Look look) {
  platform::TimelineBuilder tl(std::move(className));
  tl.look(std::move(look));
  lib.define(tl.build());
}

// The look of a panel, bubble or dialog box, which holds the touches on it.
inline platform::Look solid(platform::Look look) {
  look.solid = true;
  return look;
}

// A face of the fight's menu; the button it carries (an exit, the skill list,
// the scouter) covers it at the same size.
inline constexpr double kMenuFaceW = 56, kMenuFaceH = 40;

// A button clip: the picture `btn` (class `className` + "_btn") on frame 1,
// where the clip stops and arms it. The caller adds any later frames and
// defines the class.
inline platform::TimelineBuilder buttonClip(platform::Library& lib, const std::string& className, platform::Look look,
                                            platform::Listener onTap) {
  definePicture(lib, className + "_btn", std::move(look));
  platform::TimelineBuilder tl(className);
  tl.child("btn", className + "_btn", 1, 1);
  tl.frame(1, [onTap = std::move(onTap)](platform::Clip& self) {
    self.stop();
    arm(self.child("btn"), onTap);
  });
  return tl;
}

// A child looked up without a word when it is missing: for clips that a
// routine may reach before or after they are on the screen.
inline platform::Clip* quietChild(const platform::Clip* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (const auto& c : parent->children()) {
    if (c->name() == name && !c->removed()) return c.get();
  }
  return nullptr;
}

inline platform::Clip* quietFind(const platform::Clip* from, std::string_view dottedPath) {
  const platform::Clip* at = from;
  platform::Clip* found = nullptr;
  while (at && !dottedPath.empty()) {
    const auto dot = dottedPath.find('.');
    found = quietChild(at, dottedPath.substr(0, dot));
    at = found;
    dottedPath = dot == std::string_view::npos ? std::string_view{} : dottedPath.substr(dot + 1);
  }
  return at ? found : nullptr;
}

// Keeps every tap off what lies beneath the clip while it is shown.
inline void coverScreen(platform::Clip& c) {
  c.setCover([](const platform::Clip&) { return true; });
}

// A movie's cue table: scripts by frame, those of one frame run in the order listed.
using Cues = std::vector<std::pair<int, platform::Script>>;

inline void placeCues(platform::TimelineBuilder& tl, const Cues& cues) {
  std::map<int, std::vector<platform::Script>> byFrame;
  for (const auto& [frame, script] : cues) byFrame[frame].push_back(script);
  for (auto& [frame, parts] : byFrame) tl.frame(frame, parts.size() == 1 ? parts.front() : platform::scripts::seq(parts));
}

// Six fade steps, one every two frames, then the music stops and the next
// track is ready at the player's volume.
inline void fadeOut(Cues& cues, int first) {
  void (GameRoot::*const steps[])() = {&GameRoot::bgmFade6, &GameRoot::bgmFade5, &GameRoot::bgmFade4,
                                       &GameRoot::bgmFade3, &GameRoot::bgmFade2, &GameRoot::bgmFade1};
  int f = first;
  for (auto step : steps) {
    cues.emplace_back(f, call(step));
    f += 2;
  }
  cues.emplace_back(f, call(&GameRoot::bgm_stop));
  cues.emplace_back(f, call(&GameRoot::bgmFade0));
}

inline platform::Script keepAwake(bool on) {
  return withGame([on](GameRoot& g) { g.services().lifecycle.setKeepAwake(on); });
}

}  // namespace zuvo::clips
