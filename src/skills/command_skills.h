// The command words by side, and the 31 commands the dojo sells: one row per
// scroll, from which the shelf, the scrolls, the buy routines and the fixed
// strips are all made.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/game_root.h"

namespace zuvo::skills {

// Index 4 × (tier − 1) + (family − 1).
using Words = std::array<std::string_view, 16>;
using G = GameRoot;

inline constexpr Words kPunchWords{G::sp0, G::sp1, G::sp2,  G::sp3,  G::sp4,  G::sp5,  G::sp6,  G::sp7,
                                   G::sp8, G::sp9, G::sp10, G::sp11, G::sp12, G::sp13, G::sp14, G::sp15};
inline constexpr Words kKickWords{G::sk0, G::sk1, G::sk2,  G::sk3,  G::sk4,  G::sk5,  G::sk6,  G::sk7,
                                  G::sk8, G::sk9, G::sk10, G::sk11, G::sk12, G::sk13, G::sk14, G::sk15};

enum class Side { Punch, Kick };

struct SideTables {
  const Words& words;
  IntList GameRoot::*owned;
  TextList GameRoot::*learned;
  void (GameRoot::*save)();
};

inline const SideTables& tablesOf(Side s) {
  static const SideTables punch{kPunchWords, &G::allP, &G::skU, &G::saveallP};
  static const SideTables kick{kKickWords, &G::allK, &G::skD, &G::saveallK};
  return s == Side::Punch ? punch : kick;
}

bool owned(const GameRoot& g, Side s, int index);
bool learned(const GameRoot& g, Side s, int index);

struct SoldCommand {
  Side side;
  int index;
  std::string_view word;
  std::uint32_t price;
  const char* scroll;  // the scroll's clip class
  int level;           // the dojo level whose shelf holds it
  int slot;
  int description;     // the frame of dojo_comando_607 that describes it
  int strip;           // N of its fixed strip
  const char* stripClass;
  void (GameRoot::*buy)();
};

constexpr Side P = Side::Punch, K = Side::Kick;

// clang-format off
inline const std::array<SoldCommand, 31> kSoldCommands{{
//  side idx word     price     scroll               lv slot desc  N  fixed strip            buy routine
  {P,  1, G::sp1,  G::spP1,  "d_makimonoP1_598",  2, 1,  2,  2, "skillbtn_mc2_2_608",  &G::buy_skillP_1},
  {K,  0, G::sk0,  G::skP0,  "d_makimonoK0_602",  2, 2,  3,  1, "skillbtn_mc1_2_610",  &G::buy_skillK_0},
  {K,  1, G::sk1,  G::skP1,  "d_makimonoK1_603",  2, 4,  5,  3, "skillbtn_mc3_2_611",  &G::buy_skillK_1},
  {P,  2, G::sp2,  G::spP2,  "d_makimonoP2_648",  3, 1,  6,  4, "skillbtn_mc4_2_612",  &G::buy_skillP_2},
  {K,  2, G::sk2,  G::skP2,  "d_makimonoK2_650",  3, 2,  7,  5, "skillbtn_mc5_2_613",  &G::buy_skillK_2},
  {P,  3, G::sp3,  G::spP3,  "d_makimonoP3_649",  3, 3,  8,  6, "skillbtn_mc6_2_614",  &G::buy_skillP_3},
  {K,  3, G::sk3,  G::skP3,  "d_makimonoK3_651",  3, 4,  9,  7, "skillbtn_mc7_2_615",  &G::buy_skillK_3},
  {P,  4, G::sp4,  G::spP4,  "d_makimonoP4_652",  4, 1, 10,  8, "skillbtn_mc8_2_616",  &G::buy_skillP_4},
  {K,  4, G::sk4,  G::skP4,  "d_makimonoK4_654",  4, 2, 11,  9, "skillbtn_mc9_2_617",  &G::buy_skillK_4},
  {P,  5, G::sp5,  G::spP5,  "d_makimonoP5_653",  4, 3, 12, 10, "skillbtn_mc10_2_618", &G::buy_skillP_5},
  {K,  5, G::sk5,  G::skP5,  "d_makimonoK5_655",  4, 4, 13, 11, "skillbtn_mc11_2_619", &G::buy_skillK_5},
  {P,  6, G::sp6,  G::spP6,  "d_makimonoP6_656",  5, 1, 14, 12, "skillbtn_mc12_2_620", &G::buy_skillP_6},
  {K,  6, G::sk6,  G::skP6,  "d_makimonoK6_658",  5, 2, 15, 13, "skillbtn_mc13_2_621", &G::buy_skillK_6},
  {P,  7, G::sp7,  G::spP7,  "d_makimonoP7_657",  5, 3, 16, 14, "skillbtn_mc14_2_622", &G::buy_skillP_7},
  {K,  7, G::sk7,  G::skP7,  "d_makimonoK7_659",  5, 4, 17, 15, "skillbtn_mc15_2_623", &G::buy_skillK_7},
  {P,  8, G::sp8,  G::spP8,  "d_makimonoP8_660",  6, 1, 18, 16, "skillbtn_mc16_2_624", &G::buy_skillP_8},
  {K,  8, G::sk8,  G::skP8,  "d_makimonoK8_662",  6, 2, 19, 17, "skillbtn_mc17_2_625", &G::buy_skillK_8},
  {P,  9, G::sp9,  G::spP9,  "d_makimonoP9_661",  6, 3, 20, 18, "skillbtn_mc18_2_626", &G::buy_skillP_9},
  {K,  9, G::sk9,  G::skP9,  "d_makimonoK9_663",  6, 4, 21, 19, "skillbtn_mc19_2_627", &G::buy_skillK_9},
  {P, 10, G::sp10, G::spP10, "d_makimonoP10_664", 7, 1, 22, 20, "skillbtn_mc20_2_628", &G::buy_skillP_10},
  {K, 10, G::sk10, G::skP10, "d_makimonoK10_666", 7, 2, 23, 21, "skillbtn_mc21_2_629", &G::buy_skillK_10},
  {P, 11, G::sp11, G::spP11, "d_makimonoP11_665", 7, 3, 24, 22, "skillbtn_mc22_2_630", &G::buy_skillP_11},
  {K, 11, G::sk11, G::skP11, "d_makimonoK11_667", 7, 4, 25, 23, "skillbtn_mc23_2_631", &G::buy_skillK_11},
  {P, 12, G::sp12, G::spP12, "d_makimonoP12_668", 8, 1, 26, 24, "skillbtn_mc24_2_632", &G::buy_skillP_12},
  {K, 12, G::sk12, G::skP12, "d_makimonoK12_670", 8, 2, 27, 25, "skillbtn_mc25_2_633", &G::buy_skillK_12},
  {P, 13, G::sp13, G::spP13, "d_makimonoP13_669", 8, 3, 28, 26, "skillbtn_mc26_2_634", &G::buy_skillP_13},
  {K, 13, G::sk13, G::skP13, "d_makimonoK13_671", 8, 4, 29, 27, "skillbtn_mc27_2_635", &G::buy_skillK_13},
  {P, 14, G::sp14, G::spP14, "d_makimonoP14_672", 9, 1, 30, 28, "skillbtn_mc28_2_636", &G::buy_skillP_14},
  {K, 14, G::sk14, G::skP14, "d_makimonoK14_674", 9, 2, 31, 29, "skillbtn_mc29_2_637", &G::buy_skillK_14},
  {P, 15, G::sp15, G::spP15, "d_makimonoP15_673", 9, 3, 32, 30, "skillbtn_mc30_2_638", &G::buy_skillP_15},
  {K, 15, G::sk15, G::skP15, "d_makimonoK15_675", 9, 4, 33, 31, "skillbtn_mc31_2_639", &G::buy_skillK_15},
}};
// clang-format on

// The row of a side's command, or null for the one given free.
const SoldCommand* soldCommand(Side s, int index);

// The taps a scroll's buttons share, in the dojo and in its back room.
// Plays on the scroll (the clip) that holds the tapped button.
void playHolder(platform::Clip& button);
// A scroll's first frame: an owned one rests at "have"; any other stops
// rolled, its tag `mg` showing the price, and its `btn1` unrolls it.
void restRolled(platform::Clip& scroll, bool owned, std::int64_t price);
// With enough of the currency, the purchase and the scroll's purchase from
// "buy"; otherwise only the shortage notice.
void buyOrShort(GameRoot& g, platform::Clip& scroll, bool enough, void (GameRoot::*buy)(),
                void (GameRoot::*shortage)());

}  // namespace zuvo::skills
