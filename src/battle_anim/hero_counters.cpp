// The hero's attacks outside its own turn: the two final blows of a dizzy
// window, the eleven counter throws and the two reflects of the opponent's
// specials.
#include <vector>

#include "battle_anim/hero_timeline.h"
#include "battle/fighters.h"
#include "core/clip_script.h"

namespace zuvo::battle_anim {

namespace {

using G = GameRoot;
namespace sc = platform::scripts;
using clips::withGame;

struct Cue {
  int at;
  Routine routine;
};

// A throw sets the counter bonus, lands one ordinary hit and walks back to
// the turn stance on its last frame. Each hit lands before its counters'
// fall checks the opponent's HP, so a lethal throw is seen there.
struct Throw {
  const char* label;
  int first;
  int length;
  std::vector<Cue> cues;
};

// clang-format off
const std::vector<Throw>& throws() {
  static const std::vector<Throw> rows = {
    {"Bdrop",   2352, 55, {{1, &G::tmDc}, {2, &G::se_play_sp}, {8, &G::se_play_kaiten}, {16, &G::se_play_se13}, {16, &G::dgp}}},
    {"Wwind",   2407, 54, {{1, &G::se_play_defense1}, {1, &G::tmDc}, {13, &G::se_play_kaiten}, {25, &G::dgp}, {26, &G::se_play_se13}}},
    {"Inage",   2461, 51, {{1, &G::tmDc}, {2, &G::se_play_kaiten2}, {10, &G::se_play_kaiten}, {13, &G::dgk}, {13, &G::se_play_counter}}},
    {"Supper",  2512, 41, {{1, &G::tmDc}, {2, &G::se_play_kaiten}, {3, &G::se_play_counter}, {6, &G::dgk}}},
    {"Ssalt",   2553, 45, {{1, &G::tmDc}, {2, &G::se_play_kaiten}, {7, &G::dgp}, {7, &G::se_play_counter}}},
    {"Rkick",   2598, 53, {{1, &G::tmDc}, {2, &G::se_play_kaiten}, {13, &G::dgp}, {13, &G::se_play_8}}},
    {"Tneck",   2651, 48, {{1, &G::tmDc}, {2, &G::se_play_kaiten}, {11, &G::se_play_counter}, {12, &G::dgp}}},
    {"Jpanchi", 2699, 39, {{1, &G::tmDc}, {13, &G::se_play_kaiten}, {16, &G::se_play_counter}, {17, &G::dgk},
                           {19, &G::se_play_kaiten}, {22, &G::se_play_counter}}},
    {"Dscrew",  2738, 24, {{1, &G::tmDc}, {2, &G::se_play_kaiten}, {10, &G::se_play_counter}, {11, &G::dgk}}},
    {"Wwind2",  2762, 26, {{2, &G::tmDc}, {3, &G::se_play_kaiten}, {6, &G::se_play_1}, {11, &G::se_play_kaiten},
                           {14, &G::se_play_counter}, {23, &G::dgp}}},
    {"Lkick",   2788, 57, {{1, &G::se_play_counter2}, {1, &G::tmDc}, {2, &G::se_play_kaiten}, {21, &G::dgp}, {21, &G::se_play_8}}},
  };
  return rows;
}
// clang-format on

// A final blow: the opponent's finisher reaction, then the bar dims and both
// chance windows refill, the counter sound, and one blow of six basic hits,
// eight frames after the reaction began.
struct FinalBlow {
  const char* label;
  int first;
  int length;
  const char* reaction;
  int reactAt;
  int dimAt;
  int soundAt;
  int hitAt;
  Routine blow;
};
constexpr FinalBlow kFinalBlows[] = {
    {"sya_w", 2227, 60, "sya", 8, 14, 15, 16, &G::dmgk6},
    {"sya_e", 2287, 65, "syae", 15, 22, 22, 23, &G::dmgp6},
};

platform::Script opponentPlays(const char* run) {
  return withGame([run](GameRoot& g) { battle::opponentClip(g).gotoAndPlay(run); });
}

// A reflect: four hits of a thirtieth of the opponent's full HP, each with a sound.
void reflect(HeroBuilder& b, const char* label, int first, int length) {
  b.segment(label, first, length).at(2, &G::se_play_counter);
  for (int at : {7, 10, 13, 16}) b.at(at, &G::dmgb).blow(at).at(at + 1, &G::se_play_8);
  b.at(length - 1, sc::gotoAndPlay("stay"));
}

}  // namespace

void addFinalBlowsAndCounters(HeroBuilder& b) {
  for (const FinalBlow& f : kFinalBlows) {
    b.segment(f.label, f.first, f.length)
        .at(f.reactAt, opponentPlays(f.reaction))
        .at(f.dimAt, &G::alphaOn)
        .at(f.dimAt, &G::setGy)
        .at(f.soundAt, &G::se_play_counter)
        .at(f.hitAt, f.blow)
        .blow(f.hitAt)
        .at(f.length - 1, sc::stop());
  }
  for (const Throw& t : throws()) {
    b.segment(t.label, t.first, t.length);
    for (const Cue& c : t.cues) {
      b.at(c.at, c.routine);
      if (c.routine == &G::dgp || c.routine == &G::dgk) b.blow(c.at);
    }
    b.at(t.length - 1, sc::gotoAndPlay("stay"));
  }
  reflect(b, "RefP", 2845, 49);
  reflect(b, "RefK", 2894, 52);
}

}  // namespace zuvo::battle_anim
