// The fever window and the fever rush: strikes are counted while the rush
// runs, and one blow at its end pays damage and coins for all of them.
#include <cmath>
#include <cstdint>

#include "battle/fighters.h"
#include "battle/popups.h"

namespace zuvo {

namespace {

constexpr double kDamageCap = 1600;

// A strike takes no HP itself; it is only counted, and fEnd pays for the whole count.
void strike(GameRoot& g, const char* reaction, void (GameRoot::*sound)(), void (GameRoot::*popup)()) {
  battle::opponentClip(g).gotoAndPlay(reaction);
  (g.*sound)();
  (g.*popup)();
  g.fT();
}

double atLeastOne(double v) { return v < 1 ? 1 : v; }

}  // namespace

// One tick of the window. From timeNum2 at 2, two calls count down and the third closes it. Once a
// chance button has set gyCheck, the timeout branch is barred and the count may run below 0.
void GameRoot::gy2if() {
  if (timeNum2 <= 0 && !gyCheck) {
    setGy();
    battle::heroClip(*this).gotoAndPlay("stay3_end");
    battle::opponentClip(*this).gotoAndPlay("gy2_end");
  } else {
    timeNum2 -= 1;
    battle::opponentClip(*this).gotoAndPlay("gy2");
  }
}

void GameRoot::fed1() { strike(*this, "fd1", &GameRoot::se_play_1, &GameRoot::add_coin_f); }
void GameRoot::fed2() { strike(*this, "fd2", &GameRoot::se_play_2, &GameRoot::add_coin_f); }
void GameRoot::fed3() { strike(*this, "fd3", &GameRoot::se_play_3, &GameRoot::add_coin_f2); }
void GameRoot::fed4() { strike(*this, "fd4", &GameRoot::se_play_4, &GameRoot::add_coin_f3); }
void GameRoot::fed5() { strike(*this, "fd5", &GameRoot::se_play_5, &GameRoot::add_coin_f4); }

void GameRoot::fT() {
  f_n += 1;
  se_play_coin_f();
}

void GameRoot::fEnd() {
  const double d = atLeastOne(std::ceil(eD * fv));
  const double c = atLeastOne(std::ceil(cash * fc));
  // One share is paid even without a strike: a share of 5 gives 5 after none and 50 after nine.
  double damage = d + f_n * d;
  if (damage > kDamageCap) damage = kDamageCap;
  // The cap applies to damage only; coins grow with every strike.
  const double coins = c + f_n * c;
  dmageNum = Untyped(battle::numberString(toInt(damage)));
  coinNum = Untyped(battle::numberString(toInt(coins)));
  battle::popUp(*this, "m1", 120, 100);
  battle::popUp(*this, "fg", 55, 100);
  nhp_e = toInt(nhp_e - damage);
  setBar_e();
  coin = toInt(coin + coins);
  setCion();
  boundCoin();
  // Cleared so that the next rush does not pay for these strikes again.
  f_n = 0;
}

void GameRoot::feverEnd() {
  // Must come before the opponent's run is chosen, because "fall" or "end" depends on the HP left
  // after the payout.
  fEnd();
  cdR();
  battle::heroClip(*this).gotoAndPlay("jump");
  battle::opponentClip(*this).gotoAndPlay(nhp_e > 0 ? "fall" : "end");
  btn_off();
}

}  // namespace zuvo
