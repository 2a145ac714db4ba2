// The guard: an opponent's hit meets the guard state the hero's stance left,
// and a press of the right height just before the hit turns into a counter.
#include <array>
#include <cstddef>
#include <iterator>

#include "battle/fighters.h"

namespace zuvo {

namespace {

using Routine = void (GameRoot::*)();

// One opponent attack: the hurt of a clean hit, the counter of a timely press.
struct Attack {
  Routine hurt;
  Routine counter;
};

constexpr Attack kPunches[] = {
    {&GameRoot::h_d4, &GameRoot::cr_p1}, {&GameRoot::h_d1, &GameRoot::cr_p2}, {&GameRoot::h_d5, &GameRoot::cr_p3},
    {&GameRoot::h_d3, &GameRoot::cr_p4}, {&GameRoot::h_d4, &GameRoot::cr_p5}, {&GameRoot::h_d5, &GameRoot::cr_p6},
    {&GameRoot::h_d2, &GameRoot::cr_p7}, {&GameRoot::h_d6, &GameRoot::cr_p8},
};
constexpr Attack kKicks[] = {
    {&GameRoot::h_d4, &GameRoot::cr_k1}, {&GameRoot::h_d2, &GameRoot::cr_k2}, {&GameRoot::h_d5, &GameRoot::cr_k3},
    {&GameRoot::h_d2, &GameRoot::cr_k4}, {&GameRoot::h_d4, &GameRoot::cr_k5}, {&GameRoot::h_d1, &GameRoot::cr_k6},
    {&GameRoot::h_d6, &GameRoot::cr_k7}, {&GameRoot::h_d2, &GameRoot::cr_k8},
};

// The guard of the attack's own height counters or holds; the other one halves.
struct Guards {
  const char* counterState;
  const char* holdState;
  Routine held;       // after the quarter damage
  Routine wrongSide;  // after the half damage
};
constexpr Guards kAgainstPunch{"df1_cr", "df1", &GameRoot::df_p2, &GameRoot::df_k};
constexpr Guards kAgainstKick{"df2_cr", "df2", &GameRoot::df_k2, &GameRoot::df_p};

void resolveHit(GameRoot& g, const Attack& a, const Guards& side) {
  if (g.h_df == "hit") {
    g.dmg_h_hp();
    (g.*a.hurt)();
  } else if (g.h_df == side.counterState) {
    (g.*a.counter)();
  } else if (g.h_df == side.holdState) {
    g.dmg_h_hp2();
    (g.*side.held)();
  } else if (g.h_df == "df1_cr" || g.h_df == "df1" || g.h_df == "df2_cr" || g.h_df == "df2") {
    g.dmg_h_hp1();
    (g.*side.wrongSide)();
  }
  g.h_df_r();
}

// Guard states in the order of the special tables below.
constexpr const char* kStates[] = {"hit", "df1_cr", "df1", "df2_cr", "df2"};
// What a special meets in each state; a clean one (no routine) plays "sd1".
// No damage is taken here: the hero's reaction runs deal their chips.
using SpecialAnswers = std::array<Routine, std::size(kStates)>;
constexpr SpecialAnswers kSpecialPunch = {nullptr, &GameRoot::cr_sp1, &GameRoot::df_sp2, &GameRoot::df_sk,
                                          &GameRoot::df_sk};
constexpr SpecialAnswers kSpecialKick = {nullptr, &GameRoot::df_sp, &GameRoot::df_sp, &GameRoot::cr_sk1,
                                         &GameRoot::df_sk2};

void resolveSpecial(GameRoot& g, const SpecialAnswers& byState) {
  for (std::size_t i = 0; i < std::size(kStates); ++i) {
    if (g.h_df != kStates[i]) continue;
    if (byState[i]) {
      (g.*byState[i])();
    } else {
      battle::heroClip(g).gotoAndPlay("sd1");
    }
    break;
  }
  g.h_df_r();
}

// A counter: the hero's throw and the opponent's own counter run, in one call.
void counter(GameRoot& g, const char* throwLabel, const char* opponentRun) {
  battle::heroClip(g).gotoAndPlay(throwLabel);
  battle::opponentClip(g).gotoAndPlay(opponentRun);
}

void guarded(GameRoot& g, const char* heroLabel, Routine popup) {
  battle::heroClip(g).gotoAndPlay(heroLabel);
  if (popup) (g.*popup)();
}

}  // namespace

void GameRoot::h_df_r() { h_df = "hit"; }

#define ZUVO_HIT(n)                                                        \
  void GameRoot::eP##n() { resolveHit(*this, kPunches[(n) - 1], kAgainstPunch); } \
  void GameRoot::eK##n() { resolveHit(*this, kKicks[(n) - 1], kAgainstKick); }
ZUVO_HIT(1) ZUVO_HIT(2) ZUVO_HIT(3) ZUVO_HIT(4) ZUVO_HIT(5) ZUVO_HIT(6) ZUVO_HIT(7) ZUVO_HIT(8)
#undef ZUVO_HIT

void GameRoot::eSP1() { resolveSpecial(*this, kSpecialPunch); }
void GameRoot::eSK1() { resolveSpecial(*this, kSpecialKick); }

// The counter throws: the hero's throw label, the opponent's run of the routine's name.
#define ZUVO_COUNTER(name, throwLabel) \
  void GameRoot::name() { counter(*this, throwLabel, #name); }
ZUVO_COUNTER(cr_p1, "Bdrop") ZUVO_COUNTER(cr_p2, "Jpanchi") ZUVO_COUNTER(cr_p3, "Inage") ZUVO_COUNTER(cr_p4, "Bdrop")
ZUVO_COUNTER(cr_p5, "Tneck") ZUVO_COUNTER(cr_p6, "Inage") ZUVO_COUNTER(cr_p7, "Jpanchi") ZUVO_COUNTER(cr_p8, "Supper")
ZUVO_COUNTER(cr_k1, "Dscrew") ZUVO_COUNTER(cr_k2, "Wwind2") ZUVO_COUNTER(cr_k3, "Lkick") ZUVO_COUNTER(cr_k4, "Wwind")
ZUVO_COUNTER(cr_k5, "Ssalt") ZUVO_COUNTER(cr_k6, "Dscrew") ZUVO_COUNTER(cr_k7, "Rkick") ZUVO_COUNTER(cr_k8, "Rkick")
ZUVO_COUNTER(cr_sp1, "RefP") ZUVO_COUNTER(cr_sk1, "RefK")
#undef ZUVO_COUNTER

// Guarded hits: the routine names the guard, the hero label its reaction.
void GameRoot::df_p2() { guarded(*this, "df_p", &GameRoot::add_d_h2); }
void GameRoot::df_p() { guarded(*this, "df_p2", &GameRoot::add_d_h1); }
void GameRoot::df_k2() { guarded(*this, "df_k", &GameRoot::add_d_h2); }
void GameRoot::df_k() { guarded(*this, "df_k2", &GameRoot::add_d_h1); }
void GameRoot::df_sp2() { guarded(*this, "df_sp2", nullptr); }
void GameRoot::df_sp() { guarded(*this, "df_sp", nullptr); }
void GameRoot::df_sk2() { guarded(*this, "df_sk2", nullptr); }
void GameRoot::df_sk() { guarded(*this, "df_sk", nullptr); }

}  // namespace zuvo
