// The hero on the opponent's turn and when beaten: the hurts of clean hits,
// the chips of an unguarded special, the knock-outs that end the fight, the
// hop back after an attack, the short turn changes, the guard idle, the two
// guard stances with their counter and guard windows, and the guarded hits.
#include <initializer_list>
#include <string>

#include "battle_anim/hero_timeline.h"
#include "core/clip_script.h"

namespace zuvo::battle_anim {

namespace {

using G = GameRoot;
namespace sc = platform::scripts;

constexpr Routine kHurtSounds[] = {&G::se_play_1, &G::se_play_2, &G::se_play_3,
                                   &G::se_play_4, &G::se_play_5, &G::se_play_6};

using clips::withGame;

// The trip back to the town shows the background as the hero fell on it.
void knockedOut(GameRoot& g) {
  g.bgFrame = g.bg_b.find("bg.bg1").currentFrame();
  g.se_play_fever1();
}
void judged(GameRoot& g) {
  g.h_hp_judge = true;
  g.savenhp_h();
}
void carriedHome(GameRoot& g) { g.gotoAndPlay("go_t0"); }

void chip(HeroBuilder& b, int at) { b.at(at, &G::dmg_h_b).at(at, &G::add_d_b); }

// A guard stance: the counter window from the press to +3, the guard from +4
// to +12, clean from +13.
void stance(HeroBuilder& b, const char* label, int first, const char* held) {
  b.segment(label, first, 17)
      .at(1, &G::sec)
      .at(4, withGame([held](GameRoot& g) { g.h_df = held; }))
      .at(7, &G::se_play_df3)
      .at(13, &G::h_df_r)
      .at(16, sc::gotoAndPlay("stay2"));
}

// A guarded punch or kick: the right side tests at once, the wrong side a frame later.
void guardedHit(HeroBuilder& b, const char* label, int first, int length, int test, Routine sound) {
  b.segment(label, first, length).at(test, knockOutCheck()).at(test + 1, sound).at(length - 1, sc::stop());
}

// A guarded special: its chips first, then one test.
void guardedSpecial(HeroBuilder& b, const char* label, int first, Routine sound, std::initializer_list<int> chips) {
  b.segment(label, first, 21).at(1, sound);
  for (int at : chips) {
    chip(b, at);
    b.at(at + 1, &G::se_play_defense1);
  }
  b.at(11, knockOutCheck()).at(20, sc::stop());
}

// The knock-outs: the writes, then the trip home. On the last stages both
// lose the robot, and the segments are longer, so every later frame stands
// kFinalShift further on.
struct KnockOut {
  const char* label;
  int first;
  int length;
  int writesAt;
  bool losesRobot;
  int homeAt;
};
constexpr KnockOut kCharacterKnockOuts[] = {{"end_h", 3074, 10, 1, false, 1}, {"end_boss", 3084, 30, 1, true, 7}};
constexpr KnockOut kFinalKnockOuts[] = {{"end_h", 3074, 43, 1, true, 10}, {"end_boss", 3117, 42, 0, true, 9}};

constexpr double kKnockOutTitleX = 50, kKnockOutTitleY = -12;

void knockOuts(HeroBuilder& b, Form f) {
  for (const KnockOut& k : f == Form::Character ? kCharacterKnockOuts : kFinalKnockOuts) {
    b.segment(k.label, k.first, k.length).at(k.writesAt, withGame(knockedOut));
    if (k.losesRobot) b.at(k.writesAt, &G::robot0);
    b.at(k.writesAt, withGame(judged)).at(k.homeAt, withGame(carriedHome)).at(k.length - 1, sc::stop());
    // Said over the fight until the town takes the screen.
    b.child("ko", "fight_ko_title", k.first, k.first + k.length - 1, kKnockOutTitleX, kKnockOutTitleY);
  }
}

}  // namespace

void addHurtAndGuard(HeroBuilder& b, Form f) {
  for (int n = 0; n < 6; ++n) {
    b.segment("d" + std::to_string(n + 1), 2946 + 16 * n, 16)
        .at(1, &G::hD)
        .at(1, kHurtSounds[n])
        .at(15, sc::gotoAndPlay("stay2"));
  }
  // An unguarded special: a chip, then the knock-out test, on every frame.
  b.segment("sd1", 3042, 15);
  for (int at = 1; at <= 11; at += 2) {
    chip(b, at);
    b.at(at, &G::se_play_5).at(at + 1, &G::hD);
  }
  b.at(14, sc::gotoAndPlay("fall"));
  b.segment("fall", 3057, 17).at(16, sc::gotoAndPlay("stay2"));
  knockOuts(b, f);

  const int s = shiftOf(f);
  b.segment("jump", 3114 + s, 8).at(1, &G::alphaOn).at(7, sc::gotoAndPlay("stay2"));
  // Three short turn changes back to the turn stance.
  b.range(3122 + s, 12).at(1, &G::alphaOn).at(11, sc::gotoAndPlay("stay"));
  b.range(3134 + s, 12).at(1, &G::alphaOn).at(11, sc::gotoAndPlay("stay"));
  b.range(3146 + s, 5).at(1, &G::se_play_se11).at(4, sc::gotoAndPlay("stay"));

  b.segment("stay2", 3151 + s, 2).at(1, &G::h_df_r).at(1, sc::gotoAndPlay("stay2_1"));
  b.segment("stay2_1", 3153 + s, 29).at(28, sc::gotoAndPlay("stay2_1"));

  stance(b, "df1", 3182 + s, "df1");
  guardedHit(b, "df_p", 3199 + s, 10, 0, &G::se_play_df1);
  guardedHit(b, "df_p2", 3209 + s, 11, 1, &G::se_play_df2);
  guardedSpecial(b, "df_sp", 3220 + s, &G::se_play_df2, {2, 4, 6, 8});
  guardedSpecial(b, "df_sp2", 3241 + s, &G::se_play_df1, {2, 5, 8});
  stance(b, "df2", 3262 + s, "df2");
  guardedHit(b, "df_k", 3279 + s, 10, 0, &G::se_play_df1);
  guardedHit(b, "df_k2", 3289 + s, 11, 1, &G::se_play_df2);
  guardedSpecial(b, "df_sk", 3300 + s, &G::se_play_df2, {2, 4, 6, 8});
  guardedSpecial(b, "df_sk2", 3321 + s, &G::se_play_df1, {2, 5, 8});
}

}  // namespace zuvo::battle_anim
