// The hero's eight charged specials: each a fixed show of eight hits with its
// own sounds, stopping on its last frame until the opponent's reaction ends
// the exchange.
#include <vector>

#include "battle_anim/hero_timeline.h"
#include "core/clip_script.h"

namespace zuvo::battle_anim {

namespace {

using G = GameRoot;
namespace sc = platform::scripts;

// A cue with no routine is one of the special's hits. Cues keep the order in
// which they run, so a hit and a sound on one frame stand as they must sound.
struct Cue {
  int at;
  Routine routine = nullptr;
};

struct Special {
  const char* label;
  int first;
  int length;
  Routine hit;
  std::vector<Cue> cues;
};

// clang-format off
const std::vector<Special>& specials() {
  static const std::vector<Special> rows = {
    {"spp1", 288, 56, &G::dmg_sp1_e_hp,
     {{1, &G::se_play_spp1}, {2}, {7}, {13}, {19}, {24}, {30}, {38, &G::se_play_sp1_1}, {39}, {41}}},
    {"spp2", 344, 65, &G::dmg_sp2_e_hp,
     {{1, &G::se_play_spp2}, {5}, {10}, {15}, {19}, {24}, {29}, {35}, {50}}},
    {"spp3", 409, 87, &G::dmg_sp3_e_hp,
     {{1, &G::se_play_sp3_2}, {4}, {8}, {22, &G::se_play_sp3_2}, {25}, {29},
      {43, &G::se_play_spp3}, {47}, {53}, {59}, {70}}},
    {"spp4", 496, 73, &G::dmg_sp4_e_hp,
     {{1, &G::se_play_spp4}, {5}, {12}, {19}, {26}, {31}, {37}, {45}, {64}}},
    {"spk1", 569, 76, &G::dmg_sk1_e_hp,
     {{2, &G::se_play_kaiten}, {4, &G::se_play_kaiten}, {8, &G::se_play_kaiten}, {15, &G::se_play_kaiten},
      {16, &G::se_play_sp3_2}, {17}, {22, &G::se_play_sp3_2}, {24}, {28, &G::se_play_sp3_2}, {29},
      {34, &G::se_play_sp3_2}, {35}, {38, &G::se_play_sp3_2}, {42},
      {58}, {58, &G::se_play_sp3_3}, {60}, {62}}},
    {"spk2", 645, 84, &G::dmg_sk2_e_hp,
     {{20, &G::se_play_sp6_2}, {25}, {30}, {36}, {41}, {41, &G::se_play_sp6_3}, {46}, {51}, {56}, {73}}},
    {"spk3", 729, 110, &G::dmg_sk3_e_hp,
     {{9, &G::se_play_sp7_2}, {10}, {12}, {34, &G::se_play_sp7_2}, {35}, {37},
      {59, &G::se_play_sp7_3}, {60}, {62}, {84, &G::se_play_sp7_1}, {85}, {87}}},
    {"spk4", 839, 71, &G::dmg_sk4_e_hp,
     {{1}, {1, &G::se_play_sp8_2}, {9, &G::se_play_sp8_1}, {11}, {17, &G::se_play_sp8_1}, {18},
      {25, &G::se_play_sp8_2}, {27}, {33, &G::se_play_sp8_2}, {34}, {47, &G::se_play_sp8_3}, {49}, {53}, {60}}},
  };
  return rows;
}
// clang-format on

}  // namespace

void addSpecials(HeroBuilder& b) {
  for (const Special& s : specials()) {
    b.segment(s.label, s.first, s.length);
    for (const Cue& c : s.cues) {
      b.at(c.at, c.routine ? c.routine : s.hit);
      if (!c.routine) b.blow(c.at);
    }
    b.at(s.length - 1, sc::stop());
  }
}

}  // namespace zuvo::battle_anim
