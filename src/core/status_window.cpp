// The status window stw: its slides in and out with the scenes, each of which
// refreshes every read-out as it starts, and the panel st it carries. The
// root's own panel st is here too.
#include <string>
#include <utility>

#include "core/clip_script.h"
#include "core/game_root.h"
#include "core/shell_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

// A shortage is said for a second and a half, long enough to read.
constexpr int kShortageLength = 39;

// Root frame 7 reads the saved fields.
constexpr int kRootLoadFrame = 7;

// The window is made with the root, before the store has been read: a refresh
// then would save zero coins and gems over the player's own.
void refresh(Clip& self) {
  GameRoot* g = clips::gameOf(self);
  if (g && g->currentFrame() > kRootLoadFrame) g->setAllSt();
}

struct Slide {
  const char* label;  // empty: a slide no scene sends the window to
  int first;
  int last;
};
// op: the town opens; end: the town closes; st: a fight comes up; bt_op and
// bt_end: the fight's own panel opens and closes.
constexpr Slide kSlides[] = {{"op", 2, 8},      {"end", 9, 14},     {"st", 15, 21},
                             {"bt_op", 22, 29}, {"bt_end", 31, 37}, {"", 38, 45}};

// A part that rests on frame 1 and plays each labelled stretch to its end.
void defineStates(platform::Library& lib, const char* className, Look look, int length,
                  std::initializer_list<const char*> labels) {
  TimelineBuilder tl(className);
  tl.look(look).frame(1, sc::stop());
  int first = 2;
  for (const char* label : labels) {
    tl.segment(label, first, length).at(length - 1, sc::stop());
    first += length;
  }
  lib.define(tl.build());
}

// Every frame holds still: the game moves these parts frame by frame.
void defineSteps(platform::Library& lib, const char* className, Look look, int frames, const char* prefix) {
  TimelineBuilder tl(className);
  tl.frames(frames).look(look);
  for (int f = 1; f <= frames; ++f) tl.segment(prefix + std::to_string(f), f, 1).at(0, sc::stop());
  lib.define(tl.build());
}

// The highlight of the currency a screen takes: a frame around the coins
// ("g"), the gems ("j") or both ("gj"), and nothing on frame 1.
void defineHighlight(platform::Library& lib) {
  TimelineBuilder tl("stw_waku");
  tl.look({Look::Shape::Frame, 0xFFD040, 80, 24, ""});
  tl.frame(1, sc::seq({sc::stop(), clips::show(false)}));
  const struct {
    const char* label;
    double x, width;
  } around[] = {{"g", 244, 80}, {"j", 344, 80}, {"gj", 244, 180}};
  int frame = 2;
  for (const auto& a : around) {
    tl.segment(a.label, frame++, 1).at(0, [a](Clip& self) {
      self.stop();
      self.visible = true;
      self.x = a.x;
      self.width = a.width;
    });
  }
  lib.define(tl.build());
}

void definePanelParts(platform::Library& lib) {
  clips::definePicture(lib, "stw_bar_h", {Look::Shape::Bar, 0x40C060, 140, 8, ""});

  defineStates(lib, "stw_i_h", {Look::Shape::Circle, 0xF0C080, 22, 22, "", true}, 6, {"dmg", "st", "full"});
  defineStates(lib, "stw_icon", {Look::Shape::Circle, 0xE0E060, 14, 14, ""}, 4, {"st", "no"});
  defineHighlight(lib);
  // One frame for each stamina, 3 to 14.
  defineSteps(lib, "stw_combo_bg", {Look::Shape::Bar, 0x304060, 80, 6, ""}, 14, "b");

  clips::definePicture(lib, "stw_count", {Look::Shape::None, 0xFFFFFF, 50, 14, ""});
}

void definePanel(platform::Library& lib) {
  TimelineBuilder panel("stw_st");
  panel.look({Look::Shape::Rect, 0x202830, 460, 40, ""}).frame(1, sc::stop());
  // The gain and shortage animations of a count, each resting at its end.
  int first = 2;
  for (const auto& [label, length] :
       {std::pair{"coin_get", 5}, {"jem_get", 5}, {"no_coin", kShortageLength}, {"no_jem", kShortageLength}}) {
    panel.segment(label, first, length).at(length - 1, sc::stop());
    first += length;
  }
  const int last = first - 1;
  panel.child("bar_h", "stw_bar_h", 1, last, 30, 8);
  panel.child("i_h", "stw_i_h", 1, last, 4, 4);
  panel.child("combo_bg", "stw_combo_bg", 1, last, 30, 24);
  panel.child("combo_bar", "mc_combo_4", 1, last, 30, 24);
  panel.child("i_s", "stw_icon", 1, last, 14, 26);
  panel.child("i_g", "stw_icon", 1, last, 250, 12);
  panel.child("coinmc", "stw_count", 1, last, 268, 10);
  panel.child("i_j", "stw_icon", 1, last, 350, 12);
  panel.child("jemmc", "stw_count", 1, last, 368, 10);
  panel.child("waku", "stw_waku", 1, last, 244, 8);
  lib.define(panel.build());
}

}  // namespace

// The shortage notices hang under the panel's counts. They stand on the root,
// over whatever screen is open (the back room and the skill list stand over
// the status window's lower edge), and take themselves away.
void defineShortageNotices(platform::Library& lib) {
  for (const auto& [cls, caption] : {std::pair{"stw_short_coin", "Not enough coins"}, {"stw_short_jem", "Not enough gems"}}) {
    TimelineBuilder tl(cls);
    tl.frames(kShortageLength).look({Look::Shape::Rect, 0xC02020, 170, 24, caption, false});
    tl.frame(kShortageLength, clips::removeSelf());
    lib.define(tl.build());
  }
}

void defineStatusWindow(platform::Library& lib) {
  definePanelParts(lib);
  definePanel(lib);
  defineShortageNotices(lib);

  TimelineBuilder stw("stw_225");
  stw.frames(45).look({Look::Shape::None, 0, 460, 40, ""});
  stw.frame(1, sc::seq({refresh, sc::stop()}));
  for (const Slide& s : kSlides) {
    if (*s.label) {
      stw.segment(s.label, s.first, s.last - s.first + 1);
    } else {
      stw.range(s.first, s.last - s.first + 1);
    }
    stw.at(0, refresh).at(s.last - s.first, sc::stop());
  }
  stw.child("st", "stw_st", 1, 45, 10, 0);
  lib.define(stw.build());

  // The root's own panel: the HP bar and the hero's face, sized at start-up.
  TimelineBuilder rootPanel("root_st");
  rootPanel.child("bar_h", "stw_bar_h", 1, 1).child("i_h", "stw_i_h", 1, 1, -26, -4);
  lib.define(rootPanel.build());
}

}  // namespace zuvo
