// Turn flow: the cover over the battle buttons, the ends of the hero's
// attacks with the fever draw, the ends of counters and specials, the
// knock-out test, the wait for the next button, and the flinches.
#include "battle/fighters.h"

namespace zuvo {

namespace {

using battle::heroClip;
using battle::opponentClip;

void cover(const GameRoot& g, const char* state) { g.s_b.find("btn_mask").gotoAndPlay(state); }

// `afterHit` is where the hero goes when the opponent is beaten or falls:
// it hops back after a combo that ran out, and stays on guard when out of breath.
void endAttacks(GameRoot& g, const char* afterHit) {
  g.cdR();
  g.rNum();
  if (g.nhp_e <= 0) {
    opponentClip(g).gotoAndPlay("end");
    heroClip(g).gotoAndPlay(afterHit);
    g.btn_end();
  } else if (std::int64_t{g.r_num} + g.fi < g.gy2Num) {  // a huge resistance never opens it
    heroClip(g).gotoAndPlay("stay3");
    opponentClip(g).gotoAndPlay("gy2");
    g.btn_on();
  } else {
    opponentClip(g).gotoAndPlay("fall");
    heroClip(g).gotoAndPlay(afterHit);
    g.btn_end();
  }
}

// A counter or a special has ended the exchange: the opponent falls, or is beaten.
void endExchange(GameRoot& g) {
  opponentClip(g).gotoAndPlay(g.nhp_e > 0 ? "fall_cr" : "end");
  g.btn_off();
}

void moveOn(GameRoot& g, const char* heroRun) {
  g.bg_b.find("bg").play();
  heroClip(g).gotoAndPlay(heroRun);
  g.eneBoxBossJudg();
  g.btn_off();
}

void heroHurt(GameRoot& g, const char* label) {
  heroClip(g).gotoAndPlay(label);
  g.add_d_h();
}

void flinch(const GameRoot& g, const char* label) { opponentClip(g).gotoAndPlay(label); }

}  // namespace

void GameRoot::btn_on() { cover(*this, "atk"); }
void GameRoot::btn_off() { cover(*this, "df"); }
void GameRoot::btn_end() { cover(*this, "end"); }
void GameRoot::btn_crea() { cover(*this, "screa"); }

void GameRoot::atk_end() { endAttacks(*this, "jump"); }
void GameRoot::nost_end() { endAttacks(*this, "stay2"); }
void GameRoot::cr_end() { endExchange(*this); }
void GameRoot::sp_end() { endExchange(*this); }

void GameRoot::hD() {
  if (!(nhp_h <= 0)) return;
  heroClip(*this).gotoAndPlay(nowStage > 9 ? "end_boss" : "end_h");
  opponentClip(*this).stop();
}

void GameRoot::heroStay() {
  heroClip(*this).gotoAndStop("nextStop");
  btn_on();
  icon_k.gotoAndPlay("ns");
  icon_p.gotoAndPlay("ns");
}

void GameRoot::bgChange1() { moveOn(*this, "run"); }
void GameRoot::bgChange2() { moveOn(*this, "jumprun"); }

void GameRoot::h_d1() { heroHurt(*this, "d1"); }
void GameRoot::h_d2() { heroHurt(*this, "d2"); }
void GameRoot::h_d3() { heroHurt(*this, "d3"); }
void GameRoot::h_d4() { heroHurt(*this, "d4"); }
void GameRoot::h_d5() { heroHurt(*this, "d5"); }
void GameRoot::h_d6() { heroHurt(*this, "d6"); }

// The opponent's flinches, each a run of its own timeline.
#define ZUVO_FLINCH(routine, label) \
  void GameRoot::routine() { flinch(*this, label); }
ZUVO_FLINCHES(ZUVO_FLINCH)
#undef ZUVO_FLINCH

}  // namespace zuvo
