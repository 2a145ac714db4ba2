// Turns SDL's events into the game's: pointer input on the stage, the back
// key, and the app's lifecycle.
#pragma once

#include <functional>

#include "platform/sdl/viewport.h"
#include "platform/stage.h"
#include "platform/stand_ins.h"

union SDL_Event;

namespace zuvo::platform::sdl {

class EventRouter {
 public:
  // `view` tells where the stage is in window coordinates right now.
  EventRouter(Stage& stage, StandInSystem& system, RecordingLifecycle& lifecycle, std::function<Viewport()> view);

  // The launch's invoke, once the game has had its first frame.
  void started();
  // Handles one event; false once the window has been closed.
  bool handle(const SDL_Event& e);
  // The game asked to exit: leaves as closing the window does.
  void exitRequested();
  // A screen of the platform's over the game (the store's purchase screen):
  // the game is away while it shows, and comes back without an invoke, as
  // from a phone's store screen.
  void cover(bool on);

  // Whether the game runs: the window is up and nothing covers it.
  bool active() const { return active_ && !covered_; }
  bool closed() const { return closed_; }

 private:
  void deactivate();
  void activate();
  void close();

  Stage& stage_;
  StandInSystem& system_;
  RecordingLifecycle& lifecycle_;
  std::function<Viewport()> view_;
  bool active_ = true;  // the window, not minimised or hidden
  bool covered_ = false;
  bool invokeOwed_ = false;
  bool closed_ = false;
  bool mouseHeld_ = false;
};

}  // namespace zuvo::platform::sdl
