// The two guard buttons placed in the hero clip: a press opens the counter
// window and sends the hero, their parent, into its guard stance. The
// handler stays, so a press during the stance starts the guard again.
#include <string>

#include "battle/battle_clips.h"
#include "core/clip_script.h"

namespace zuvo::battle {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;

struct GuardButton {
  const char* className;
  void (GameRoot::*sound)();
  const char* state;
  const char* stance;
  const char* caption;
};

constexpr GuardButton kGuardButtons[] = {
    {"btn_df_u_151", &GameRoot::seDfp, "df1_cr", "df1", "High"},
    {"btn_df_d_149", &GameRoot::seDfk, "df2_cr", "df2", "Low"},
};

void pressed(Clip& btn, const GuardButton& b) {
  GameRoot* g = clips::gameOf(btn);
  Clip* button = btn.parent();
  if (!g || !button || !button->parent()) return;
  platform::ClipRef hero = button->parent()->ref();
  (g->*b.sound)();
  g->h_df = b.state;
  hero.gotoAndPlay(b.stance);
}

}  // namespace

void defineGuardButtons(platform::Library& lib) {
  for (const GuardButton& b : kGuardButtons) {
    const std::string inner = std::string(b.className) + "_btn";
    TimelineBuilder btn(inner);
    btn.look({Look::Shape::Rect, 0x4080C0, 56, 40, b.caption, false});
    lib.define(btn.build());

    TimelineBuilder tl(b.className);
    tl.frame(1, [&b](Clip& self) {
      clips::arm(self.child("btn"), platform::PointerEvent::Press, [&b](Clip& target) { pressed(target, b); });
    });
    tl.child("btn", inner, 1, 1);
    lib.define(tl.build());
  }
}

}  // namespace zuvo::battle
