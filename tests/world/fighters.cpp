/*
 * Builds the fixture timelines, the longer ones by laying labelled segments end to end behind a
 * running frame number that starts at 1 and is moved past the frames used. Segment scripts count
 * from 0 inside their segment, while child ranges and frame() count from 1 on the whole timeline.
 * Labels that only need to be reached are single stopped frames; those whose timing matters get
 * real lengths and call GameRoot methods on set frames. The rules opponent also steers the hero
 * through the stage, so paths and labels must agree between them.
 */
#include "world/fighters.h"

#include <iterator>

#include "core/clip_script.h"
#include "core/game_root.h"

namespace zuvo::test::fighters {

namespace {

using platform::Clip;
using platform::TimelineBuilder;
namespace scripts = platform::scripts;
using clips::call;

// Labels of the opponent holder: the 28 enemies, the bosses of stages 2 to 10
// and the boxes, one frame each from frame 1; the next free frame.
int opponentLabels(TimelineBuilder& holder, bool boxes) {
  // Enemies take frames 1 to 28, bosses 29 to 37 and boxes 38 to 40, so the result is 41 with
  // boxes and 38 without. A label added here moves the frames after it.
  int f = 1;
  for (int k = 1; k <= 28; ++k) holder.label("e_" + std::to_string(k), f++);
  for (int s = 2; s <= 10; ++s) holder.label("boss" + std::to_string(s), f++);
  if (boxes) {
    for (int b = 1; b <= 3; ++b) holder.label("box" + std::to_string(b), f++);
  }
  return f;
}

// Stills take frames 1 to 50, the guard stance 51 to 115 and the rush 116 to 176. The buttons are
// placed by those ranges, so the order of the blocks decides when each one is on the stage.
void defineRulesHero(platform::Library& lib) {
  TimelineBuilder tl("test_hero");
  int f = 1;
  const auto still = stills(tl, f, {"stay", "stay_1", "btn_1", "btn_2", "jump", "final_blow", "sya_w", "sya_e", "stay3",
                                    "stay3_end", "feverU", "feverD", "sd1", "d1", "d2", "d3", "d4", "d5", "d6", "df_p",
                                    "df_p2", "df_k", "df_k2", "df_sp", "df_sp2", "df_sk", "df_sk2", "Bdrop", "Jpanchi",
                                    "Inage", "Tneck", "Supper", "Dscrew", "Wwind", "Wwind2", "Lkick", "Ssalt", "Rkick",
                                    "RefP", "RefK", "spp1", "spp2", "spp3", "spp4", "spk1", "spk2", "spk3", "spk4",
                                    "p1", "k1"});
  // The guard stance, as the hero timeline times it.
  const int guardFirst = f;
  // h_df_r runs on entry to stay2 only; stay2_1 then loops on itself, so the idle guard does not
  // call it again each round.
  tl.segment("stay2", f, 2).at(0, call(&GameRoot::h_df_r)).at(1, scripts::gotoAndPlay("stay2_1"));
  f += 2;
  tl.segment("stay2_1", f, 29).at(28, scripts::gotoAndPlay("stay2_1"));
  f += 29;
  for (const char* stance : {"df1", "df2"}) {
    const std::string held = stance;
    // With df1 on frames 82 to 98, h_df is written on frame 86 and h_df_r is called on frame 95,
    // nine frames later; frame 98 goes back to stay2.
    tl.segment(stance, f, 17)
        .at(1, call(&GameRoot::sec))
        .at(4, [held](Clip& self) {
          if (GameRoot* g = clips::gameOf(self)) g->h_df = held;
        })
        .at(7, call(&GameRoot::se_play_df3))
        .at(13, call(&GameRoot::h_df_r))
        .at(16, scripts::gotoAndPlay("stay2"));
    f += 17;
  }
  tl.child("guardHigh", "btn_df_u_151", guardFirst, f - 1);
  tl.child("guardLow", "btn_df_d_149", guardFirst, f - 1);
  // The groggy pose holds the final-blow buttons, the fever chance its buttons.
  const int groggy = still.at("final_blow"), chance = still.at("stay3");
  tl.child("blow1", "btn_final_blow1_138", groggy, groggy);
  tl.child("blow2", "btn_final_blow2_140", groggy, groggy);
  tl.child("feverU", "btn_df_u_fever_155", chance, chance);
  tl.child("feverD", "btn_df_d_fever_154", chance, chance);
  // The rush: the zones stand over the pose and every strike.
  const int rushFirst = f;
  stills(tl, f, {"fever"});
  const char* const strikes[] = {"f_p1", "f_p2", "f_p3", "f_p4", "f_p5", "f_k1", "f_k2", "f_k3", "f_k4", "f_k5"};
  // Entry i belongs to strikes[i], so f_p1 calls fed5 and f_k4 calls fed1. The loop is bounded by
  // strikes alone, so both tables must keep the same length.
  void (GameRoot::*const feds[])() = {&GameRoot::fed5, &GameRoot::fed2, &GameRoot::fed3, &GameRoot::fed1,
                                       &GameRoot::fed4, &GameRoot::fed5, &GameRoot::fed2, &GameRoot::fed3,
                                       &GameRoot::fed1, &GameRoot::fed4};
  for (std::size_t i = 0; i < std::size(strikes); ++i) {
    tl.segment(strikes[i], f, 6).at(0, call(feds[i])).at(5, scripts::stop());
    f += 6;
  }
  const char* const zones[] = {"btn_df_u_fever_atk_157",  "btn_df_u_fever_atk2_161", "btn_df_u_fever_atk3_163",
                               "btn_df_u_fever_atk4_165", "btn_df_u_fever_atk5_167", "btn_df_d_fever_atk_156",
                               "btn_df_d_fever_atk2_160", "btn_df_d_fever_atk3_162", "btn_df_d_fever_atk4_164",
                               "btn_df_d_fever_atk5_166"};
  for (std::size_t i = 0; i < std::size(zones); ++i) tl.child("zone" + std::to_string(i + 1), zones[i], rushFirst, f - 1);
  tl.child("btnPK_MC", "test_attack_buttons", 1, f - 1);
  lib.define(tl.build());

  // The attack buttons: a long-press run per side and the eight special buttons.
  TimelineBuilder atk("test_attack_buttons");
  // All three frames stop, so the playhead stays until it is sent to stP or stK, and the special
  // buttons span all three.
  atk.frame(1, scripts::stop());
  atk.segment("stP", 2, 1).at(0, scripts::stop());
  atk.segment("stK", 3, 1).at(0, scripts::stop());
  const char* const specials[][2] = {{"spP1", "btn_P_sp1_102"}, {"spP2", "btn_P_sp2_105"}, {"spP3", "btn_P_sp3_108"},
                                     {"spP4", "btn_P_sp4_110"}, {"spK1", "btn_K_sp1_100"}, {"spK2", "btn_K_sp2_98"},
                                     {"spK3", "btn_K_sp3_96"},  {"spK4", "btn_K_sp4_93"}};
  for (const auto& s : specials) atk.child(s[0], s[1], 1, 3);
  lib.define(atk.build());
}

void defineRulesOpponent(platform::Library& lib) {
  TimelineBuilder tl("test_opponent");
  int f = 1;
  stills(tl, f, {"rest", "stay2", "end", "fd1", "fd2", "fd3", "fd4", "fd5", "st_f", "fever", "gy2_end", "sya", "syae",
                 "cr_p1", "cr_p2", "cr_p3", "cr_p4", "cr_p5", "cr_p6", "cr_p7", "cr_p8", "cr_k1", "cr_k2", "cr_k3",
                 "cr_k4", "cr_k5", "cr_k6", "cr_k7", "cr_k8", "cr_sp1", "cr_sk1", "spp1", "spp2", "spp3", "spp4",
                 "spk1", "spk2", "spk3", "spk4"});
  // One punch, one kick and both specials, with the reference hit frames.
  struct Attack {
    const char* label;
    // Offset from the label's frame, counted from 0. The segment is one frame longer, so the hit
    // falls on its last frame: p1 fills frames 40 to 61 and calls eP1 on 61.
    int hit;
    void (GameRoot::*resolve)();
  };
  for (const Attack& a : {Attack{"p1", 21, &GameRoot::eP1}, {"k1", 21, &GameRoot::eK1},
                          {"sp1", 22, &GameRoot::eSP1}, {"sk1", 23, &GameRoot::eSK1}}) {
    tl.segment(a.label, f, a.hit + 1).at(a.hit, call(a.resolve));
    f += a.hit + 1;
  }
  // The fall: the groggy draw 16 frames in, the opponent's turn at 20.
  tl.segment("fall", f, 21).at(16, call(&GameRoot::judge)).at(20, [](Clip& self) {
    self.stage().find("s_b").gotoAndPlay("e_atk");
    // Without the stop the playhead would run on into gy1, which starts on the next frame.
    self.stop();
  });
  f += 21;
  tl.segment("gy1", f, 4).at(3, [](Clip& self) {
    if (GameRoot* g = clips::gameOf(self)) {
      g->alphaOff();
      // Cleared before the hero is sent to final_blow, where the blow buttons stand, so the window
      // opens with the flag false.
      g->gyCheck = false;
      self.stage().find("s_b.mc_h.h").gotoAndPlay("final_blow");
    }
    self.gotoAndPlay("gy1_1");
  });
  f += 4;
  // The check runs on the last of 21 frames, which leaves 20 frames for a blow before it.
  tl.segment("gy1_1", f, 21).at(20, call(&GameRoot::gy1if));
  f += 21;
  tl.segment("gy2", f, 22)
      .at(1, [](Clip& self) {
        if (GameRoot* g = clips::gameOf(self)) g->gyCheck = false;
      })
      .at(21, call(&GameRoot::gy2if));
  f += 22;
  lib.define(tl.build());
}

void defineTurnFighters(platform::Library& lib) {
  TimelineBuilder h("turn_hero");
  int f = 1;
  stills(h, f, {"stay", "stay_1", "stay2", "stay3", "jump", "nextStop", "run", "jumprun", "end_h", "end_boss", "nost",
                "d1", "d2", "d3", "d4", "d5", "d6", "btn_1", "btn_2"});
  for (const char* side : {"p", "k"}) {
    for (int i = 0; i <= 11; ++i) stills(h, f, {side + std::to_string(i)});
  }
  for (const char* side : {"spU", "spD"}) {
    for (int i = 0; i < 16; ++i) stills(h, f, {side + std::to_string(i)});
  }
  h.child("btnPK_MC", "btnATK_MC_90", 1, f - 1);
  h.child("onePunch", "btn_p_2_146", 1, f - 1);
  h.child("oneKick", "btn_k_2_145", 1, f - 1);
  lib.define(h.build());

  TimelineBuilder e("turn_opponent");
  f = 1;
  stills(e, f, {"rest", "stay2", "end", "fall", "gy2", "fall_cr", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9",
                "d10", "ed1", "ed2", "ed3", "dd1", "dd2", "dd3", "dk1", "dk2", "dk3", "dk4", "d1i", "d2i", "d3i",
                "d1f", "d2f", "d3f", "d1t", "d2t", "d3t"});
  e.segment("p1", f, 30).at(29, scripts::stop());
  lib.define(e.build());
}

void defineRecordFighters(platform::Library& lib) {
  TimelineBuilder holder("mc_e_fixture");
  // The spare frame, 41, is no opponent's label, so a holder parked there visibly moves when a
  // set-up sends it to one.
  const int none = opponentLabels(holder, true);
  holder.label("none", none);
  lib.define(holder.frames(none).build());

  TimelineBuilder enemy("e_fixture");
  int f = 1;
  enemy.label("stay2", f++);
  for (const char* side : {"p", "k"}) {
    for (int n = 1; n <= 8; ++n) enemy.label(side + std::to_string(n), f++);
  }
  enemy.label("sp1", f++);
  enemy.label("sk1", f);
  lib.define(enemy.frames(f).build());

  lib.define(TimelineBuilder("face_fixture").label("st", 1).label("dmg", 2).frames(2).build());
}

void defineSortieFighters(platform::Library& lib) {
  TimelineBuilder holder("sortie_holder");
  const int enemies = opponentLabels(holder, false) - 1;
  holder.frames(enemies + 3);
  for (int i = 1; i <= enemies; ++i) holder.frame(i, scripts::stop());
  holder.child("e", "sortie_enemy", 1, enemies);
  const char* boxes[] = {"e_box1_78", "e_box2_2_80", "e_box2_3_82"};
  for (int b = 0; b < 3; ++b) {
    const int frame = enemies + 1 + b;
    holder.label("box" + std::to_string(b + 1), frame);
    // Each box is named e like the enemy on frames 1 to 37, so one path reaches the opponent
    // whichever class stands there.
    holder.child("e", boxes[b], frame, frame);
    holder.frame(frame, [](Clip& self) {
      self.stop();
      self.child("e").gotoAndPlay("run");
    });
  }
  lib.define(holder.build());

  TimelineBuilder enemy("sortie_enemy");
  enemy.label("stay2", 1).label("town", 2).frames(2).frame(1, scripts::stop());
  lib.define(enemy.build());

  TimelineBuilder hero("sortie_hero");
  int f = 1;
  stills(hero, f, {"stay", "nextStop", "run", "jumprun", "town", "map", "clear"});
  // Frame 2 is nextStop, the second label of the list; moving that label means moving this range
  // too.
  hero.child("next", "btnNextStage_175", 2, 2);
  lib.define(hero.build());
}

}  // namespace

// The caller's counter is left on the first free frame, so calls can be chained: from 1, three
// labels take frames 1 to 3 and leave 4. A label given twice takes two frames, and the map keeps
// the later one.
std::map<std::string, int> stills(TimelineBuilder& tl, int& next, const std::vector<std::string>& labels) {
  std::map<std::string, int> frames;
  for (const std::string& l : labels) {
    frames[l] = next;
    tl.segment(l, next++, 1).at(0, scripts::stop());
  }
  return frames;
}

void define(platform::Library& lib) {
  defineRulesHero(lib);
  defineRulesOpponent(lib);
  defineTurnFighters(lib);
  defineRecordFighters(lib);
  defineSortieFighters(lib);
}

}  // namespace zuvo::test::fighters
