// The desktop front end: the game in an SDL window, with real time, sound
// and a save file.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop/options.h"
#include "app/desktop/title.h"
#include "app/sim/sim_root.h"
#include "platform/host.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/event_router.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/png.h"
#include "platform/sdl/polled_timers.h"
#include "platform/sdl/renderer.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/stand_ins.h"

namespace zuvo::desktop {

namespace {

using namespace platform;
using namespace platform::sdl;

constexpr double kStageW = 480;
constexpr double kStageH = 320;
constexpr int kWindowW = 960;
constexpr int kWindowH = 640;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// While frozen (frame rate 0) the window still redraws now and then.
constexpr double kIdleRedrawMs = 100;

// Set by SIGTERM or SIGINT: the program leaves as closing the window does.
volatile std::sig_atomic_t terminated = 0;

void onTerminate(int) { terminated = 1; }

// Before anything else: a termination that comes while the window or the
// store is still opening is then handled like a later one. SDL leaves a
// handler it finds in place.
void catchTermination() {
  struct sigaction sa {};
  sa.sa_handler = onTerminate;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

double steadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Sdl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

int run(const Options& opts) {
  bool shot = !opts.screenshot.empty();
  // A screenshot needs no screen: pick SDL's offscreen drivers unless the
  // caller chose others.
  if (shot) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy");
  }
  // A few flat shapes and text need no GPU: SDL's software renderer draws
  // them in a fraction of the memory a GL stack takes (see docs/design.md).
  // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment
  // still choose otherwise.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Sdl sdl;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "zuvo: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (shot ? SDL_WINDOW_HIDDEN : 0);
  sdl.window = SDL_CreateWindow("Zuvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW, kWindowH, flags);
  if (!sdl.window) {
    std::fprintf(stderr, "zuvo: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(sdl.window, static_cast<int>(kStageW / 2), static_cast<int>(kStageH / 2));
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    std::fprintf(stderr, "zuvo: cannot draw: %s\n", SDL_GetError());
    return 1;
  }

  SystemClock clock;
  PolledTimers timers;
  DeviceRandom random;
  DesktopLifecycle lifecycle;
  StandInSystem system(SystemSettings{SDL_GetPlatform(), opts.language.empty() ? desktopLanguage() : opts.language,
                                      kStageW, kStageH});
  ScriptedNetwork network(false, false);  // no reachability query on a desktop
  DesktopLinks links;
  MixerSound sound;
  SqliteStore store(opts.store.empty() ? SqliteStore::defaultPath() : std::filesystem::path(opts.store));
  SDL_SetWindowTitle(sdl.window, windowTitle(store).c_str());
  UnsupportedPurchases purchases;
  Services services{clock, timers, random, lifecycle, system, network, links, sound, store, purchases};

  Library library;
  Stage stage(library);
  system.onMultiTouchChange([&stage](bool on) { stage.setMultiTouch(on); });
  if (opts.fps) stage.setFrameRate(*opts.fps);
  sim::SimRoot root = sim::makeRoot(stage, services);
  stage.setRoot(root.clip);

  Renderer renderer(sdl.renderer, kFont, kStageW, kStageH);
  EventRouter router(stage, system, lifecycle, [&sdl] {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl.window, &w, &h);
    return fitStage(kStageW, kStageH, w, h);
  });

  bool invoked = false;
  auto frame = [&] {
    stage.tick();
    if (!invoked) {
      // The launch's invoke comes once the game's first frame has attached
      // its listeners.
      invoked = true;
      router.started();
    }
  };
  auto pump = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) router.handle(e);
    if (lifecycle.exitRequests() > 0 || terminated) router.exitRequested();
  };
  // The first frame attaches the game's listeners: only after it does leaving
  // reach the game, so it comes before any event is handled.
  frame();

  if (shot) {
    for (int i = 1; i <= opts.frames && !router.closed(); ++i) {
      if (i > 1) frame();
      timers.poll();
      pump();
    }
    renderer.draw(stage);
    auto pic = renderer.capture();
    if (!pic || !writeFile(opts.screenshot, encodePng(*pic))) {
      std::fprintf(stderr, "zuvo: cannot write the screenshot %s\n", opts.screenshot.c_str());
      return 1;
    }
    return 0;
  }

  FramePacer pacer;
  double last = steadyMs();
  double lastDraw = -kIdleRedrawMs;
  while (true) {
    pump();
    if (router.closed()) break;
    double now = steadyMs();
    int due = pacer.advance(now - last, stage.frameRate());
    last = now;
    for (int i = 0; i < due && !router.closed(); ++i) frame();
    timers.poll();
    if (due > 0 || now - lastDraw >= kIdleRedrawMs) {
      renderer.draw(stage);
      SDL_RenderPresent(sdl.renderer);
      lastDraw = now;
    }
    double wait = pacer.untilNextMs(stage.frameRate());
    if (wait < 0 || wait > kIdleRedrawMs) wait = kIdleRedrawMs;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wait) + 1);
  }
  return 0;
}

}  // namespace

}  // namespace zuvo::desktop

int main(int argc, char** argv) {
  zuvo::desktop::catchTermination();
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = zuvo::desktop::parseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "zuvo: %s\n%s", parsed.error.c_str(), zuvo::desktop::usage().c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(zuvo::desktop::usage().c_str(), stdout);
    return 0;
  }
  return zuvo::desktop::run(*parsed.options);
}
