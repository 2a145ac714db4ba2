// The clips of the hero's attack input: the punch and kick pair with its
// long-press runs, the one-press buttons, the combo bar that counts a turn's
// taps, and the cover that holds the battle buttons off between turns.
#include <string>

#include "battle/turn_clips.h"
#include "core/clip_script.h"

namespace zuvo::battle {

namespace {

using platform::Clip;
using platform::Look;
using platform::PointerEvent;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using Routine = void (GameRoot::*)();

struct AttackSide {
  const char* button;
  bool GameRoot::*owned;  // a special of this side is owned: the press handles the touch
  Routine press;
  Routine tap;
};

constexpr AttackSide kSides[] = {{"btnP", &GameRoot::spPoss, &GameRoot::chargeU, &GameRoot::btnU},
                                 {"btnK", &GameRoot::skPoss, &GameRoot::chargeD, &GameRoot::btnD}};

// A press that attacked or started a charge takes the touch: its release
// does not attack as well. The release handler comes back with frame 1.
void armSide(Clip& self, const AttackSide& s) {
  clips::arm(self.child(s.button), PointerEvent::Press, [s](Clip& b) {
    GameRoot* g = clips::gameOf(b);
    if (!g) return;
    const bool handled = g->*s.owned;
    (g->*s.press)();
    if (handled) b.offAll(PointerEvent::Click);
  });
  clips::arm(self.child(s.button), [s](Clip& b) {
    b.offAll(PointerEvent::Click);
    if (GameRoot* g = clips::gameOf(b)) {
      g->tmD0();
      (g->*s.tap)();
    }
  });
}

// The end of a long press: the specials are offered and the cancel armed.
platform::Script offer(Routine longPress, const char* cancel, Routine reset) {
  return [=](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    (g->*longPress)();
    clips::arm(self.child(cancel), [reset](Clip& b) {
      Clip* pair = b.parent();
      if (!pair) return;
      pair->gotoAndStop(1);
      if (GameRoot* game = clips::gameOf(*pair)) (game->*reset)();
    });
  };
}

void defineAttackPair(platform::Library& lib) {
  clips::definePicture(lib, "btnATK_MC_90_btnP", {Look::Shape::Rect, 0xC04040, 56, 56, "Punch", false});
  clips::definePicture(lib, "btnATK_MC_90_btnK", {Look::Shape::Rect, 0x4060C0, 56, 56, "Kick", false});
  clips::definePicture(lib, "btnATK_MC_90_cancel", {Look::Shape::Circle, 0x808080, 28, 28, "x", false});

  constexpr int kLast = 39;
  TimelineBuilder tl("btnATK_MC_90");
  tl.frames(kLast).frame(1, [](Clip& self) {
    self.stop();
    for (const AttackSide& s : kSides) armSide(self, s);
  });
  tl.segment("stP", 2, 14)
      .at(11, clips::call(&GameRoot::se_b))
      .at(13, offer(&GameRoot::btnP_LongPress, "btn", &GameRoot::resetAtkBtnP));
  tl.segment("stK", 26, 14)
      .at(11, clips::call(&GameRoot::se_b))
      .at(13, offer(&GameRoot::btnK_LongPress, "btn2", &GameRoot::resetAtkBtnK));
  tl.child("btnP", "btnATK_MC_90_btnP", 1, kLast, 0, 0);
  tl.child("btnK", "btnATK_MC_90_btnK", 1, kLast, 70, 0);
  tl.child("btn", "btnATK_MC_90_cancel", 15, 15, 14, -40);
  tl.child("btn2", "btnATK_MC_90_cancel", kLast, kLast, 84, -40);
  const char* const specials[][2] = {{"spP1", "btn_P_sp1_102"}, {"spP2", "btn_P_sp2_105"},
                                     {"spP3", "btn_P_sp3_108"}, {"spP4", "btn_P_sp4_110"},
                                     {"spK1", "btn_K_sp1_100"}, {"spK2", "btn_K_sp2_98"},
                                     {"spK3", "btn_K_sp3_96"},  {"spK4", "btn_K_sp4_93"}};
  double x = -20;
  for (const auto& s : specials) {
    tl.child(s[0], s[1], 1, kLast, x, -80);
    x += 20;
  }
  lib.define(tl.build());
}

// Each placed one-press button takes one touch.
void defineOnePress(platform::Library& lib, const char* className, const char* caption, Routine tap) {
  const std::string inner = std::string(className) + "_btn";
  clips::definePicture(lib, inner, {Look::Shape::Rect, 0xC08040, 56, 56, caption, false});
  TimelineBuilder tl(className);
  tl.frame(1, [tap](Clip& self) {
    self.stop();
    clips::arm(self.child("btn"), PointerEvent::Press, [tap](Clip& b) {
      b.offAll(PointerEvent::Press);
      if (GameRoot* g = clips::gameOf(b)) (g->*tap)();
    });
  });
  tl.child("btn", inner, 1, 1);
  lib.define(tl.build());
}

// Frame 15 - stamina starts a turn; the tap that reaches 15 spends it.
void defineComboBar(platform::Library& lib) {
  TimelineBuilder tl("mc_combo_4");
  tl.frames(30).look({Look::Shape::Bar, 0x60A0F0, 80, 6, ""});
  tl.frame(1, sc::stop());
  tl.frame(15, [](Clip& self) {
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    g->stw.find("st.i_s").gotoAndStop("no");
    g->stano = true;
    g->btn_off();
  });
  tl.frame(21, sc::gotoAndStop(30));
  tl.frame(22, sc::gotoAndStop(30));
  lib.define(tl.build());
}

// Touches pass in the state "atk", and in "screa", where the clear screen's
// buttons wait.
void defineCover(platform::Library& lib) {
  TimelineBuilder tl(kButtonCover);
  tl.frame(1, [](Clip& self) {
    self.stop();
    self.setCover([](const Clip& c) { return c.currentLabel() != "atk" && c.currentLabel() != "screa"; });
  });
  int f = 1;
  for (const char* state : {"atk", "df", "end", "screa"}) {
    tl.label(state, f);
    if (f > 1) tl.frame(f, sc::stop());
    ++f;
  }
  tl.frames(f - 1);
  lib.define(tl.build());
}

}  // namespace

void defineAttackClips(platform::Library& lib) {
  defineAttackPair(lib);
  defineOnePress(lib, "btn_p_2_146", "P", &GameRoot::btnU);
  defineOnePress(lib, "btn_k_2_145", "K", &GameRoot::btnD);
  defineComboBar(lib);
  defineCover(lib);
}

}  // namespace zuvo::battle
