// The gauge bars, their state icons and the special-move buttons.
#include <string>

#include "battle/battle_clips.h"
#include "core/clip_script.h"

namespace zuvo::battle {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace scripts = platform::scripts;

// Frame 1 rests; "sp" glows in a loop while a charge is offered.
void defineBar(platform::Library& lib, const char* className) {
  TimelineBuilder tl(className);
  tl.look({Look::Shape::Bar, 0xF0C030, 8, GameRoot::bar_size_pk, "", false});
  tl.frame(1, scripts::stop());
  tl.segment("sp", 2, 8).at(7, scripts::gotoAndPlay("sp"));
  lib.define(tl.build());
}

bool punchFull(const GameRoot& g) { return static_cast<double>(g.u_p) >= GameRoot::lNumP; }
bool kickFull(const GameRoot& g) { return static_cast<double>(g.d_p) >= GameRoot::lNumK; }

// Each run plays to its own stop; "full" runs on into "ns".
void defineIcon(platform::Library& lib, const char* className, bool (*full)(const GameRoot&)) {
  constexpr int kRun = 4, kFullRun = 8;
  TimelineBuilder tl(className);
  tl.look({Look::Shape::Circle, 0xF0C030, 24, 24, "", true});
  tl.segment("at", 1, kRun).at(0, [full](Clip& self) {
      if (GameRoot* g = clips::gameOf(self); g && full(*g)) self.gotoAndPlay("full");
    }).at(kRun - 1, scripts::stop());
  int first = 1 + kRun;
  for (const char* run : {"df", "sp", "ns"}) {
    tl.segment(run, first, kRun).at(kRun - 1, scripts::stop());
    first += kRun;
  }
  tl.segment("full", first, kFullRun).at(kFullRun - 1, scripts::gotoAndPlay("ns"));
  lib.define(tl.build());
}

struct SpecialButton {
  const char* className;
  void (GameRoot::*routine)();
  const char* caption;
};

constexpr SpecialButton kSpecialButtons[] = {
    {"btn_P_sp1_102", &GameRoot::sp_p1, "P1"}, {"btn_P_sp2_105", &GameRoot::sp_p2, "P2"},
    {"btn_P_sp3_108", &GameRoot::sp_p3, "P3"}, {"btn_P_sp4_110", &GameRoot::sp_p4, "P4"},
    {"btn_K_sp1_100", &GameRoot::sp_k1, "K1"}, {"btn_K_sp2_98", &GameRoot::sp_k2, "K2"},
    {"btn_K_sp3_96", &GameRoot::sp_k3, "K3"},  {"btn_K_sp4_93", &GameRoot::sp_k4, "K4"},
};

// Hidden at rest; "st" plays in and listens on frame 5 for the finger
// sliding on; "end" plays out and rests again on frame 8.
void defineSpecialButton(platform::Library& lib, const SpecialButton& b) {
  const std::string inner = std::string(b.className) + "_btn";
  TimelineBuilder btn(inner);
  btn.look({Look::Shape::Circle, 0xE08020, 36, 36, b.caption, false});
  lib.define(btn.build());

  auto routine = b.routine;
  TimelineBuilder tl(b.className);
  tl.frame(1, scripts::seq({clips::show(false), scripts::stop()}));
  tl.segment("st", 2, 4)
      .at(0, clips::show(true))
      .at(3, [routine](Clip& self) {
        self.stop();
        clips::arm(self.child("btn"), platform::PointerEvent::RollOver, clips::call(routine));
      });
  tl.segment("end", 6, 3).at(2, scripts::gotoAndStop(1));
  tl.child("btn", inner, 5, 5);
  lib.define(tl.build());
}

// A punch button whose press sends the clip two levels up to "stcr".
void defineChargePunchButton(platform::Library& lib) {
  TimelineBuilder btn("btnPMC_170_btnP");
  btn.look({Look::Shape::Rect, 0xC04040, 48, 48, "Punch", false});
  lib.define(btn.build());
  TimelineBuilder tl("btnPMC_170");
  tl.frame(1, [](Clip& self) {
    clips::arm(self.child("btnP"), platform::PointerEvent::Press, [](Clip& target) {
      Clip* holder = target.parent();
      Clip* above = holder ? holder->parent() : nullptr;
      if (above && above->parent()) above->parent()->gotoAndPlay("stcr");
    });
  });
  tl.child("btnP", "btnPMC_170_btnP", 1, 1);
  lib.define(tl.build());
}

}  // namespace

void defineGaugeClips(platform::Library& lib) {
  defineBar(lib, "bar_p");
  defineBar(lib, "bar_k");
  defineIcon(lib, "icon_p_228", punchFull);
  defineIcon(lib, "icon_k_229", kickFull);
  for (const SpecialButton& b : kSpecialButtons) defineSpecialButton(lib, b);
  defineChargePunchButton(lib);
}

}  // namespace zuvo::battle
