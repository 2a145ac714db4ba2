// Pop-ups: the damage and coin numbers, the combo-coin, fever-coin and
// level-up banners, the number strings the numbers show, and their clips.
#include "battle/popups.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_script.h"
#include "platform/stage.h"

namespace zuvo {

namespace battle {

std::string numberString(std::int64_t value) {
  std::string text = std::to_string(value);
  // The size test must guard the subtraction: it is unsigned, so six or more digits would wrap to
  // a huge fill count. 42 becomes "aaa42" and 0 becomes "aaaa0".
  if (text.size() < 5) text.insert(0, 5 - text.size(), 'a');
  return text;
}

void popUp(GameRoot& g, std::string_view className, double x, double y) {
  g.stage().spawn(className, g, x, y);
}

}  // namespace battle

namespace {

using battle::numberString;
using battle::popUp;

// ---- Clip classes ------------------------------------------------------------

using platform::Clip;
using platform::Script;
using platform::TimelineBuilder;

// The index here is both the position in the text and the place in the row, so reordering the
// names would scramble the numbers.
constexpr const char* kDigits[] = {"d5", "d4", "d3", "d2", "d1"};  // left to right

// A number pop-up shows the first five characters of its text, one per digit.
Script showNumber(Untyped GameRoot::* field) {
  // The field is read once, when frame 1 runs, so a later change to it does not alter a number
  // already showing. "aaa42" sends d5, d4 and d3 to "na", d2 to "n4" and d1 to "n2"; 123456 shows
  // as 12345.
  return clips::withGame([field](GameRoot& g, Clip& self) {
    const std::string text = (g.*field).text();
    platform::ClipRef number = self.child("dNum");
    for (std::size_t i = 0; i < std::size(kDigits) && i < text.size(); ++i) {
      number.child(kDigits[i]).gotoAndStop("n" + std::string(1, text[i]));
    }
  });
}

// The family that rose: frame 1 is blank and "ab0".."ab7" follow.
Script showFamily() {
  return [](Clip& self) {
    // Stopping first leaves the clip on its blank frame when no game is found.
    self.stop();
    if (GameRoot* g = clips::gameOf(self)) self.gotoAndStop(g->lvab);
  };
}

// One row of the table from which definePopupClips builds a clip. Fields left out of a row mean no
// number, no sound effect and no family picture.
struct PopupClass {
  const char* name;
  int lastFrame;                        // shows this frame, then takes itself off
  Untyped GameRoot::* text = nullptr;   // number pop-ups: the text they show
  bool levelUp = false;                 // plays the level-up effect on frame 3
  bool family = false;                  // holds the picture of the family that rose
};

// The three "m" classes up to m2 read dmageNum, while m5, nc and fg read coinNum. Rows with
// levelUp need more than three frames, or the clip would be gone before its effect plays.
const PopupClass kPopups[] = {
    {"m0", 16, &GameRoot::dmageNum},
    {"m1", 16, &GameRoot::dmageNum},
    {"m2", 22, &GameRoot::dmageNum},
    {"m5", 40, &GameRoot::coinNum},
    {"nc", 16, &GameRoot::coinNum},
    {"fg", 16, &GameRoot::coinNum},
    {"gb5", 11},
    {"gb6", 12},
    {"gb7", 12},
    {"gb8", 14},
    {"gb9", 14},
    {"gb10", 14},
    {"gf", 11},
    {"gf2", 11},
    {"gf3", 11},
    {"gf4", 11},
    {"lv", 35, nullptr, true},
    {"lvI", 55, nullptr, true},
    {"lvP", 55, nullptr, true, true},
    {"lvK", 55, nullptr, true, true},
};

// Width and spacing are the same, so the digits stand edge to edge at x = 0, 14, 28, 42 and 56, 70
// wide in all.
constexpr double kDigitWidth = 14;

void defineDigits(platform::Library& lib) {
  TimelineBuilder digit("num_digit");
  digit.look({platform::Look::Shape::None, 0xFFFFFF, kDigitWidth, 20, "", true});
  // Frame 1 stops the digit so that it waits for showNumber instead of running through all the
  // figures.
  digit.frames(12).frame(1, platform::scripts::stop());
  // Frame 1 is taken by the stop, so "n0" is frame 2 and "n9" is frame 11.
  for (int d = 0; d <= 9; ++d) digit.label("n" + std::to_string(d), d + 2);
  // "na" matches the fill letter of numberString; changing that letter means changing this label
  // too.
  digit.label("na", 12);
  lib.define(digit.build());

  TimelineBuilder number("dNum");
  for (std::size_t i = 0; i < std::size(kDigits); ++i) {
    number.child(kDigits[i], "num_digit", 1, 1, kDigitWidth * static_cast<double>(i), 0);
  }
  lib.define(number.build());

  TimelineBuilder family("lvupK_1053");
  family.frames(9).frame(1, showFamily());
  // "ab0" is frame 2 and "ab7" is frame 9, the last one; lvab has to hold one of these labels.
  for (int i = 0; i < 8; ++i) family.label("ab" + std::to_string(i), i + 2);
  lib.define(family.build());
}

}  // namespace

void definePopupClips(platform::Library& lib) {
  defineDigits(lib);
  for (const PopupClass& p : kPopups) {
    TimelineBuilder tl(p.name);
    tl.frames(p.lastFrame);
    if (p.text) {
      tl.look({platform::Look::Shape::None, 0xFFFFFF, kDigitWidth * 5, 20, "", false});
      tl.child("dNum", "dNum", 1, p.lastFrame);
      // The number is set on the first frame only, which is enough because the clip removes itself
      // on its last frame and does not loop.
      tl.frame(1, showNumber(p.text));
    } else {
      tl.look({platform::Look::Shape::Frame, 0xF0C030, 160, 40, p.name, false});
    }
    if (p.levelUp) tl.frame(3, clips::call(&GameRoot::se_play_levelup));
    if (p.family) tl.child("ab", "lvupK_1053", 1, p.lastFrame);
    tl.frame(p.lastFrame, clips::removeSelf());
    lib.define(tl.build());
  }
}

// ---- Number strings ---------------------------------------------------------------

namespace {

// All damage numbers share this one field, so each text has to be built just before its own
// pop-up.
void damageText(GameRoot& g, std::int64_t value) { g.dmageNum = Untyped(numberString(value)); }

std::int64_t slot(const GameRoot& g, std::size_t i) { return at(g.spDmg, i, 0); }

}  // namespace

void GameRoot::dmg_h_play() { damageText(*this, dmg_h); }
void GameRoot::dmg_h_play1() { damageText(*this, dmg_h1); }
void GameRoot::dmg_h_play2() { damageText(*this, dmg_h2); }
void GameRoot::dmg_h_playb() { damageText(*this, dmg_b); }
// dmg_e is widened before tmD is added, so the sum is made in 64 bits.
void GameRoot::dmg_e_play() { damageText(*this, std::int64_t{dmg_e} + tmD); }
void GameRoot::dmg_e_p() { damageText(*this, dmg_e); }

// Entry k - 1 of spDmg: punch families 1-4, then kick families 1-4.
#define ZUVO_SPECIAL_TEXT(k) \
  void GameRoot::dmg_sp##k##_e_play() { damageText(*this, slot(*this, (k) - 1) + r_d); }
// Family 2 of the kicks is k = 6 and reads entry 5. r_d is added as it stands; no new draw is made
// here.
ZUVO_SPECIAL_TEXT(1) ZUVO_SPECIAL_TEXT(2) ZUVO_SPECIAL_TEXT(3) ZUVO_SPECIAL_TEXT(4)
ZUVO_SPECIAL_TEXT(5) ZUVO_SPECIAL_TEXT(6) ZUVO_SPECIAL_TEXT(7) ZUVO_SPECIAL_TEXT(8)
#undef ZUVO_SPECIAL_TEXT

void GameRoot::coin_p() {
  // Building this text also pays the cash out, so calling it again just to refresh the number
  // would pay twice. The text shows the amount gained, not the new total.
  coin = addWrap(coin, cash);
  coinNum = Untyped(numberString(cash));
}

// ---- Creators ------------------------------------------------------------------------

namespace {

// The builder goes first so that the shared text is ready when the new clip's frame 1 reads it;
// the other way round, an older number could appear.
void numberPopUp(GameRoot& g, void (GameRoot::*builder)(), const char* className, double x, double y) {
  (g.*builder)();
  popUp(g, className, x, y);
}

}  // namespace

void GameRoot::add_d_h() { numberPopUp(*this, &GameRoot::dmg_h_play, "m0", 50, 100); }
// Follows the half damage of a guard on the wrong side, by way of df_p or df_k. add_d_h2 follows
// the quarter damage of a held guard, by way of df_p2 or df_k2.
void GameRoot::add_d_h1() { numberPopUp(*this, &GameRoot::dmg_h_play1, "m0", 50, 100); }
void GameRoot::add_d_h2() { numberPopUp(*this, &GameRoot::dmg_h_play2, "m0", 50, 100); }
void GameRoot::add_d_b() { numberPopUp(*this, &GameRoot::dmg_h_playb, "m0", 50, 100); }
void GameRoot::add_d_e() { numberPopUp(*this, &GameRoot::dmg_e_play, "m1", 120, 90); }
// Same text as add_d_e, but in m2, which stays for 22 frames instead of 16.
void GameRoot::add_critical() { numberPopUp(*this, &GameRoot::dmg_e_play, "m2", 120, 90); }
void GameRoot::addd() { numberPopUp(*this, &GameRoot::dmg_e_p, "m1", 120, 90); }

// The second argument is the kick's number in the spDmg order, always k + 4: add_spk3_d_e shows
// the text of dmg_sp7_e_play.
#define ZUVO_SPECIAL_POPUPS(k, kick)                                                                    \
  void GameRoot::add_spp##k##_d_e() { numberPopUp(*this, &GameRoot::dmg_sp##k##_e_play, "m1", 120, 90); } \
  void GameRoot::add_spk##k##_d_e() { numberPopUp(*this, &GameRoot::dmg_sp##kick##_e_play, "m1", 120, 90); }
ZUVO_SPECIAL_POPUPS(1, 5) ZUVO_SPECIAL_POPUPS(2, 6) ZUVO_SPECIAL_POPUPS(3, 7) ZUVO_SPECIAL_POPUPS(4, 8)
#undef ZUVO_SPECIAL_POPUPS

void GameRoot::add_coin_n() { numberPopUp(*this, &GameRoot::coin_p, "m5", 55, 100); }
// The nc clip shows coinNum, so bash_p must leave its text there.
void GameRoot::add_nc() { numberPopUp(*this, &GameRoot::bash_p, "nc", start_point, 0); }

void GameRoot::add_gb5() { popUp(*this, "gb5", 0, 0); }
void GameRoot::add_gb6() { popUp(*this, "gb6", 0, 0); }
void GameRoot::add_gb7() { popUp(*this, "gb7", 0, 0); }
void GameRoot::add_gb8() { popUp(*this, "gb8", 0, 0); }
void GameRoot::add_gb9() { popUp(*this, "gb9", 0, 0); }
void GameRoot::add_gb10() { popUp(*this, "gb10", 0, 0); }
void GameRoot::add_coin_f() { popUp(*this, "gf", 0, 0); }
void GameRoot::add_coin_f2() { popUp(*this, "gf2", 0, 0); }
void GameRoot::add_coin_f3() { popUp(*this, "gf3", 0, 0); }
void GameRoot::add_coin_f4() { popUp(*this, "gf4", 0, 0); }
void GameRoot::add_lv() { popUp(*this, "lv", 0, 0); }
void GameRoot::add_lvItem() { popUp(*this, "lvI", 0, 0); }
// Here and in add_lvK, lvab must be set before the call, because the family picture is chosen
// once, on its first frame.
void GameRoot::add_lvP() { popUp(*this, "lvP", 0, 0); }
void GameRoot::add_lvK() { popUp(*this, "lvK", 0, 0); }

void GameRoot::add_coin() {
  // A drop is running: an exit asked for meanwhile waits for its end.
  noget = true;
  // Both flags are cleared before the clip is created, so nothing left from earlier carries over
  // into this drop.
  taxitap = false;
  heritap = false;
  popUp(*this, "g1", 120, 115);
}

}  // namespace zuvo
