// The desktop front end: the game in an SDL window, with real time, sound
// and a save file.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/options.h"
#include "app/sim/command_line.h"
#include "app/desktop/store_panel.h"
#include "app/desktop/test_store.h"
#include "app/desktop/title.h"
#include "app/sim/driver.h"
#include "app/sim/sim_root.h"
#include "core/save_keys.h"
#include "look/painters.h"
#include "platform/host.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/event_router.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/polled_timers.h"
#include "platform/sdl/window.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/stand_ins.h"

namespace zuvo::desktop {

namespace {

using namespace platform;
using namespace platform::sdl;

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

int run(const Options& opts) {
  bool shot = !opts.screenshot.empty();
  std::ifstream script;
  if (!opts.script.empty()) {
    script.open(opts.script);
    if (!script) {
      std::fprintf(stderr, "zuvo: cannot read %s\n", opts.script.c_str());
      return 2;
    }
  }
  std::optional<Window> window;
  try {
    window.emplace(shot, zuvo::look::painterFor);
  } catch (const WindowError& e) {
    std::fprintf(stderr, "zuvo: %s\n", e.what());
    return 1;
  }

  SystemClock clock;
  PolledTimers timers;
  DeviceRandom random;
  DesktopLifecycle lifecycle;
  StandInSystem system(SystemSettings{SDL_GetPlatform(), opts.language.empty() ? desktopLanguage() : opts.language,
                                      Window::kStageW, Window::kStageH});
  // Only the answer is the player's choice: the test store needs no network.
  ScriptedNetwork network(true, opts.network);
  DesktopLinks links;
  MixerSound sound;
  const std::filesystem::path savePath = opts.store.empty() ? SqliteStore::defaultPath() : std::filesystem::path(opts.store);
  SqliteStore store(savePath, isSavedKey);
  SDL_SetWindowTitle(window->sdl(), windowTitle(store).c_str());
  // Saves that start or stop failing change the title while it lasts.
  bool titleFailing = false;
  auto retitle = [&] {
    if (store.failing().has_value() == titleFailing) return;
    titleFailing = store.failing().has_value();
    SDL_SetWindowTitle(window->sdl(), windowTitle(store).c_str());
  };
  TestStore purchases(platform::StoreRecordsFile::besideSave(savePath));
  StorePanel panel;
  Services services{clock, timers, random, lifecycle, system, network, links, sound, store, purchases};

  Library library;
  Stage stage(library);
  system.onMultiTouchChange([&stage](bool on) { stage.setMultiTouch(on); });
  if (opts.fps) stage.setFrameRate(*opts.fps);
  sim::SimRoot root = sim::makeRoot(stage, services);

  EventRouter router(stage, system, lifecycle, [&window] { return window->view(); });

  bool invoked = false;
  int frames = 0;
  // Each tick and each event commits its saves once, at its end.
  auto frame = [&] {
    sim::SaveBatch batch(root);
    ++frames;
    // The store's answers come between frames, as a phone's do.
    purchases.betweenFrames(router);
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
    while (SDL_PollEvent(&e)) {
      sim::SaveBatch batch(root);
      if (purchases.screen() && panel.handle(e, window->view(), purchases)) continue;
      router.handle(e);
    }
    sim::SaveBatch batch(root);
    if (lifecycle.exitRequests() > 0 || terminated) router.exitRequested();
    purchases.betweenFrames(router);
  };
  auto poll = [&] {
    sim::SaveBatch batch(root);
    timers.poll();
  };

  if (script.is_open()) {
    // The script plays first, on the window's own clock, mixer and save
    // file; the player gets the window where it left the game.
    sim::Rig rig;
    rig.stage = &stage;
    rig.services = &services;
    rig.root = &root;
    rig.system = &system;
    rig.lifecycle = &lifecycle;
    rig.network = &network;
    rig.purchases = &purchases.simulated();
    rig.frame = [&] {
      frame();
      poll();
    };
    rig.shoot = [&window](const Stage& shown, const std::string& path) { return window->shoot(shown, path); };
    sim::Driver driver(rig, std::cout);
    if (driver.runScript(script, opts.script, std::cerr) != 0) return 1;
  } else {
    stage.setRoot(root.clip);
  }
  const int scripted = frames;
  // The first frame attaches the game's listeners: only after it does leaving
  // reach the game, so it comes before any event is handled.
  if (frames == 0) frame();

  if (shot) {
    // N frames of its own after a script's; the first is the one above.
    for (int i = 1; i <= opts.frames && !router.closed(); ++i) {
      if (i > 1 || scripted > 0) frame();
      poll();
      pump();
    }
    if (auto why = window->shoot(stage, opts.screenshot); !why.empty()) {
      std::fprintf(stderr, "zuvo: %s\n", why.c_str());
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
    poll();
    retitle();
    if (due > 0 || now - lastDraw >= kIdleRedrawMs) {
      window->draw(stage);
      if (auto offer = purchases.offer()) panel.draw(window->sdlRenderer(), window->view(), *offer);
      window->present();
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
  if (!parsed.options->language.empty()) {
    if (auto note = zuvo::sim::languageNote(parsed.options->language); !note.empty()) {
      std::fprintf(stderr, "zuvo: %s\n", note.c_str());
    }
  }
  return zuvo::desktop::run(*parsed.options);
}
