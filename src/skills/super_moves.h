// The eight super moves bought for gems: one row each, from which the back
// room's scrolls, their buy routines and the skill list's second page are made.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo::skills {

struct SuperMove {
  int number;  // 1 to 4 the punch moves, 5 to 8 the kick moves
  IntList GameRoot::*owned;
  int entry;
  bool GameRoot::*sideOwned;  // the side's flag: its gauge fills
  void (GameRoot::*saveSide)();
  void (GameRoot::*saveOwned)();
  std::int32_t GameRoot::*price;
  void (GameRoot::*buy)();
  const char* scroll;  // the room's scroll class
  const char* name;
  const char* line;  // what the master and the skill list say of it
};

using G = GameRoot;

// clang-format off
inline const std::array<SuperMove, 8> kSuperMoves{{
//  n  owned     entry side         save side        save owned       price      buy            scroll
  {1, &G::allSPp, 0, &G::spPoss, &G::savespPoss, &G::saveallSPp, &G::ssP1, &G::buy_sp_1, "sp_d_makimono_sp1_1214",
   "Punch super 1", "A storm of quick jabs."},
  {2, &G::allSPp, 1, &G::spPoss, &G::savespPoss, &G::saveallSPp, &G::ssP2, &G::buy_sp_2, "sp_d_makimono_sp2_1219",
   "Punch super 2", "A spinning double hook."},
  {3, &G::allSPp, 2, &G::spPoss, &G::savespPoss, &G::saveallSPp, &G::ssP3, &G::buy_sp_3, "sp_d_makimono_sp3_1220",
   "Punch super 3", "A flying elbow smash."},
  {4, &G::allSPp, 3, &G::spPoss, &G::savespPoss, &G::saveallSPp, &G::ssP4, &G::buy_sp_4, "sp_d_makimono_sp4_1221",
   "Punch super 4", "The thunder fist."},
  {5, &G::allSPk, 0, &G::skPoss, &G::saveskPoss, &G::saveallSPk, &G::ssP5, &G::buy_sp_5, "sp_d_makimono_sp5_1222",
   "Kick super 1", "A whirlwind of low kicks."},
  {6, &G::allSPk, 1, &G::skPoss, &G::saveskPoss, &G::saveallSPk, &G::ssP6, &G::buy_sp_6, "sp_d_makimono_sp6_1223",
   "Kick super 2", "A rising crescent kick."},
  {7, &G::allSPk, 2, &G::skPoss, &G::saveskPoss, &G::saveallSPk, &G::ssP7, &G::buy_sp_7, "sp_d_makimono_sp7_1224",
   "Kick super 3", "A diving heel drop."},
  {8, &G::allSPk, 3, &G::skPoss, &G::saveskPoss, &G::saveallSPk, &G::ssP8, &G::buy_sp_8, "sp_d_makimono_sp8_1225",
   "Kick super 4", "The hurricane kick."},
}};
// clang-format on

inline const SuperMove& superMove(int number) { return kSuperMoves[static_cast<std::size_t>(number - 1)]; }

inline bool owned(const GameRoot& g, const SuperMove& m) { return at(g.*m.owned, m.entry, 0) == 1; }

// "s1".."s8": the label of a move's line and panel.
inline std::string lineLabel(const SuperMove& m) { return "s" + std::to_string(m.number); }

// A clip that shows one line of text on each frame and stops there, drawn
// with `look`: a speech or a description, its frames labelled where the
// label is not empty; a frame without text shows nothing.
struct Line {
  std::string label;
  std::string text;
};
void defineLines(platform::Library& lib, const std::string& className, platform::Look look,
                 const std::vector<Line>& lines);

}  // namespace zuvo::skills
