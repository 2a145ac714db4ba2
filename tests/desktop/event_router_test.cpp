/*
 * Feeds hand-made SDL events to the router and checks what comes out: pointer events on the
 * stage's clips, key downs at the system, and activate, deactivate and invoke at the lifecycle.
 * All listeners write to one log, so an expected list checks the order and also that nothing extra
 * was heard. The router remembers what went before, such as being minimised, covered or closed, so
 * the steps within a test build on one another and their order matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/event_router.h"
#include "world/traces.h"

namespace zuvo::platform::sdl {
namespace {

// A stage with two 40x40 buttons side by side, in a 960x640 window (scale 2),
// and a log of everything the game hears.
class EventRouterTest : public ::testing::Test, public test::StageWorld {
 protected:
  // The window is handed over as a function, here with a fixed size: 960 / 480 and 640 / 320 both
  // give scale 2, so window pixels are stage points doubled.
  EventRouterTest() : router(stage, system, lifecycle, [] { return fitStage(480, 320, 960, 640); }) {
    Look square{Look::Shape::Rect, 0xFFFFFF, 40, 40, "", false};
    library.define(TimelineBuilder("btn").look(square).build());
    // b starts at 140, exactly where a's 40 points end, so a slide passes from one to the other
    // without a gap.
    library.define(TimelineBuilder("root").child("a", "btn", 1, 1, 100, 100).child("b", "btn", 1, 1, 140, 100).build());
    stage.setRoot(stage.create("root"));
    for (const char* name : {"a", "b"}) {
      Clip& c = *stage.root()->child(name).get();
      for (auto [ev, word] : {std::pair{PointerEvent::Press, "press"}, {PointerEvent::Release, "release"},
                              {PointerEvent::Click, "click"}, {PointerEvent::RollOver, "over"},
                              {PointerEvent::TouchBegin, "touch"}}) {
        // `word` is a structured binding, which a C++17 lambda cannot capture directly, so it is
        // copied into a string of its own. `name` points at a literal and outlives the listener.
        c.on(ev, [this, name, word = std::string(word)](Clip&) { log.push_back(word + " " + name); });
      }
    }
    system.onKeyDown([this](KeyEvent& e) { log.push_back("key " + std::to_string(e.keyCode)); });
    lifecycle.onDeactivate([this] { log.push_back("deactivate"); });
    lifecycle.onActivate([this] { log.push_back("activate"); });
    lifecycle.onInvoke([this] { log.push_back("invoke"); });
  }

  // SDL_Event is a union, so the type decides whether the motion or the button part is filled in.
  // `which` tells a real mouse, 0 here, from SDL_TOUCH_MOUSEID, the mark of a mouse event made
  // from a touch.
  static SDL_Event mouse(Uint32 type, int wx, int wy, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = wx;
      e.motion.y = wy;
      e.motion.which = which;
    } else {
      e.button.x = wx;
      e.button.y = wy;
      e.button.button = button;
      e.button.which = which;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, so pixel 290
  // of 960 is passed as 290 / 960.
  static SDL_Event finger(float fx, float fy) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    return e;
  }
  // A nonzero `repeat` marks the key downs SDL sends while a key is held.
  static SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
  }
  // Handles the events in order and returns what they logged. The log is emptied first, but the
  // router and the stage keep their state from earlier calls.
  std::vector<std::string> run(std::initializer_list<SDL_Event> events) {
    log.clear();
    for (const auto& e : events) router.handle(e);
    return log;
  }

  // The router is built from these two, and members are initialised in the order they are
  // declared, so they have to stand before it.
  StandInSystem system;
  RecordingLifecycle lifecycle;
  EventRouter router;
  std::vector<std::string> log;
  using V = std::vector<std::string>;
};

// Button a covers window pixels 200..279 across and down; b 280..359 across.
TEST_F(EventRouterTest, MousePressReleaseAndSlideReachTheClipsUnderThePointer) {
  // Press and release may fall on different points of a clip and still make a click, which follows
  // the release.
  EXPECT_EQ(run({mouse(SDL_MOUSEBUTTONDOWN, 210, 210), mouse(SDL_MOUSEBUTTONUP, 270, 270)}),
            (V{"press a", "release a", "click a"}));
  // After a slide the release goes to b, where the pointer now is. Neither button hears a click,
  // since the press was on a.
  EXPECT_EQ(run({mouse(SDL_MOUSEBUTTONDOWN, 210, 210), mouse(SDL_MOUSEMOTION, 300, 210),
                 mouse(SDL_MOUSEBUTTONUP, 300, 210)}),
            (V{"press a", "over b", "release b"}));
  EXPECT_EQ(run({mouse(SDL_MOUSEMOTION, 210, 210), mouse(SDL_MOUSEMOTION, 300, 210)}), V{}) << "no roll-over unpressed";
  EXPECT_EQ(run({mouse(SDL_MOUSEBUTTONDOWN, 210, 210, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONUP, 210, 210, SDL_BUTTON_RIGHT)}),
            V{});
  EXPECT_EQ(run({mouse(SDL_MOUSEBUTTONDOWN, 199, 210), mouse(SDL_MOUSEBUTTONUP, 199, 210)}), V{}) << "just outside a";
}

// SDL can report one touch twice, as a finger event and as a mouse copy. The stage's mode decides
// which of them counts: the mouse copy in single-touch mode, the finger in multi-touch mode.
TEST_F(EventRouterTest, TouchesBeginOnlyInMultiTouchMode) {
  // 290/960, 210/640: inside b.
  EXPECT_EQ(run({finger(290.f / 960, 210.f / 640)}), V{}) << "single-touch mode uses the mouse copies";
  EXPECT_EQ(run({mouse(SDL_MOUSEBUTTONDOWN, 290, 210, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                 mouse(SDL_MOUSEBUTTONUP, 290, 210, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
            (V{"press b", "release b", "click b"}));
  stage.setMultiTouch(true);
  // Two fingers down together each begin a touch on the clip under them, with no release needed in
  // between.
  EXPECT_EQ(run({finger(290.f / 960, 210.f / 640), finger(210.f / 960, 210.f / 640)}), (V{"touch b", "touch a"}));
  EXPECT_EQ(run({mouse(SDL_MOUSEBUTTONDOWN, 290, 210, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                 mouse(SDL_MOUSEBUTTONUP, 290, 210, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
            V{}) << "a touch's mouse copy does not count twice";
  EXPECT_EQ(run({mouse(SDL_MOUSEBUTTONDOWN, 210, 210), mouse(SDL_MOUSEMOTION, 300, 210),
                 mouse(SDL_MOUSEBUTTONUP, 300, 210)}),
            V{"touch a"}) << "a real mouse touches too, and only begins";
}

TEST_F(EventRouterTest, OnlyEscapeAndTheBackKeyAreKeyDowns) {
  const std::string back = "key " + std::to_string(StandInSystem::kBackKey);
  // Both keys reach the game under the same code, kBackKey.
  EXPECT_EQ(run({key(SDLK_ESCAPE), key(SDLK_AC_BACK)}), (V{back, back}));
  // The first event is a held Escape repeating, which must not count as a second press.
  EXPECT_EQ(run({key(SDLK_ESCAPE, 1), key(SDLK_RETURN), key(SDLK_a), key(SDLK_SPACE), key(SDLK_BACKSPACE)}), V{});
}

TEST_F(EventRouterTest, HidingDeactivatesAndComingBackActivatesThenInvokes) {
  // The start gives an invoke without an activate, because the router already counts as active.
  router.started();
  EXPECT_EQ(log, V{"invoke"});
  // A window that loses the focus is not hidden, so the game is not sent away.
  EXPECT_EQ(run({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_FOCUS_LOST)}), V{}) << "already active";
  // Minimising and hiding can both be reported for one departure, and the second finds the game
  // already inactive.
  EXPECT_EQ(run({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_HIDDEN)}), V{"deactivate"});
  EXPECT_FALSE(router.active());
  EXPECT_EQ(run({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_SHOWN)}), (V{"activate", "invoke"}));
  // Maximising a hidden window counts as coming back, just as restoring or showing it does.
  EXPECT_EQ(run({window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_MAXIMIZED)}),
            (V{"deactivate", "activate", "invoke"}));
}

TEST_F(EventRouterTest, ClosingDeactivatesOnceThenEverythingStops) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The close request deactivates and closes. The quit, the press on a and the Escape behind it
  // would otherwise add entries of their own.
  EXPECT_EQ(run({window(SDL_WINDOWEVENT_CLOSE), quit, mouse(SDL_MOUSEBUTTONDOWN, 210, 210), key(SDLK_ESCAPE)}),
            V{"deactivate"});
  EXPECT_TRUE(router.closed());

  // A second router on the same stage and lifecycle, needed because the first is closed by now.
  // Its lifecycle calls land in the same log.
  EventRouter away(stage, system, lifecycle, [] { return fitStage(480, 320, 960, 640); });
  // Without events this just empties the log. run() feeds the first router, so the steps below
  // call `away` directly.
  EXPECT_EQ(run({}), V{});
  away.handle(window(SDL_WINDOWEVENT_MINIMIZED));
  away.exitRequested();
  EXPECT_EQ(log, V{"deactivate"}) << "a window closed while minimised was already deactivated";
  EXPECT_TRUE(away.closed());
}

// The store's purchase screen: the game is away under it and comes back
// without an invoke, unless the window itself came back meanwhile.
TEST_F(EventRouterTest, AStoreScreenCoversTheGameWhileItShows) {
  router.started();
  log.clear();
  struct Row {
    const char* what;
    std::function<void()> steps;
    V expected;
  };
  // The rows share one router and run in turn. Each has to leave it active, which the loop checks,
  // or the next would start from the wrong state.
  const std::vector<Row> rows = {
      {"covered and uncovered", [&] { router.cover(true); router.cover(true); router.cover(false); },
       V{"deactivate", "activate"}},
      {"the window goes and comes back under the cover",
       [&] {
         // Cover and minimised window overlap, yet the game hears a single deactivate. The invoke
         // at the end is there because the window itself came back, unlike in the first row.
         router.cover(true);
         router.handle(window(SDL_WINDOWEVENT_MINIMIZED));
         router.handle(window(SDL_WINDOWEVENT_RESTORED));
         router.cover(false);
       },
       (V{"deactivate", "activate", "invoke"})},
      {"a cover over a minimised window",
       [&] {
         // The same overlap begun from the other side: the window is already away when the cover
         // comes, and the cover goes before the window returns.
         router.handle(window(SDL_WINDOWEVENT_MINIMIZED));
         router.cover(true);
         router.cover(false);
         router.handle(window(SDL_WINDOWEVENT_RESTORED));
       },
       (V{"deactivate", "activate", "invoke"})},
  };
  for (const Row& row : rows) {
    log.clear();
    row.steps();
    EXPECT_EQ(log, row.expected) << row.what;
    EXPECT_TRUE(router.active()) << row.what;
  }
  router.cover(true);
  // The window is still showing here, so the cover alone is enough to make the game inactive.
  EXPECT_FALSE(router.active());
}

}  // namespace
}  // namespace zuvo::platform::sdl
