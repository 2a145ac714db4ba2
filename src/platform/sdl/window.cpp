/*
 * Brings up SDL, a window and its renderer in that order, and hands the renderer to the drawing
 * object, which must be gone before SDL is torn down. Drawing and showing are separate steps, so a
 * frame can be read back without being presented.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/png.h"

namespace zuvo::platform::sdl {

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const char* envOr(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v ? v : fallback;
}

}  // namespace

// The hints come before SDL_Init, which picks the video driver. A constructor that throws gets no
// destructor call, so each failure path releases what was made so far.
Window::Window(bool hidden, PainterLookup painters) {
  if (hidden) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, envOr("SDL_VIDEODRIVER", "offscreen"));
    SDL_SetHint(SDL_HINT_AUDIODRIVER, envOr("SDL_AUDIODRIVER", "dummy"));
  }
  // A few flat shapes and text need no GPU: SDL's software renderer draws
  // them in a fraction of the memory a GL stack takes (see docs/design.md).
  // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment
  // still choose otherwise.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? SDL_WINDOW_HIDDEN : 0);
  window_ = SDL_CreateWindow("Zuvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
  if (!window_) {
    // Copied before the cleanup, which may change SDL's error text.
    std::string why = SDL_GetError();
    SDL_Quit();
    throw WindowError("cannot open a window: " + why);
  }
  SDL_SetWindowMinimumSize(window_, static_cast<int>(kStageW / 2), static_cast<int>(kStageH / 2));
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw WindowError("cannot draw: " + why);
  }
  drawing_ = std::make_unique<Renderer>(renderer_, kFont, kStageW, kStageH, painters);
}

// The drawing object is reset by hand because members are destroyed only after this body, when the
// renderer its textures need would be gone.
Window::~Window() {
  drawing_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Uses window units, not output pixels: on a high-density display a 960 by 640 window gives scale
// 2 here, while the renderer's own viewport may have scale 4.
Viewport Window::view() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return fitStage(kStageW, kStageH, w, h);
}

void Window::draw(const Stage& stage) { drawing_->draw(stage); }

void Window::present() { SDL_RenderPresent(renderer_); }

std::string Window::shoot(const Stage& stage, const std::string& path) {
  drawing_->draw(stage);
  auto pic = drawing_->capture();
  if (!pic) return "cannot read the drawn picture: " + std::string(SDL_GetError());
  if (!savePng(*pic, path)) return "cannot write the picture " + path + ": " + SDL_GetError();
  return {};
}

}  // namespace zuvo::platform::sdl
