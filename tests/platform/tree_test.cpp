/*
 * Runs small timelines through the stage and checks the order in which clips are created, walked,
 * touched and removed. Scripts and listeners write to a shared log, which take() hands over and
 * empties, so a test drops what the set-up logged before it compares exact sequences. A tick moves
 * a playing clip on by one frame, while spawn and the go-to calls act at once. A ClipRef turns
 * false when its clip is gone, so the tests hold one across a removal, where a raw pointer would
 * tell nothing.
 */
#include "runtime_fixture.h"

namespace zuvo::platform::testing {
namespace {

using Log = std::vector<std::string>;

// ---- Children on spans ------------------------------------------------------

class SpanTest : public RuntimeTest {
 protected:
  // The start leaves the host on frame 1, so n ticks bring it to frame n + 1: ticks(3) stands on
  // 4, inside the span of "k", and ticks(7) on 8, the one frame of "k2".
  SpanTest() {
    defineMarked("kid", 20);
    // "kid" is placed on frames 3-5 and again (a second placement) on 8-8.
    library.define(TimelineBuilder("host")
                   .frames(10)
                   .frame(3, mark("host"))
                   .frame(4, mark("host"))
                   .child("k", "kid", 3, 5)
                   .child("k2", "kid", 8, 8)
                   .build());
    start("host");
  }
};

TEST_F(SpanTest, EnteringASpanCreatesTheChildAndRunsItsFirstFrameBeforeTheParent) {
  stage.tick();  // frame 2: nothing placed
  EXPECT_FALSE(test::peek(*root, "k"));
  stage.tick();  // frame 3
  EXPECT_EQ(take(), (Log{"kid@1", "host@3"}));
  stage.tick();  // frame 4: kept, and it advanced with its parent
  // The order has turned round. On entry the child is made, and its frame 1 run, before the
  // parent's own script; on a later tick the parent advances first and its children follow.
  EXPECT_EQ(take(), (Log{"host@4", "kid@2"}));
}

TEST_F(SpanTest, LeavingRemovesAndReenteringMakesAFreshInstance) {
  ticks(3);
  ClipRef first = stage.find("k");
  ASSERT_TRUE(first);
  ticks(2);  // frame 6: left the span
  EXPECT_FALSE(first);
  EXPECT_FALSE(test::peek(*root, "k"));
  root->gotoAndStop(4);  // jump back into the span from outside
  ClipRef second = stage.find("k");
  ASSERT_TRUE(second);
  // The host jumped to frame 4, one past the start of the span, yet the new child stands on its
  // own frame 1: a child entered by a jump does not catch up.
  EXPECT_EQ(second->currentFrame(), 1);
  EXPECT_FALSE(first);
}

TEST_F(SpanTest, AGotoWithinTheSpanKeepsTheChild) {
  ticks(3);
  // From frame 4 the jumps go to 5 and then to 3, the two ends of the span. The address is
  // compared because a child made anew would answer to the same name.
  Clip* kid = stage.find("k").get();
  root->gotoAndStop(5);
  root->gotoAndPlay(3);
  EXPECT_EQ(stage.find("k").get(), kid);
}

TEST_F(SpanTest, AHiddenStretchHidesTheChildOnItsFramesOnly) {
  // Beside a child that stands on every frame, one hidden on 3-4 of its 2-6.
  library.define(TimelineBuilder("veiled")
                 .frames(8)
                 .child("all", "kid", 1, 8)
                 .child("v", "kid", 2, 6)
                 .hidden(3, 4)
                 .build());
  Clip& host = start("veiled");
  std::string shown;
  for (int f = 2; f <= 6; ++f) {
    host.gotoAndStop(f);
    // Frames 2 to 6 give v, -, -, v, v. The child stays in the tree on the hidden frames, so peek
    // still finds it and its flag tells the difference.
    shown += test::peek(host, "v")->visible ? 'v' : '-';
  }
  EXPECT_EQ(shown, "v--vv");
  Clip* v = test::peek(host, "v").get();
  host.gotoAndStop(3);  // back into the hidden stretch, the same instance
  EXPECT_EQ(test::peek(host, "v").get(), v);
  EXPECT_FALSE(v->visible);
}

// From frame 1, seven ticks reach 8, two more reach 10 and the last wraps to 1. Neither child is
// placed there, so one kept from the former round would show up.
TEST_F(SpanTest, WrappingPastTheLastFrameFollowsTheSameRules) {
  ticks(7);  // frame 8: k2 lives
  ASSERT_TRUE(stage.find("k2"));
  ticks(2);  // 9, 10
  ticks(1);  // wraps to 1
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_FALSE(test::peek(*root, "k2"));
  EXPECT_FALSE(test::peek(*root, "k"));
}

// ---- Clips made by code -----------------------------------------------------

class SpawnTest : public RuntimeTest {
 protected:
  // The pop-up's first script reads "num" from its parent inside the spawn call, so a test sets
  // that text before it spawns. The last script goes on using the clip after taking it off its
  // parent, so the clip has to outlive the removal until the script returns.
  SpawnTest() {
    // A pop-up: reads its text on frame 1, takes itself off at frame 4.
    library.define(TimelineBuilder("pop")
                   .frame(1, [this](Clip& c) { log.push_back("pop:" + c.parent()->text("num").text); })
                   .frame(4,
                          [this](Clip& c) {
                            log.push_back("gone");
                            c.stop();
                            c.removeFromParent();
                            c.gotoAndPlay(1);  // after removal: a safe no-op
                          })
                   .build());
    defineMarked("bg", 30);
    library.define(TimelineBuilder("root").frames(30).child("bg", "bg", 1, 30).build());
    start("root");
    take();
  }
};

TEST_F(SpawnTest, SpawnedClipsGoOnTopAndRunFrameOneAtOnce) {
  root->text("num").text = "aaaa7";
  auto a = stage.spawn("pop", *root, 120, 90);
  root->text("num").text = "aa250";
  auto b = stage.spawn("pop", *root, 120, 90);
  EXPECT_EQ(take(), (Log{"pop:aaaa7", "pop:aa250"}));
  // The background is the first child, so the pop-ups stand at 1 and 2, in the order they were
  // spawned.
  ASSERT_EQ(root->children().size(), 3u);
  EXPECT_EQ(root->children()[1].get(), a.get());
  EXPECT_EQ(root->children()[2].get(), b.get());
  EXPECT_EQ(a->x, 120);
}

TEST_F(SpawnTest, AClipSpawnedDuringATickWaitsForTheNextTick) {
  // The background spawns a pop-up from its frame script: the walk reaches
  // the new clip later in the same tick but must not advance it.
  library.define(TimelineBuilder("spawner")
                 .frames(3)
                 .frame(2, [this](Clip& c) { stage.spawn("pop", *c.parent(), 0, 0); })
                 .build());
  auto sp = root->addChild(stage.create("spawner"));
  take();
  stage.tick();
  // The pop-up's frame 1 ran inside spawn; a walk that also advanced it would have it on 2 already
  // after this tick.
  ClipRef pop = ClipRef(root->children().back());
  EXPECT_EQ(pop->currentFrame(), 1);
  stage.tick();
  EXPECT_EQ(pop->currentFrame(), 2);
}

TEST_F(SpawnTest, ChildrenTakenOrAddedMidWalkLeaveEveryOtherWalkedOnce) {
  // The second child takes away the one before it (already walked) and adds
  // one on top: the ones after it still advance once each, the new one waits.
  defineMarked("x", 3);
  defineMarked("y", 3);
  defineMarked("z", 3);
  library.define(TimelineBuilder("taker")
                 .frames(3)
                 .frame(2,
                        [this](Clip& c) {
                          // Before the removal the box holds x, t, y, z at 0 to 3. Taking x off
                          // moves y from 2 to 1, so a walk that simply went on from index 1 to 2
                          // would land on z and skip y.
                          c.parent()->removeChild(*c.parent()->child("x").get());
                          stage.spawn("pop", *c.parent(), 0, 0);
                        })
                 .build());
  library.define(
      TimelineBuilder("box").frames(3).child("x", "x", 1, 3).child("t", "taker", 1, 3).child("y", "y", 1, 3).child("z", "z", 1, 3).build());
  auto box = root->addChild(stage.create("box"));
  take();
  stage.tick();
  Log log = take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "y@2"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(std::count(log.begin(), log.end(), "z@2"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(box->children().back()->currentFrame(), 1);
}

TEST_F(SpawnTest, SelfRemovalInsideItsScriptIsSafeAndHandlesGoDead) {
  // This trace comes from the pop-up's own gotoAndPlay after it took itself off, so it is part of
  // the expected course.
  expectTrace(": go-to on a clip that is not on stage");
  auto pop = stage.spawn("pop", *root, 0, 0);
  // Spawned on frame 1, the pop-up reaches its removing frame 4 on the third tick.
  ticks(3);
  EXPECT_FALSE(pop);
  EXPECT_EQ(root->children().size(), 1u);
  EXPECT_EQ(take().back(), "gone");
  ticks(5);  // nothing of the removed clip runs again
  for (const auto& l : take()) EXPECT_NE(l, "gone");
}

TEST_F(SpawnTest, RemovingTheParentFromAChildScriptIsSafe) {
  library.define(TimelineBuilder("killer").frames(3).frame(2, [](Clip& c) { c.parent()->removeFromParent(); }).build());
  defineMarked("sib", 3);
  library.define(TimelineBuilder("box").frames(3).child("a", "killer", 1, 3).child("b", "sib", 1, 3).build());
  auto box = root->addChild(stage.create("box"));
  ClipRef b = box->child("b");
  take();
  stage.tick();
  // The script took off the box alone, but the subtree goes with it, so the handle to "b" dies
  // too.
  EXPECT_FALSE(box);
  EXPECT_FALSE(b);
  // The sibling after the killer never ran in that tick.
  for (const auto& l : take()) EXPECT_NE(l, "sib@2");
  // Two further ticks make the stage walk the tree after it lost a branch in the middle of a walk.
  ticks(2);
}

TEST_F(SpawnTest, UnknownClassGivesAnEmptyClip) {
  expectTrace("no clip class \"no_such_class\"");
  auto c = stage.spawn("no_such_class", *root, 0, 0);
  // The handle is not null: besides the trace, an unknown class yields a clip of one frame, so the
  // caller can go on using the result.
  ASSERT_TRUE(c);
  EXPECT_EQ(c->totalFrames(), 1);
}

// ---- Input ----------------------------------------------------------------

class InputTest : public RuntimeTest {
 protected:
  // Sizes are set by hand so that the point (5, 5) falls on both "btn" and the mask, and (105, 5)
  // on "other" alone. The mask is stopped on "atk", its first frame, so a test begins with the
  // cover letting touches through.
  InputTest() {
    library.define(TimelineBuilder("btn").build());
    library.define(TimelineBuilder("mask").label("atk", 1).label("df", 2).label("end", 3).frames(3).build());
    library.define(TimelineBuilder("root")
                   .child("btn", "btn", 1, 1)
                   .child("other", "btn", 1, 1)
                   .child("btn_mask", "mask", 1, 1)
                   .build());
    start("root");
    btn = stage.find("btn").get();
    other = stage.find("other").get();
    mask = stage.find("btn_mask").get();
    btn->width = btn->height = 20;
    other->x = 100;
    other->width = other->height = 20;
    mask->width = mask->height = 50;  // over `btn`, not over `other`
    mask->stop();
    // A true result means that the cover blocks. The label is read when the predicate is asked, so
    // moving the mask to another label needs no second call to setCover.
    mask->setCover([](const Clip& c) { return c.currentLabel() != "atk"; });
    for (auto* c : {btn, other}) {
      for (auto ev : {PointerEvent::Press, PointerEvent::Release, PointerEvent::Click, PointerEvent::RollOver,
                      PointerEvent::TouchBegin}) {
        // The event is captured by value, since the loop variable is gone by the time the listener
        // runs.
        c->on(ev, [this, ev](Clip& t) { log.push_back(t.name() + ":" + name(ev)); });
      }
    }
  }
  static std::string name(PointerEvent ev) {
    switch (ev) {
      case PointerEvent::Press: return "press";
      case PointerEvent::Release: return "release";
      case PointerEvent::Click: return "click";
      case PointerEvent::RollOver: return "over";
      case PointerEvent::TouchBegin: return "touch";
    }
    return "";
  }
  Clip* btn;
  Clip* other;
  Clip* mask;
};

TEST_F(InputTest, TapIsPressReleaseAndClickOnTheSameClip) {
  EXPECT_TRUE(stage.tap(*btn));
  EXPECT_EQ(take(), (Log{"btn:press", "btn:release", "btn:click"}));
  // A click needs the press and the release on one clip, so this pair gives none.
  stage.press(*btn);
  stage.release(*other);
  EXPECT_EQ(take(), (Log{"btn:press", "other:release"}));
}

TEST_F(InputTest, SlideNeedsAHeldPress) {
  expectTrace("other: slide without a press held");
  EXPECT_FALSE(stage.slide(*other));
  stage.press(*btn);
  // The press on "btn" is still held, so sliding onto "other" gives it a roll-over and no press of
  // its own.
  EXPECT_TRUE(stage.slide(*other));
  EXPECT_EQ(take(), (Log{"btn:press", "other:over"}));
}

TEST_F(InputTest, ACoverInABlockingStateHoldsTouchesFromWhatLiesBeneath) {
  mask->gotoAndStop("df");
  // A refused tap reports false and delivers no event, so the log below starts with "other".
  EXPECT_FALSE(stage.tap(*btn));
  EXPECT_TRUE(stage.tap(*other));  // not under the cover
  mask->gotoAndStop("atk");        // applies to the very next touch
  EXPECT_TRUE(stage.tap(*btn));
  EXPECT_EQ(take(), (Log{"other:press", "other:release", "other:click", "btn:press", "btn:release", "btn:click"}));
}

TEST_F(InputTest, PointerHitTestingFindsTheTopmostButtonAndRespectsCovers) {
  stage.pointerDown(105, 5);
  stage.pointerUp(105, 5);
  EXPECT_EQ(take(), (Log{"other:press", "other:release", "other:click"}));
  mask->gotoAndStop("end");
  // A blocked point gives no clip at all, although "btn" lies beneath it.
  EXPECT_EQ(stage.hitTest(5, 5), nullptr);
  mask->gotoAndStop("atk");
  EXPECT_EQ(stage.hitTest(5, 5), btn);
  stage.pointerDown(5, 5);
  stage.pointerMove(105, 5);
  stage.pointerUp(105, 5);
  // The release goes to the clip under the pointer, not to the pressed one, and because the two
  // differ there is no click.
  EXPECT_EQ(take(), (Log{"btn:press", "other:over", "other:release"}));
}

TEST_F(InputTest, MultiTouchDeliversTouchBegins) {
  stage.setMultiTouch(true);
  stage.touch(*btn);
  stage.touch(*other);
  // With multi-touch on, pointerDown delivers a touch begin in place of a press, so the log ends
  // with a third touch.
  stage.pointerDown(105, 5);
  EXPECT_EQ(take(), (Log{"btn:touch", "other:touch", "other:touch"}));
}

TEST_F(InputTest, ListenersDieWithTheirClipAndHiddenClipsTakeNothing) {
  // Taken before the removal, because the ref can report that the clip is gone and the raw pointer
  // cannot.
  ClipRef ref = btn->ref();
  btn->removeFromParent();
  EXPECT_FALSE(ref);
  other->visible = false;
  EXPECT_FALSE(stage.tap(*other));
  EXPECT_TRUE(take().empty());
}

TEST_F(InputTest, AListenerMayRemoveItsOwnClip) {
  // The logging listener is dropped first, so the log holds the press and no release. The click
  // would follow the release, and by then the clip has left the stage.
  other->offAll(PointerEvent::Release);
  other->on(PointerEvent::Release, [](Clip& c) { c.removeFromParent(); });
  stage.tap(*other);
  EXPECT_EQ(take(), Log{"other:press"});  // no click on a clip that is gone
}

// ---- Per-frame callbacks ------------------------------------------------------

TEST_F(RuntimeTest, FrameCallbacksRunEachTickAndMayRemoveThemselves) {
  library.define(TimelineBuilder("r").frames(2).build());
  start("r");
  int a = 0, b = 0;
  // Declared ahead of the callback, which captures it by reference and needs the value that
  // addFrameCallback returns. The first callback takes itself off on tick 2 of 5; the second must
  // still run five times, the tick of the removal included.
  Stage::CallbackId idA = 0;
  idA = stage.addFrameCallback([&] {
    if (++a == 2) stage.removeFrameCallback(idA);
  });
  stage.addFrameCallback([&] { ++b; });
  ticks(5);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 5);
}

}  // namespace
}  // namespace zuvo::platform::testing
