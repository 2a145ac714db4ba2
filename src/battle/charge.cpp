// Charge gauges and special moves: a full gauge turns a press into a charge,
// the owned specials of that side are offered, and one is launched or the
// charge is cancelled.
#include <cstddef>

#include "battle/fighters.h"
#include "core/checked.h"

namespace zuvo {

namespace {

using Routine = void (GameRoot::*)();

// One side of the charge rules, written as member pointers so that charge, offer, cancel and
// launch each serve punch and kick from a table instead of in two copies. The button names stand
// in the order of the specials list: button i is shown for entry i.
struct Side {
  std::int32_t GameRoot::*gauge;
  std::uint32_t full;
  bool GameRoot::*owned;
  IntList GameRoot::*specials;
  Routine tap;
  const char* longPress;  // the attack buttons' run that leads to the charge
  const char* stance;     // the hero's charge stance
  const char* buttons[4];
  Routine iconSp;
  Routine iconAt;
  Routine redraw;
  Routine save;
};

constexpr Side kPunch{.gauge = &GameRoot::u_p,
                      .full = GameRoot::lNumP,
                      .owned = &GameRoot::spPoss,
                      .specials = &GameRoot::allSPp,
                      .tap = &GameRoot::btnU,
                      .longPress = "stP",
                      .stance = "btn_1",
                      .buttons = {"spP1", "spP2", "spP3", "spP4"},
                      .iconSp = &GameRoot::icP_sp,
                      .iconAt = &GameRoot::icP_at,
                      .redraw = &GameRoot::setP,
                      .save = &GameRoot::saveu_p};
constexpr Side kKick{.gauge = &GameRoot::d_p,
                     .full = GameRoot::lNumK,
                     .owned = &GameRoot::skPoss,
                     .specials = &GameRoot::allSPk,
                     .tap = &GameRoot::btnD,
                     .longPress = "stK",
                     .stance = "btn_2",
                     .buttons = {"spK1", "spK2", "spK3", "spK4"},
                     .iconSp = &GameRoot::icK_sp,
                     .iconAt = &GameRoot::icK_at,
                     .redraw = &GameRoot::setK,
                     .save = &GameRoot::saved_p};

platform::ClipRef attackButtons(const GameRoot& g) { return battle::heroClip(g).child("btnPK_MC"); }

void charge(GameRoot& g, const Side& s) {
  // Without the side's owned flag the press does nothing here, not even the plain tap.
  if (!(g.*s.owned)) return;
  // Compared as double because the gauge is signed and the limit unsigned: in an integer
  // comparison a negative gauge would turn into a huge value and count as full.
  if (static_cast<double>(g.*s.gauge) < s.full) {
    (g.*s.tap)();
  } else {
    attackButtons(g).gotoAndPlay(s.longPress);
  }
}

// The buttons of the owned specials of a side, each sent to `run`.
void ownedButtons(const GameRoot& g, const Side& s, const char* run) {
  const platform::ClipRef buttons = attackButtons(g);
  for (std::size_t i = 0; i < std::size(s.buttons); ++i) {
    // An entry the list does not hold reads as 0, so a short list leaves the remaining buttons at
    // rest.
    if (at(g.*s.specials, i, 0) == 1) buttons.child(s.buttons[i]).gotoAndPlay(run);
  }
}

// Nothing is spent yet: the gauge stays full until launch, so the offer can still be cancelled.
// The "st" run makes each owned button visible and arms it on its last frame.
void offer(GameRoot& g, const Side& s) {
  (g.*s.iconSp)();
  battle::heroClip(g).gotoAndPlay(s.stance);
  ownedButtons(g, s, "st");
}

// The gauge keeps its value, so the icon's "at" run finds it still full and moves on to "full",
// and the next press can lead to the charge again.
void cancel(GameRoot& g, const Side& s) {
  g.icPK_at();
  battle::heroClip(g).gotoAndPlay("stay_1");
  ownedButtons(g, s, "end");
}

// Tests neither ownership nor the gauge; it relies on ownedButtons having sent only the buttons of
// owned specials to "st", where they start listening.
void launch(GameRoot& g, const Side& s, Routine ability, const char* run) {
  (g.*ability)();
  battle::heroClip(g).gotoAndPlay(run);
  // Both timelines need a run of this name, since one label drives the two fighters together.
  battle::opponentClip(g).gotoAndPlay(run);
  // Emptied before the icon goes to "at", whose first frame checks the gauge and would otherwise
  // jump to "full"; the save that follows also comes after the reset.
  g.*s.gauge = 0;
  (g.*s.redraw)();
  g.reSpBar();
  (g.*s.iconAt)();
  (g.*s.save)();
}

}  // namespace

void GameRoot::chargeU() { charge(*this, kPunch); }
void GameRoot::chargeD() { charge(*this, kKick); }
void GameRoot::btnP_LongPress() { offer(*this, kPunch); }
void GameRoot::btnK_LongPress() { offer(*this, kKick); }
void GameRoot::resetAtkBtnP() { cancel(*this, kPunch); }
void GameRoot::resetAtkBtnK() { cancel(*this, kKick); }

// Each special: its side, its family's ability experience, the run both fighters play.
void GameRoot::sp_p1() { launch(*this, kPunch, &GameRoot::abAtk1, "spp1"); }
void GameRoot::sp_p2() { launch(*this, kPunch, &GameRoot::abAtk2, "spp2"); }
void GameRoot::sp_p3() { launch(*this, kPunch, &GameRoot::abAtk3, "spp3"); }
void GameRoot::sp_p4() { launch(*this, kPunch, &GameRoot::abAtk4, "spp4"); }
void GameRoot::sp_k1() { launch(*this, kKick, &GameRoot::abAtk5, "spk1"); }
void GameRoot::sp_k2() { launch(*this, kKick, &GameRoot::abAtk6, "spk2"); }
void GameRoot::sp_k3() { launch(*this, kKick, &GameRoot::abAtk7, "spk3"); }
void GameRoot::sp_k4() { launch(*this, kKick, &GameRoot::abAtk8, "spk4"); }

// Icons and bars.
void GameRoot::icP_at() { icon_p.gotoAndPlay("at"); }
void GameRoot::icK_at() { icon_k.gotoAndPlay("at"); }
// Also rests both bars, which icP_at and icK_at leave alone; launch therefore calls reSpBar
// itself.
void GameRoot::icPK_at() {
  icon_p.gotoAndPlay("at");
  icon_k.gotoAndPlay("at");
  reSpBar();
}
void GameRoot::icPK_df() {
  icon_p.gotoAndPlay("df");
  icon_k.gotoAndPlay("df");
}
void GameRoot::icP_sp() {
  icon_p.gotoAndPlay("sp");
  pBar.gotoAndPlay("sp");
}
void GameRoot::icK_sp() {
  icon_k.gotoAndPlay("sp");
  kBar.gotoAndPlay("sp");
}
// The "sp" run of a bar loops back to its own start, so a bar glows until something sends it away;
// frame 1 stops it.
void GameRoot::reSpBar() {
  pBar.gotoAndPlay(1);
  kBar.gotoAndPlay(1);
}

}  // namespace zuvo
