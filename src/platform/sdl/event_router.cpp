#include "platform/sdl/event_router.h"

#include <SDL.h>

namespace zuvo::platform::sdl {

EventRouter::EventRouter(Stage& stage, StandInSystem& system, RecordingLifecycle& lifecycle,
                         std::function<Viewport()> view)
    : stage_(stage), system_(system), lifecycle_(lifecycle), view_(std::move(view)) {}

void EventRouter::started() { lifecycle_.fireInvoke(); }

void EventRouter::deactivate() {
  if (!active_) return;
  active_ = false;
  if (!covered_) lifecycle_.fireDeactivate();
}

void EventRouter::activate() {
  if (active_) return;
  active_ = true;
  if (covered_) {
    invokeOwed_ = true;  // the window came back under the cover
    return;
  }
  lifecycle_.fireActivate();
  lifecycle_.fireInvoke();
}

void EventRouter::cover(bool on) {
  if (covered_ == on || closed_) return;
  covered_ = on;
  if (!active_) return;
  if (on) {
    lifecycle_.fireDeactivate();
    return;
  }
  lifecycle_.fireActivate();
  if (invokeOwed_) lifecycle_.fireInvoke();
  invokeOwed_ = false;
}

void EventRouter::close() {
  if (closed_) return;
  deactivate();  // records the time away before the program ends
  closed_ = true;
}

void EventRouter::exitRequested() { close(); }

bool EventRouter::handle(const SDL_Event& e) {
  if (closed_) return false;
  Viewport v = view_();
  switch (e.type) {
    case SDL_QUIT: close(); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: deactivate(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: activate(); break;
        case SDL_WINDOWEVENT_CLOSE: close(); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      // Escape is the desktop's back key; nothing else reaches the game.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
        system_.fireKeyDown(StandInSystem::kBackKey);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // A touch screen's own mouse copies of its touches: in multi-touch mode
      // the touches themselves are used, so the copies would count twice.
      bool fromTouch = (e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID;
      if (fromTouch && stage_.multiTouch()) break;
      if (e.type == SDL_MOUSEMOTION) {
        if (mouseHeld_ && !stage_.multiTouch()) stage_.pointerMove(v.toStageX(e.motion.x), v.toStageY(e.motion.y));
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT) break;
      double x = v.toStageX(e.button.x), y = v.toStageY(e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        mouseHeld_ = true;
        stage_.pointerDown(x, y);
      } else if (mouseHeld_) {
        mouseHeld_ = false;
        // A touch-begin is all a touch delivers in multi-touch mode.
        if (!stage_.multiTouch()) stage_.pointerUp(x, y);
      }
      break;
    }
    case SDL_FINGERDOWN:
      if (stage_.multiTouch()) {
        // Finger positions are fractions of the window.
        stage_.pointerDown(v.toStageX(e.tfinger.x * v.outWidth), v.toStageY(e.tfinger.y * v.outHeight));
      }
      break;
    default: break;
  }
  return !closed_;
}

}  // namespace zuvo::platform::sdl
