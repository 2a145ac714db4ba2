/*
 * Checks how timelines are built and how clips then play them: frame arithmetic, ticks, go-tos and
 * the traces left by calls that miss. A playback test defines timelines in the library, starts one
 * as the root, and compares the log its frame scripts wrote with the expected order. Taking the
 * log also empties it, so a take before the step under test drops what starting the clip wrote.
 */
#include <stdexcept>

#include "runtime_fixture.h"

namespace zuvo::platform::testing {
namespace {

using Log = std::vector<std::string>;

// Offsets given to at() count from zero at the start of the latest segment or range: "st" starts
// at 1, so at(2) is frame 3; "h_atk" starts at 4, so at(7) is frame 11; the range starts at 12, so
// at(1) is frame 13. The scripts are then indexed by frame number.
TEST(TimelineBuilder, SegmentsPlaceLabelsAndOffsetScripts) {
  int ran = 0;
  auto tl = TimelineBuilder("s")
                .segment("st", 1, 3)
                .at(2, [&](Clip&) { ++ran; })
                .segment("h_atk", 4, 8)
                .at(7, scripts::stop())
                .range(12, 2)
                .at(1, scripts::stop())
                .build();
  // The range of two frames from 12 ends on 13, which sets the length of the timeline.
  EXPECT_EQ(tl->frames, 13);
  EXPECT_EQ(tl->frameOf("h_atk"), 4);
  // Frames count from 1, so 0 can stand for a label that does not exist.
  EXPECT_EQ(tl->frameOf("missing"), 0);
  EXPECT_TRUE(tl->scripts[3]);
  EXPECT_TRUE(tl->scripts[11]);
  EXPECT_TRUE(tl->scripts[13]);
  EXPECT_FALSE(tl->scripts[4]);
  EXPECT_EQ(tl->labelAtOrBefore(3), "st");
  // The range carries no label of its own, so frame 13 still answers with the label set on frame
  // 4.
  EXPECT_EQ(tl->labelAtOrBefore(13), "h_atk");
  // Unlike labelAtOrBefore, labelOn wants the label on that very frame; "h_atk" sits on 4, not on
  // 5.
  EXPECT_EQ(tl->labelOn(5), "");
}

TEST(TimelineBuilder, RejectsDesignErrors) {
  // There is no build() here, so the second script on a frame has to throw from the frame() call
  // itself. The same holds for the repeated label and for the child span that ends before it
  // starts.
  EXPECT_THROW(TimelineBuilder("a").frame(2, scripts::stop()).frame(2, scripts::stop()), std::logic_error);
  EXPECT_THROW(TimelineBuilder("a").label("x", 1).label("x", 2), std::logic_error);
  EXPECT_THROW(TimelineBuilder("a").frames(3).frame(5, scripts::stop()).build(), std::logic_error);
  EXPECT_THROW(TimelineBuilder("a").child("c", "k", 4, 2), std::logic_error);
}

// ---- Ticks ----------------------------------------------------------------

TEST_F(RuntimeTest, PlayingClipAdvancesOneFrameATickAndWraps) {
  defineMarked("loop", 3);
  start("loop");
  ticks(4);
  // Starting the clip already runs frame 1, so four ticks leave five entries.
  EXPECT_EQ(take(), (Log{"loop@1", "loop@2", "loop@3", "loop@1", "loop@2"}));
}

TEST_F(RuntimeTest, StoppedAndSingleFrameClipsStandStill) {
  library.define(TimelineBuilder("one").frame(1, mark("one")).build());
  library.define(TimelineBuilder("halt").frames(4).frame(2, mark("halt", scripts::stop())).build());
  // Both spans cover frame 1 only, so "pair" has a single frame as well and does not move either.
  library.define(TimelineBuilder("pair").child("a", "one", 1, 1).child("b", "halt", 1, 1).build());
  start("pair");
  ticks(5);
  // The single-frame clip must not run its script again on each tick, although it counts as
  // playing. "halt" logs nothing on frame 1, which has no script.
  EXPECT_EQ(take(), (Log{"one@1", "halt@2"}));
}

TEST_F(RuntimeTest, ParentsRunBeforeChildrenInPlacementOrder) {
  defineMarked("leaf", 5);
  library.define(TimelineBuilder("holder").frames(5).frame(2, mark("holder")).child("h", "leaf", 1, 5).build());
  library.define(TimelineBuilder("stage")
                 .frames(5)
                 .frame(2, mark("stage"))
                 .child("mc_h", "holder", 1, 5)
                 .child("mc_e", "leaf", 1, 5)
                 .build());
  start("stage");
  take();
  stage.tick();
  // The walk goes depth first: the first "leaf@2" belongs to the clip inside "holder", the second
  // to mc_e. Both write the same text, so the two checks below settle the order of the children by
  // name.
  EXPECT_EQ(take(), (Log{"stage@2", "holder@2", "leaf@2", "leaf@2"}));
  EXPECT_EQ(root->children()[0]->name(), "mc_h");
  EXPECT_EQ(root->children()[1]->name(), "mc_e");
}

TEST_F(RuntimeTest, FrameRateZeroFreezesEveryTick) {
  defineMarked("loop", 3);
  start("loop");
  take();
  stage.setFrameRate(0);
  ticks(3);
  EXPECT_TRUE(take().empty());
  stage.setFrameRate(26);
  stage.tick();
  // The three frozen ticks are not made up for: the clip goes on from frame 1 to frame 2.
  EXPECT_EQ(take(), Log{"loop@2"});
}

// ---- Go-to ----------------------------------------------------------------

TEST_F(RuntimeTest, GotoRunsTheDestinationAtOnceAndSkipsTheFramesBetween) {
  // Frame 2 jumps to "far"; frames 3 and 4 never run; the statement after the
  // go-to sees the destination already shown.
  library.define(TimelineBuilder("j")
                 .frames(8)
                 .frame(2,
                        [this](Clip& c) {
                          log.push_back("before@" + std::to_string(c.currentFrame()));
                          c.gotoAndPlay("far");
                          log.push_back("after@" + std::to_string(c.currentFrame()));
                        })
                 .frame(3, mark("skipped"))
                 .frame(4, mark("skipped"))
                 .segment("far", 5, 4)
                 .at(0, mark("far"))
                 .at(1, mark("far+1"))
                 .build());
  start("j");
  ticks(2);
  // The destination's script runs inside the go-to call, so "far@5" lands between the two entries
  // of the calling script. The second tick then moves on to 6.
  EXPECT_EQ(take(), (Log{"before@2", "far@5", "after@5", "far+1@6"}));
}

TEST_F(RuntimeTest, AClipMovedThisTickDoesNotAlsoAdvance) {
  // The parent's frame 2 sends the child elsewhere before the walk reaches
  // the child: the child shows the destination this tick and moves on next tick.
  defineMarked("leaf", 10);
  library.define(TimelineBuilder("p")
                 .frames(3)
                 .frame(2, [](Clip& c) { c.child("k").gotoAndPlay(6); })
                 .child("k", "leaf", 1, 3)
                 .build());
  start("p");
  take();
  stage.tick();
  // Had the walk advanced the moved child too, "leaf@7" would already be in this log.
  EXPECT_EQ(take(), Log{"leaf@6"});
  stage.tick();
  EXPECT_EQ(take(), Log{"leaf@7"});
}

TEST_F(RuntimeTest, GotoBetweenTicksShowsAtOnceThenPlaysOn) {
  defineMarked("leaf", 10);
  start("leaf");
  take();
  root->gotoAndPlay(4);  // a tap between ticks
  // The destination's script has run by the time the call returns, without waiting for a tick.
  EXPECT_EQ(take(), Log{"leaf@4"});
  stage.tick();
  EXPECT_EQ(take(), Log{"leaf@5"});
}

TEST_F(RuntimeTest, LoopBackToLabelLastsFMinusLFramesAPass) {
  // "stay_1" at 3, its last frame 8 goes back to it: 5 ticks a pass.
  int passes = 0;
  library.define(TimelineBuilder("idle")
                 .segment("stay_1", 3, 6)
                 .at(0, [&](Clip&) { ++passes; })
                 .at(5, scripts::gotoAndPlay("stay_1"))
                 .build());
  start("idle");
  root->gotoAndPlay("stay_1");
  // The go-to above ran the script on frame 3 and counted a pass, so counting starts afresh here.
  passes = 0;
  // Frame 8 jumps within its own tick, so 8 and 3 share one: the ticks of a pass show 4, 5, 6, 7
  // and 8 with 3, which is 8 - 3 = 5.
  ticks(5 * 4);
  EXPECT_EQ(passes, 4);
  EXPECT_EQ(root->currentFrame(), 3);
}

TEST_F(RuntimeTest, StopAfterGotoActsOnTheClipWhereTheGotoPutIt) {
  library.define(TimelineBuilder("s")
                 .frames(6)
                 .frame(2,
                        [](Clip& c) {
                          c.gotoAndPlay(5);
                          c.stop();
                        })
                 .build());
  start("s");
  ticks(3);
  // The first tick enters frame 2, jumps to 5 and stops there; the other two ticks must not move
  // the clip.
  EXPECT_EQ(root->currentFrame(), 5);
  EXPECT_FALSE(root->playing());
}

TEST_F(RuntimeTest, GotoTheShownFrameRerunsItsScriptAndKeepsChildren) {
  defineMarked("leaf", 10);
  library.define(TimelineBuilder("p").frames(4).frame(2, mark("p")).child("k", "leaf", 2, 4).build());
  start("p");
  stage.tick();
  // These two ticks bring the root to frame 4 and the child, created on frame 2, to its own frame
  // 3.
  ticks(2);
  Clip* kid = root->child("k").get();
  ASSERT_NE(kid, nullptr);
  int kidFrame = kid->currentFrame();
  root->gotoAndStop(4);
  take();
  root->gotoAndStop(4);
  root->gotoAndPlay(2);
  // The child's span covers frames 2 to 4, so neither go-to recreates or advances it, and only the
  // parent's script writes to the log.
  EXPECT_EQ(take(), Log{"p@2"});
  EXPECT_EQ(root->child("k").get(), kid);
  EXPECT_EQ(kid->currentFrame(), kidFrame);
}

TEST_F(RuntimeTest, RunawayGotoChainsStopAtTheDepthGuard) {
  int runs = 0;
  // Frames 2 and 3 send the clip to each other without end, each go-to nested in the script of the
  // one before.
  library.define(TimelineBuilder("r")
                 .frames(3)
                 .frame(2, [&](Clip& c) { ++runs; c.gotoAndPlay(3); })
                 .frame(3, [&](Clip& c) { ++runs; c.gotoAndPlay(2); })
                 .build());
  start("r");
  // The frame number is left off because it depends on whether the depth limit is odd or even.
  expectTrace("root: go-to chain too deep at frame ");
  stage.tick();
  EXPECT_EQ(runs, Stage::kMaxScriptDepth);
}

// ---- Safe no-ops -----------------------------------------------------------

TEST_F(RuntimeTest, MissingTargetsAreTracedNoOps) {
  defineMarked("leaf", 4);
  start("leaf");
  // Puts the root on frame 2 and playing, the state that each case below must leave untouched.
  stage.tick();
  take();
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> trace;
  };
  // The clip has four frames, so 0 and 5 lie just outside its range. A path stops at its first
  // missing name and traces once; the go-to on the empty handle it returns adds no trace.
  const Case cases[] = {
      {"missing label", [&] { root->gotoAndPlay("nowhere"); }, {"root: no label \"nowhere\""}},
      {"frame 0", [&] { root->gotoAndStop(0); }, {"root: no frame 0"}},
      {"past the end", [&] { root->gotoAndPlay(5); }, {"root: no frame 5"}},
      {"missing child", [&] { root->child("ghost").gotoAndPlay(1); }, {"root: no child \"ghost\""}},
      {"missing path", [&] { stage.find("s_b.mc_e.e").gotoAndStop("run"); }, {"root: no child \"s_b\""}},
      {"empty handle", [&] { ClipRef{}.stop(); }, {}},
  };
  for (const auto& c : cases) {
    traces.take();
    c.act();
    EXPECT_EQ(root->currentFrame(), 2) << c.what;
    EXPECT_TRUE(root->playing()) << c.what;
    EXPECT_TRUE(take().empty()) << c.what;
    EXPECT_EQ(traces.take(), c.trace) << c.what;
  }
}

// A miss names the clip and what it lacks; a stand-in's miss says it is one,
// so a reader tells a fault from a feature not built yet.
TEST_F(RuntimeTest, TracesNameTheMissAndMarkAStandIn) {
  defineMarked("leaf", 2);
  library.define(TimelineBuilder("placeholder").standIn().frames(2).build());
  library.define(TimelineBuilder("st").child("real", "leaf", 1, 1).child("fake", "placeholder", 1, 1).build());
  start("st");
  struct Case {
    std::function<void()> act;
    const char* trace;
  };
  // The same three misses are made on both clips, and only the suffix may differ. A failed path
  // names the clip where the search ended, not the whole path.
  const Case cases[] = {
      {[&] { stage.find("real").gotoAndPlay("run"); }, "real: no label \"run\""},
      {[&] { stage.find("real").gotoAndStop(3); }, "real: no frame 3"},
      {[&] { stage.find("real.navi"); }, "real: no child \"navi\""},
      {[&] { stage.find("fake").gotoAndPlay("run"); }, "fake: no label \"run\" (a stand-in)"},
      {[&] { stage.find("fake").gotoAndStop(3); }, "fake: no frame 3 (a stand-in)"},
      {[&] { stage.find("fake.navi"); }, "fake: no child \"navi\" (a stand-in)"},
  };
  for (const auto& c : cases) {
    traces.take();
    c.act();
    EXPECT_EQ(traces.take(), std::vector<std::string>{c.trace});
  }
}

TEST_F(RuntimeTest, PathsResolveAtEachUse) {
  defineMarked("leaf", 2);
  // Two placements share the name "e", with frame 3 empty between them, so the same path leads to
  // a different clip on frame 2 and on frame 4.
  library.define(TimelineBuilder("holder").frames(4).child("e", "leaf", 2, 2).child("e", "leaf", 4, 4).build());
  library.define(TimelineBuilder("st").child("mc_e", "holder", 1, 1).build());
  start("st");
  ClipRef holder = stage.find("mc_e");
  holder.gotoAndStop(2);
  Clip* first = stage.find("mc_e.e").get();
  holder.gotoAndStop(4);
  Clip* second = stage.find("mc_e.e").get();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // A path leaves out the root, although "root" by itself finds it.
  EXPECT_EQ(second->path(), "mc_e.e");
  EXPECT_EQ(stage.find("root").get(), root.get());
}

}  // namespace
}  // namespace zuvo::platform::testing
