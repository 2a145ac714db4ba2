// The hero's last stretch: the fever chance after an attack, the run-up to
// the rush and its ten strikes, the stage clear after a boss with its clear
// screen, and the leap into the helicopter. The figure of stages 10 and 11
// has the same fever frames later on, two falls, and a clear that ends the
// story instead.
#include <string>

#include "battle/fighters.h"
#include "battle_anim/hero_timeline.h"
#include "core/clip_script.h"

namespace zuvo::battle_anim {

namespace {

using G = GameRoot;
using platform::Clip;
using platform::Look;
using platform::Script;
namespace sc = platform::scripts;
using clips::withGame;

Script opponentTo(const char* label) {
  return withGame([label](GameRoot& g) { battle::opponentClip(g).gotoAndPlay(label); });
}

// The run-up from a fever button to the rush: `lead` is where the enemy leaves
// its fever loop; the background, the enemy's rush pose and the hero's stop follow.
void runUp(HeroBuilder& b, const char* label, int first, int lead) {
  b.segment(label, first, lead + 27)
      .at(lead, opponentTo("st_f"))
      .at(lead, &G::setGy)
      .at(lead, &G::se_play_fever1)
      .at(lead + 13, withGame([](GameRoot& g) { g.bg_b.gotoAndPlay("fever"); }))
      .at(lead + 22, opponentTo("fever"))
      .at(lead + 26, sc::gotoAndStop("fever"));
}

struct Strike {
  const char* label;
  Routine hit;
};
// In timeline order; the punch row of zones names the first five, the kick row the rest.
constexpr Strike kStrikes[] = {{"f_p1", &G::fed5}, {"f_p2", &G::fed2}, {"f_p3", &G::fed3}, {"f_p4", &G::fed1},
                               {"f_p5", &G::fed4}, {"f_k1", &G::fed5}, {"f_k2", &G::fed2}, {"f_k3", &G::fed3},
                               {"f_k4", &G::fed1}, {"f_k5", &G::fed4}};
constexpr const char* kZoneClasses[] = {
    "btn_df_u_fever_atk_157", "btn_df_u_fever_atk2_161", "btn_df_u_fever_atk3_163", "btn_df_u_fever_atk4_165",
    "btn_df_u_fever_atk5_167", "btn_df_d_fever_atk_156", "btn_df_d_fever_atk2_160", "btn_df_d_fever_atk3_162",
    "btn_df_d_fever_atk4_164", "btn_df_d_fever_atk5_166"};
constexpr int kStrikeLength = 6;

// Two rows of five zones in front of the hero, punches above, kicks below.
constexpr double kZonesX = 150, kZonesY = -10, kZoneStep = 64;

void feverAndStrikes(HeroBuilder& b, int s) {
  b.segment("stay3", 3342 + s, 26).at(25, sc::gotoAndPlay("stay3"));
  b.child("feverU", "btn_df_u_fever_155", 3342 + s, 3367 + s, 220, 70);
  b.child("feverD", "btn_df_d_fever_154", 3342 + s, 3367 + s, 220, 126);
  b.segment("stay3_end", 3368 + s, 10).at(9, withGame([](GameRoot& g) { g.s_b.gotoAndPlay("h_atk"); }));
  runUp(b, "feverU", 3378 + s, 12);
  runUp(b, "feverD", 3417 + s, 11);
  b.segment("fever", 3455 + s, 1).at(0, sc::stop());

  const int first = 3462 + s;
  for (int n = 0; n < 10; ++n) {
    const std::string effect = "ef" + std::to_string(n + 1);
    b.segment(kStrikes[n].label, first + kStrikeLength * n, kStrikeLength)
        .at(0, kStrikes[n].hit)
        .blow(0)
        .at(0, [effect](Clip& self) {
          if (platform::ClipRef e = self.child(effect)) e->gotoAndPlay("st");
        })
        .at(kStrikeLength - 1, sc::stop());
  }
  // Zones and effects stand over the whole rush, so a strike keeps them: a
  // touch during a strike plays the next at once, and an effect plays out.
  const int last = first + 10 * kStrikeLength - 1;
  for (int n = 0; n < 10; ++n) {
    const double x = kZonesX + kZoneStep * (n % 5) - 2 * kZoneStep, y = kZonesY + (n < 5 ? 0 : 70);
    b.child("ef" + std::to_string(n + 1), "fever_effect", 3455 + s, last, x, y + 30);
    b.child("zone" + std::to_string(n + 1), kZoneClasses[n], 3455 + s, last, x, y);
  }
}

void clearResult(GameRoot& g) {
  g.maxStage = addWrap(g.maxStage, 1);
  g.bgm_stop();
  g.se_play_result1();
  g.savenowStage();
  g.savemaxStage();
}

void toTheMap(GameRoot& g, Clip& self) {
  g.bg_b.gotoAndPlay("heri");
  g.gotoAndPlay("go_i");
  self.gotoAndPlay("map");
}

void theEnd(GameRoot& g) {
  g.bgm_stop();
  g.se_play_move_heri();
  g.nowStage = 9;
  g.maxStage = 12;
  g.savenowStage();
  g.savemaxStage();
}

void endingPlays(GameRoot& g, Clip& self) {
  self.stop();
  g.ssn = "e";
  g.ssPlay();
}

void leapToHelicopter(HeroBuilder& b, int first) {
  b.segment("map", first, 22)
      .at(1, &G::se_play_se12)
      .at(10, &G::se_play_se13)
      .at(13, &G::seRun)
      .at(21, sc::gotoAndPlay("run_b"));
}

// The pose after a win, then the run off with no calls.
void waitAndRunOff(HeroBuilder& b, Form f) {
  const int wait = nextStopOf(f);
  b.segment("nextStop", wait, 1);
  b.segment("run_b", wait + 1, kRunOffLength).at(kRunOffLength - 1, sc::stop());
}

}  // namespace

void addFeverAndClear(HeroBuilder& b, Form f) {
  feverAndStrikes(b, shiftOf(f));
  if (f == Form::Character) {
    b.segment("clear", 3522, 70)
        .at(1, withGame(clearResult))
        .at(15, &G::btn_crea)
        .at(69, sc::stop());
    // The clear screen's Next plays the hero on; it stands left of where
    // the punch button was, so the last punches do not skip the clear.
    b.child("title", "hero_clear_title", 3537, 3591, 20, 110);
    b.child("crea", "btn_crea_MC2_1164", 3537, 3591, 55, 160);
    b.range(3592, 21).at(20, withGame(toTheMap));
    leapToHelicopter(b, 3613);
  } else {
    leapToHelicopter(b, 3658);
    b.range(3680, 56).at(16, &G::se_play_down1).at(55, sc::stop());
    b.range(3736, 16).at(5, &G::se_play_down1).at(15, sc::gotoAndPlay("stay"));
    b.segment("clear", 3752, 38).at(1, withGame(theEnd)).at(37, withGame(endingPlays));
  }
  waitAndRunOff(b, f);
}

void defineFeverAndClearClips(platform::Library& lib) {
  clips::definePicture(lib, "hero_clear_title", {Look::Shape::Rect, 0xF0C040, 200, 36, "Stage clear!", false});
  clips::definePicture(lib, "fight_win_title", {Look::Shape::Rect, 0xF0C040, 160, 30, "You win!", false});
  clips::definePicture(lib, "fight_ko_title", {Look::Shape::Rect, 0xE05040, 160, 30, "Knocked out!", false});
  // A burst that plays once from "st" and waits unseen on its first frame.
  platform::TimelineBuilder tl("fever_effect");
  tl.look({Look::Shape::Circle, 0xFFF0A0, 40, 40, "", false});
  tl.frame(1, sc::seq({sc::stop(), clips::show(false)}));
  tl.segment("st", 2, 6).at(0, clips::show(true)).at(5, sc::gotoAndStop(1));
  lib.define(tl.build());
}

}  // namespace zuvo::battle_anim
