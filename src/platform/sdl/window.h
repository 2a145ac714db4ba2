// The game's window as the desktop front end opens it, with the renderer
// that draws the display tree into it. Both the desktop program and the
// headless driver's pictures use it, so a picture is drawn exactly as the
// window draws: the same size, renderer, hints and font.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/renderer.h"
#include "platform/sdl/viewport.h"
#include "platform/stage.h"

struct SDL_Window;
struct SDL_Renderer;

namespace zuvo::platform::sdl {

struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  static constexpr double kStageW = 480;
  static constexpr double kStageH = 320;
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;

  // A hidden window needs no screen: it takes SDL's offscreen video and dummy
  // audio drivers unless SDL_VIDEODRIVER or SDL_AUDIODRIVER choose others.
  // Throws WindowError with SDL's reason. `painters` gives the drawn look.
  Window(bool hidden, PainterLookup painters);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // The stage's place in window coordinates right now.
  Viewport view() const;

  // Draws a frame; present() shows it.
  void draw(const Stage& stage);
  void present();
  // Draws the stage and saves the picture as a PNG: the reason it could not,
  // or empty.
  std::string shoot(const Stage& stage, const std::string& path);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> drawing_;
};

}  // namespace zuvo::platform::sdl
