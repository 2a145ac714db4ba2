// What a painter draws with: SDL2_gfx's primitives in stage coordinates,
// scaled into the output, and the renderer's text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/viewport.h"

struct SDL_Renderer;

namespace zuvo::platform::sdl {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// The same colour, lighter (f > 0) or darker (f < 0) by that share, alpha kept.
Rgba lighten(Rgba c, double f);
Rgba withAlpha(Rgba c, double alpha);

struct Point {
  double x = 0, y = 0;
};

class Canvas {
 public:
  // Draws `text` centred on (x, y) at `size` stage units.
  using TextPen = std::function<void(const std::string& text, double x, double y, double size, Rgba color)>;

  Canvas(SDL_Renderer* sdl, const Viewport& vp, TextPen pen) : sdl_(sdl), vp_(vp), pen_(std::move(pen)) {}

  double scale() const { return vp_.scale; }

  void box(double x, double y, double w, double h, Rgba c);
  void roundBox(double x, double y, double w, double h, double radius, Rgba c);
  void roundFrame(double x, double y, double w, double h, double radius, Rgba c);
  void disc(double cx, double cy, double r, Rgba c);
  void ring(double cx, double cy, double r, Rgba c);
  void oval(double cx, double cy, double rx, double ry, Rgba c);
  // A thick stroke with rounded ends.
  void stroke(Point a, Point b, double width, Rgba c);
  void polygon(const std::vector<Point>& points, Rgba c);
  // A pie slice, angles in degrees clockwise from the right.
  void pie(double cx, double cy, double r, double from, double to, Rgba c);
  // A star of `points` spikes: sparks, bursts, stars over a dizzy head.
  void star(double cx, double cy, double outer, double inner, int points, double turn, Rgba c);
  void text(const std::string& s, double x, double y, double size, Rgba c) const;
  // Runs `draw` with everything it draws cut at the box (x, y, w, h), inside
  // whatever cut stands already: a scene that slides past its frame.
  void within(double x, double y, double w, double h, const std::function<void()>& draw);

 private:
  double px(double x) const { return vp_.left + x * vp_.scale; }
  double py(double y) const { return vp_.top + y * vp_.scale; }

  SDL_Renderer* sdl_;
  Viewport vp_;
  TextPen pen_;
};

}  // namespace zuvo::platform::sdl
