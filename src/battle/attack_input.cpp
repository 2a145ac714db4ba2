// Attack input: a tap runs the command check, then the hero plays the label
// the combo left for that side; the combo bar counts the turn's taps.
#include "battle/fighters.h"

namespace zuvo {

namespace {

using Routine = void (GameRoot::*)();

struct Side {
  Routine check;
  std::string GameRoot::*next;
  Routine gauge;
  const char* letter;
};

constexpr Side kPunch{&GameRoot::sPC, &GameRoot::atk_p, &GameRoot::countU, "p"};
constexpr Side kKick{&GameRoot::sKC, &GameRoot::atk_k, &GameRoot::countD, "k"};

void tap(GameRoot& g, const Side& s) {
  (g.*s.check)();
  battle::heroClip(g).gotoAndPlay(g.*s.next);
  g.combo();
  (g.*s.gauge)();
  g.icPK_at();
}

// The restart step seeds a new command with the tap that played it.
void seed(GameRoot& g, const Side& s) {
  g.cdN = s.letter;
  g.ctA = 1;
  g.reSetCtSp();
}

}  // namespace

void GameRoot::btnU() { tap(*this, kPunch); }
void GameRoot::btnD() { tap(*this, kKick); }

void GameRoot::reAtk() {
  atk_p = "p1";
  atk_k = "k1";
}

void GameRoot::reA() {
  cdN = "";
  ctA = 0;
  reSetCtSp();
  atk_p = "p7";
  atk_k = "k7";
}

void GameRoot::cdR() { reA(); }

void GameRoot::reP() { seed(*this, kPunch); }
void GameRoot::reK() { seed(*this, kKick); }

}  // namespace zuvo
