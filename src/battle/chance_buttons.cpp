// The buttons of the two chance windows and the ten fever zones, placed in
// the hero clip: each sends the hero, its parent, on or runs a final blow.
#include <string>

#include "battle/battle_clips.h"
#include "core/clip_script.h"

namespace zuvo::battle {

namespace {

using platform::Clip;
using platform::Look;
using platform::PointerEvent;
using platform::TimelineBuilder;

struct ChanceButton {
  const char* className;
  PointerEvent listensFor;
  const char* heroLabel;         // where it sends its parent, or null
  void (GameRoot::*finalBlow)();  // or the final blow it runs
  const char* caption;
};

constexpr ChanceButton kChanceButtons[] = {
    {"btn_df_u_fever_155", PointerEvent::Click, "feverU", nullptr, "Fever"},
    {"btn_df_d_fever_154", PointerEvent::Press, "feverD", nullptr, "Fever"},
    {"btn_final_blow1_138", PointerEvent::Press, nullptr, &GameRoot::s_w, "Finish"},
    {"btn_final_blow2_140", PointerEvent::Press, nullptr, &GameRoot::s_e, "Finish"},
};

struct FeverZone {
  const char* className;
  const char* strike;
};

constexpr FeverZone kFeverZones[] = {
    {"btn_df_u_fever_atk_157", "f_p1"},  {"btn_df_u_fever_atk2_161", "f_p2"}, {"btn_df_u_fever_atk3_163", "f_p3"},
    {"btn_df_u_fever_atk4_165", "f_p4"}, {"btn_df_u_fever_atk5_167", "f_p5"}, {"btn_df_d_fever_atk_156", "f_k1"},
    {"btn_df_d_fever_atk2_160", "f_k2"}, {"btn_df_d_fever_atk3_162", "f_k3"}, {"btn_df_d_fever_atk4_164", "f_k4"},
    {"btn_df_d_fever_atk5_166", "f_k5"},
};

void taken(Clip& self, const ChanceButton& b) {
  GameRoot* g = clips::gameOf(self);
  if (!g) return;
  platform::ClipRef hero = self.parent() ? self.parent()->ref() : platform::ClipRef();
  g->gyCheck = true;
  if (b.heroLabel) hero.gotoAndPlay(b.heroLabel);
  if (b.finalBlow) (g->*b.finalBlow)();
}

}  // namespace

void defineChanceButtons(platform::Library& lib) {
  for (const ChanceButton& b : kChanceButtons) {
    TimelineBuilder tl(b.className);
    tl.look({Look::Shape::Rect, 0xD04080, 64, 40, b.caption, false});
    tl.frame(1, [&b](Clip& self) { clips::arm(self.ref(), b.listensFor, [&b](Clip& target) { taken(target, b); }); });
    lib.define(tl.build());
  }
  // Only touch begins count: they come only while the rush takes several touches.
  for (const FeverZone& z : kFeverZones) {
    TimelineBuilder tl(z.className);
    tl.look({Look::Shape::Frame, 0xFFD040, 60, 60, "", false});
    tl.frame(1, [&z](Clip& self) {
      clips::arm(self.ref(), PointerEvent::TouchBegin, [&z](Clip& target) {
        if (Clip* hero = target.parent()) hero->gotoAndPlay(z.strike);
      });
    });
    lib.define(tl.build());
  }
}

}  // namespace zuvo::battle
