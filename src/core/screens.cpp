// Which of the root's screens shows on a stretch of the root timeline. The
// battle's and the map's containers stay on the root for the whole run
// (handles to them never go stale); a scene only decides which of them are
// seen and touched. The town stands on its own stretch alone.
#include "core/game_root.h"
#include "core/root_frames.h"

namespace zuvo {

namespace {

enum class Screen { None, Battle, Town, Map };

// The stretches of the root timeline, by scene: start-up and the logo; the
// fights, their landings and the ways out of them (by taxi, helicopter or
// knocked out); the town with its taxi and the mansion's helicopter; the map
// with the flights from it and the way home.
Screen screenAt(int frame) {
  if (frame < 57) return Screen::None;
  if (frame < kTownFirst) return Screen::Battle;
  if (frame <= kTownLast) return Screen::Town;
  return Screen::Map;
}

constexpr const char* kBattle[] = {"bg_b", "s_b", "ehp", "pBar", "kBar", "icon_p", "icon_k"};

void show(GameRoot& g, const char* name, bool on) {
  if (platform::ClipRef c = g.child(name)) c->visible = on;
}

}  // namespace

void showScreensAt(GameRoot& g, int frame) {
  Screen s = screenAt(frame);
  for (const char* name : kBattle) show(g, name, s == Screen::Battle);
  // The map opens as a map made afresh would: its first frame picks the half
  // for the stage the hero is on.
  platform::ClipRef map = g.child("stage_i");
  if (map && s == Screen::Map && !map->visible) map.gotoAndPlay(1);
  show(g, "stage_i", s == Screen::Map);
}

}  // namespace zuvo
