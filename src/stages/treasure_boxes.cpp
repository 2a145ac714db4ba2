// Treasure boxes: the box clips that stand in for an opponent, and what an
// opened box gives: coins at full HP, a medicine otherwise.
#include <cmath>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_script.h"
#include "stages/super_move_reactions.h"
#include "stages/stage_run_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::TimelineBuilder;

struct BoxKind {
  const char* className;
  void (GameRoot::*reward)();
  int heroStayAfter;  // frames from the reward frame to heroStay
};

constexpr BoxKind kBoxes[] = {
    {"e_box1_78", &GameRoot::add_b1, 16},
    {"e_box2_2_80", &GameRoot::add_b2, 18},
    {"e_box2_3_82", &GameRoot::add_b3, 17},
};

// The hero's hits land on these; each shows the hit and stops.
std::vector<std::string> hitReactions() {
  std::vector<std::string> out;
  auto run = [&out](const char* stem, int from, int to, const char* tail = "") {
    for (int i = from; i <= to; ++i) out.push_back(stem + std::to_string(i) + tail);
  };
  run("d", 1, 10);
  run("ed", 1, 3);
  run("dd", 1, 4);
  run("dk", 1, 4);
  run("d", 1, 3, "i");
  run("d", 1, 3, "f");
  run("d", 1, 3, "t");
  for (const char* l : {"st_f", "fever", "gy2_end", "dpp", "dpk", "syae"}) out.emplace_back(l);
  run("fd", 1, 5);
  return out;
}
constexpr int kReactionLength = 8;


void entrance(GameRoot& g) {
  g.ehp.gotoAndStop(1);
  g.hp_e_set();
  g.setBar_e();
}

void heroTurn(GameRoot& g, Clip& self) {
  g.s_b.gotoAndPlay("h_atk");
  g.btn_on();
  self.stop();
}

void defineBox(platform::Library& lib, const BoxKind& kind) {
  TimelineBuilder tl(kind.className);
  tl.look({platform::Look::Shape::Rect, 0xA07030, 40, 30, "Box", true});
  tl.frame(1, platform::scripts::stop());
  tl.segment("stay2", 2, 54).at(53, platform::scripts::gotoAndPlay("stay2"));
  tl.segment("run", 56, 21).at(0, clips::withGame(entrance)).at(20, clips::withGame(heroTurn));
  int f = 77;
  for (const std::string& label : hitReactions()) {
    tl.segment(label, f, kReactionLength).at(kReactionLength - 1, platform::scripts::stop());
    f += kReactionLength;
  }
  // A final blow's reaction opens the box itself: a box has no fall.
  tl.segment("sya", f, 11).at(10, platform::scripts::gotoAndPlay("end"));
  f += 11;
  for (const stages::SpecialReaction& s : stages::kSpecialReactions) {
    tl.segment(s.label, f, s.length).at(s.length - 1, clips::call(&GameRoot::sp_end));
    f += s.length;
  }
  const auto reward = kind.reward;
  tl.segment("end", f, kind.heroStayAfter + 1)
      .at(0,
          [reward](Clip& self) {
            if (GameRoot* g = clips::gameOf(self)) {
              g->colorReset();
              (g->*reward)();
              g->se_play_down1();
            }
          })
      .at(1, clips::call(&GameRoot::getBox))
      .at(kind.heroStayAfter, [](Clip& self) {
        self.stop();
        if (GameRoot* g = clips::gameOf(self)) g->heroStay();
      });
  // The random extra of the box's coins, once they have been drawn.
  tl.child("num", "tresureMtNum_1241", f + 1, f + kind.heroStayAfter, 0, -24);
  lib.define(tl.build());
}

// Coins at full HP, else the kind's medicine.
void openBox(GameRoot& g, void (GameRoot::*coins)(), void (GameRoot::*medicine)()) {
  if (g.nhp_h == g.mhp_h) {
    (g.*coins)();
    g.add_coin();
  } else {
    (g.*medicine)();
  }
}

void boxCoins(GameRoot& g, std::size_t kind) {
  g.rdmt();
  // A stage without a coin row pays nothing.
  const double base = static_cast<double>(at(g.cashBox, kind, 0)) + g.r_m;
  g.cash = toInt(base * at(g.stgc, g.nowStage, 0.0));
  g.cP();
}

void startMedicine(GameRoot& g, const char* className) {
  g.noget = true;
  g.taxitap = false;
  g.heritap = false;
  g.stage().spawn(className, g, 120, 115);
}

void heal(GameRoot& g, std::uint32_t divisor) {
  g.nhp_h += std::ceil(g.mhp_h / divisor);
  g.setBar_h();
  g.se_play_fooddrink();
  g.savenhp_h();
}

}  // namespace

void GameRoot::add_b1() { openBox(*this, &GameRoot::cash_t1, &GameRoot::add_medicine1); }
void GameRoot::add_b2() { openBox(*this, &GameRoot::cash_t2, &GameRoot::add_medicine2); }
void GameRoot::add_b3() { openBox(*this, &GameRoot::cash_t3, &GameRoot::add_medicine3); }

void GameRoot::rdmt() { r_m = toInt(std::floor(services().random.next() * 6)); }

void GameRoot::cash_t1() { boxCoins(*this, 0); }
void GameRoot::cash_t2() { boxCoins(*this, 1); }
void GameRoot::cash_t3() { boxCoins(*this, 2); }

void GameRoot::add_medicine1() { startMedicine(*this, "tm1"); }
void GameRoot::add_medicine2() { startMedicine(*this, "tm2"); }
void GameRoot::add_medicine3() { startMedicine(*this, "tm3"); }

void GameRoot::medicine1() { heal(*this, healBox1); }
void GameRoot::medicine2() { heal(*this, healBox2); }
void GameRoot::medicine3() { heal(*this, healBox3); }

namespace stages {

void defineTreasureBoxes(platform::Library& lib) {
  for (const BoxKind& kind : kBoxes) defineBox(lib, kind);

  // Stops at frame r_m. It shows nothing with no extra (0), and after a
  // medicine box, which draws none: at full HP the box paid coins.
  TimelineBuilder num("tresureMtNum_1241");
  num.look({platform::Look::Shape::None, 0xFFFFFF, 12, 12, "", true});
  num.frames(5);
  for (int n = 1; n <= 5; ++n) num.label("+" + std::to_string(n), n);
  num.frame(1, [](Clip& self) {
    self.stop();
    GameRoot* g = clips::gameOf(self);
    if (!g) return;
    if (g->nhp_h != g->mhp_h || g->r_m < 1 || g->r_m > 5) {
      self.visible = false;
    } else if (g->r_m > 1) {
      self.gotoAndStop(g->r_m);
    }
  });
  lib.define(num.build());
}

}  // namespace stages

}  // namespace zuvo
