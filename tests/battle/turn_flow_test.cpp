/*
 * Checks the routines that move a fight from one turn to the next: the ends of attacks, counters
 * and specials, the knock-out, the walk to the next opponent, the button cover and the hurt
 * reactions. Each test sets the HP, stage or draw that a rule reads, calls the routine directly or
 * by name through callRoutine, and reads the result from the labels on which hero, opponent and
 * cover now stand. One fixture serves all rows of a table, so the rows put back whatever state
 * their check depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "world/world.h"

namespace zuvo {
namespace {

struct TurnFlow : ::testing::Test {
  test::World t{test::Start::Fight, test::Fighters::Turns};
  GameRoot& g = *t.root;
};

// The draw r is r_num / 1000.
TEST_F(TurnFlow, EndOfTheHerosAttacks) {
  struct Case {
    bool outOfBreath;
    int nhp_e, r_num, fi, gy2Num;
    const char *opponent, *hero, *cover;
  };
  // Defeat is tested first: at 0 HP the opponent goes to "end" although 0 + 0 is below 999.
  // Otherwise the window opens when r_num + fi is below gy2Num. Running out of breath follows the
  // same rules but leaves the hero on "stay2" where a normal end sends him to "jump".
  for (const Case& c : {
           Case{false, 0, 0, 0, 999, "end", "jump", "end"},      // exactly 0 is beaten
           Case{false, -5, 0, 0, 999, "end", "jump", "end"},
           Case{false, 10, 399, 100, 500, "gy2", "stay3", "atk"},  // 499 < 500: the fever chance
           Case{false, 10, 400, 100, 500, "fall", "jump", "end"},  // 500 is not below 500
           Case{false, 10, 0, 500, 500, "fall", "jump", "end"},    // fi at gy2Num never opens it
           Case{false, 10, 999, 2147483647, 2147483647, "fall", "jump", "end"},  // nor a huge fi: the sum is whole
           Case{true, 0, 0, 0, 999, "end", "stay2", "end"},
           Case{true, 10, 0, 0, 1, "gy2", "stay3", "atk"},
           Case{true, 10, 999, 0, 500, "fall", "stay2", "end"},
       }) {
    g.nhp_e = c.nhp_e;
    g.fi = c.fi;
    g.gy2Num = c.gy2Num;
    // Leftovers of a combo in progress, so the checks below can show that they are reset.
    g.atk_p = "p4";
    g.cdN = "pkp";
    g.ctA = 3;
    // The small addition keeps the draw clear of the border when it is scaled to a whole number:
    // 0.3991 gives 399, where a bare 0.399 could round to just under it.
    t.random().queue(c.r_num / 1000.0 + 0.0001);
    c.outOfBreath ? g.nost_end() : g.atk_end();
    EXPECT_EQ(g.r_num, c.r_num);
    EXPECT_EQ(t.opponentAt(), c.opponent) << c.nhp_e << " " << c.r_num;
    EXPECT_EQ(t.heroAt(), c.hero) << c.nhp_e << " " << c.r_num;
    EXPECT_EQ(t.coverAt(), c.cover) << c.nhp_e << " " << c.r_num;
    // The command input is cleared, and the next taps would restart the combo.
    EXPECT_EQ(g.cdN, "");
    EXPECT_EQ(g.ctA, 0);
    EXPECT_EQ(g.atk_p, "p7");
    EXPECT_EQ(g.atk_k, "k7");
  }
}

TEST_F(TurnFlow, CounterAndSpecialEndTheExchange) {
  for (const char* end : {"cr_end", "sp_end"}) {
    for (auto [nhp, label] : {std::tuple{1, "fall_cr"}, {0, "end"}, {-40, "end"}}) {
      // Starts from the open state, so "df" can only come from the routine.
      t.cover()->gotoAndStop("atk");
      g.nhp_e = nhp;
      ASSERT_TRUE(g.callRoutine(end));
      EXPECT_EQ(t.opponentAt(), label) << nhp;
      EXPECT_EQ(t.coverAt(), "df");
    }
  }
}

TEST_F(TurnFlow, KnockOutStopsTheOpponentWhereItIs) {
  struct Case {
    double nhp_h;
    int stage;
    const char* hero;
  };
  // The last two stages, 10 and 11, have their own defeat. HP of 0.5 still counts as standing, and
  // so does NaN, for which a comparison with 0 is false.
  for (const Case& c : {Case{0, 9, "end_h"}, {-3.5, 1, "end_h"}, {0, 10, "end_boss"}, {-1, 11, "end_boss"},
                        {0.5, 11, "stay2"}, {kNaN, 9, "stay2"}}) {
    t.hero->gotoAndStop("stay2");
    t.opponent->gotoAndPlay("p1");
    g.nhp_h = c.nhp_h;
    g.nowStage = c.stage;
    g.hD();
    EXPECT_EQ(t.heroAt(), c.hero) << c.nhp_h << " " << c.stage;
    const int frame = t.opponent->currentFrame();
    t.ticks(3);
    // Both defeat labels begin with e and "stay2" does not. After a knock-out the opponent's frame
    // must stand still; otherwise three ticks move it on by three.
    const bool out = c.hero[0] == 'e';
    EXPECT_EQ(t.opponent->currentFrame(), out ? frame : frame + 3) << c.nhp_h << " " << c.stage;
  }
}

TEST_F(TurnFlow, AWinWaitsForTheNextButtonWhichMovesTheRunOn) {
  // The next opponent is set up while the stage waits off its turns.
  t.offTurns();
  // Closed beforehand, so the "atk" read below shows that heroStay opened the cover for the next
  // button.
  t.cover()->gotoAndStop("end");
  g.heroStay();
  EXPECT_EQ(t.heroAt(), "nextStop");
  EXPECT_FALSE(t.hero->playing());
  EXPECT_EQ(t.coverAt(), "atk");
  EXPECT_EQ(g.icon_p.currentLabel(), "ns");
  EXPECT_EQ(g.icon_k.currentLabel(), "ns");

  g.nowStage = 2;
  g.maxStage = 3;
  for (auto [step, run] : {std::tuple{"bgChange1", "run"}, {"bgChange2", "jumprun"}}) {
    // Put back to a standstill for each step, so a scroll found playing was started by that step.
    g.bg_b.find("bg").gotoAndStop(1);
    // Read inside the loop because both steps move the depth on by one.
    const int depth = g.stageDepth;
    ASSERT_TRUE(g.callRoutine(step));
    EXPECT_EQ(t.heroAt(), run);
    EXPECT_TRUE(g.bg_b.find("bg")->playing());
    EXPECT_EQ(g.stageDepth, depth + 1);  // the next position is set up
    EXPECT_EQ(t.coverAt(), "df");
  }
}

// The clear screen's buttons wait under the cover in "screa".
TEST_F(TurnFlow, CoverLetsTouchesThroughOnTheAttackAndClearStates) {
  t.hero->gotoAndStop("stay_1");
  platform::Clip& punch = t.attackButton("btnP");
  for (auto [state, passes] : {std::tuple{"btn_off", false}, {"btn_end", false}, {"btn_crea", true},
                               {"btn_on", true}}) {
    ASSERT_TRUE(g.callRoutine(state));
    // press reports whether the touch reached the button, which makes the cover's effect visible
    // without reading its label.
    EXPECT_EQ(t.stage.press(punch), passes);
    t.stage.release(punch);
  }
  EXPECT_EQ(t.coverAt(), "atk");
  // The loop ended on btn_on with the cover at "atk", so this second call is needed to see the
  // label of the clear state.
  g.btn_crea();
  EXPECT_EQ(t.coverAt(), "screa");
}

TEST_F(TurnFlow, ReactionsSendEachFighterToItsRun) {
  for (const char* label : {"d1", "d2", "d3", "d4", "d5", "d6"}) {
    // No frames run in this loop, so earlier pop-ups stay on stage and the count has to be taken
    // again for each reaction.
    const auto before = t.root->children().size();
    g.dmg_h = 12;
    ASSERT_TRUE(g.callRoutine(std::string("h_") + label));
    EXPECT_EQ(t.heroAt(), label);
    EXPECT_EQ(t.root->children().size(), before + 1) << label;  // the damage pop-up
  }
  // The label is not always the routine's name without its prefix: e_de1 leads to "ed1", and d1i
  // has no prefix at all.
  for (auto [flinch, label] :
       {std::tuple{"e_d1", "d1"}, {"e_d2", "d2"}, {"e_d3", "d3"}, {"e_d4", "d4"}, {"e_d5", "d5"}, {"e_d6", "d6"},
        {"e_d7", "d7"}, {"e_d8", "d8"}, {"e_d9", "d9"}, {"e_d10", "d10"}, {"e_de1", "ed1"}, {"e_de2", "ed2"},
        {"e_de3", "ed3"}, {"e_dd1", "dd1"}, {"e_dd2", "dd2"}, {"e_dd3", "dd3"}, {"e_dk1", "dk1"}, {"e_dk2", "dk2"},
        {"e_dk3", "dk3"}, {"e_dk4", "dk4"}, {"d1i", "d1i"}, {"d2i", "d2i"}, {"d3i", "d3i"}, {"d1f", "d1f"},
        {"d2f", "d2f"}, {"d3f", "d3f"}, {"d1t", "d1t"}, {"d2t", "d2t"}, {"d3t", "d3t"}}) {
    t.opponent->gotoAndStop("rest");
    ASSERT_TRUE(g.callRoutine(flinch)) << flinch;
    EXPECT_EQ(t.opponentAt(), label);
  }
}

}  // namespace
}  // namespace zuvo
