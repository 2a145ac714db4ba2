/*
 * Turns shapes given in stage units into SDL2_gfx calls on the renderer. The shape methods drop
 * what would be invisible or degenerate, map positions through px and py, scale radii and widths
 * by the viewport, and narrow the results with s16. star only builds vertices and hands them to
 * polygon, while text passes stage coordinates on unscaled to the pen. within narrows the
 * renderer's clip rectangle around a callback and then puts the former one back, so calls can
 * nest.
 */
#include "platform/sdl/canvas.h"

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuvo::platform::sdl {

namespace {

// Whatever a clip's numbers hold, a coordinate stays in the primitives' range.
Sint16 s16(double v) {
  if (!std::isfinite(v)) return 0;
  // Clamping comes before the narrowing cast: 40000 becomes 32000, where a bare cast would wrap it
  // to -25536 and throw the shape across the screen.
  return static_cast<Sint16>(std::lround(std::clamp(v, -32000.0, 32000.0)));
}

}  // namespace

Rgba lighten(Rgba c, double f) {
  auto mix = [f](std::uint8_t v) {
    // Lightening covers a share of the distance to 255 and darkening removes a share of the value:
    // 100 becomes 178 at f = 0.5 and 50 at f = -0.5. Shares beyond 1 or -1 end at white or black
    // through the clamp.
    double out = f >= 0 ? v + (255 - v) * f : v * (1 + f);
    return static_cast<std::uint8_t>(std::clamp(std::lround(out), 0L, 255L));
  };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

Rgba withAlpha(Rgba c, double alpha) {
  return {c.r, c.g, c.b, static_cast<std::uint8_t>(std::clamp(std::lround(c.a * alpha), 0L, 255L))};
}

void Canvas::within(double x, double y, double w, double h, const std::function<void()>& draw) {
  SDL_Rect before{};
  const bool cut = SDL_RenderIsClipEnabled(sdl_) == SDL_TRUE;
  if (cut) SDL_RenderGetClipRect(sdl_, &before);
  const int left = s16(px(x)), top = s16(py(y));
  // The size is the difference of the two rounded edges, not a rounded width, so areas that touch
  // on the stage also touch in pixels. A negative size becomes 0 and draws nothing.
  SDL_Rect area{left, top, std::max(0, s16(px(x + w)) - left), std::max(0, s16(py(y + h)) - top)};
  SDL_Rect inside = area;
  if (cut && SDL_IntersectRect(&before, &area, &inside) == SDL_FALSE) inside = {left, top, 0, 0};
  // An empty cut would lift the cut altogether: nothing is drawn instead.
  if (inside.w > 0 && inside.h > 0) {
    SDL_RenderSetClipRect(sdl_, &inside);
    draw();
  }
  SDL_RenderSetClipRect(sdl_, cut ? &before : nullptr);
}

void Canvas::box(double x, double y, double w, double h, Rgba c) {
  if (c.a == 0 || w <= 0 || h <= 0) return;
  // The primitive includes both corners, hence the -1: at scale 1 with no offset, x = 10 and w = 5
  // fill pixels 10 to 14.
  boxRGBA(sdl_, s16(px(x)), s16(py(y)), s16(px(x + w) - 1), s16(py(y + h) - 1), c.r, c.g, c.b, c.a);
}

void Canvas::roundBox(double x, double y, double w, double h, double radius, Rgba c) {
  if (c.a == 0 || w <= 0 || h <= 0) return;
  // The radius is held to half the shorter side before scaling: a 40 by 10 box asked for 8 gets 5.
  double r = std::min({radius, w / 2, h / 2}) * vp_.scale;
  roundedBoxRGBA(sdl_, s16(px(x)), s16(py(y)), s16(px(x + w) - 1), s16(py(y + h) - 1), s16(r), c.r, c.g, c.b, c.a);
}

void Canvas::roundFrame(double x, double y, double w, double h, double radius, Rgba c) {
  if (c.a == 0 || w <= 0 || h <= 0) return;
  double r = std::min({radius, w / 2, h / 2}) * vp_.scale;
  roundedRectangleRGBA(sdl_, s16(px(x)), s16(py(y)), s16(px(x + w) - 1), s16(py(y + h) - 1), s16(r), c.r, c.g, c.b,
                       c.a);
}

void Canvas::disc(double cx, double cy, double r, Rgba c) {
  if (c.a == 0 || r <= 0) return;
  filledCircleRGBA(sdl_, s16(px(cx)), s16(py(cy)), s16(std::max(1.0, r * vp_.scale)), c.r, c.g, c.b, c.a);
  // The smooth rim overlaps the filled disc, so a translucent colour would blend twice there and
  // show a darker or denser edge.
  if (c.a == 255) aacircleRGBA(sdl_, s16(px(cx)), s16(py(cy)), s16(std::max(1.0, r * vp_.scale)), c.r, c.g, c.b, c.a);
}

void Canvas::ring(double cx, double cy, double r, Rgba c) {
  if (c.a == 0 || r <= 0) return;
  aacircleRGBA(sdl_, s16(px(cx)), s16(py(cy)), s16(r * vp_.scale), c.r, c.g, c.b, c.a);
}

void Canvas::oval(double cx, double cy, double rx, double ry, Rgba c) {
  if (c.a == 0 || rx <= 0 || ry <= 0) return;
  filledEllipseRGBA(sdl_, s16(px(cx)), s16(py(cy)), s16(std::max(1.0, rx * vp_.scale)),
                    s16(std::max(1.0, ry * vp_.scale)), c.r, c.g, c.b, c.a);
}

void Canvas::stroke(Point a, Point b, double width, Rgba c) {
  if (c.a == 0 || width <= 0) return;
  // At least one pixel keeps thin strokes visible when scaled down; the cap of 255 below keeps the
  // cast to Uint8 in range.
  double w = std::max(1.0, width * vp_.scale);
  thickLineRGBA(sdl_, s16(px(a.x)), s16(py(a.y)), s16(px(b.x)), s16(py(b.y)),
                static_cast<Uint8>(std::min(255.0, std::round(w))), c.r, c.g, c.b, c.a);
  // Round ends; under transparency they would blend twice, so only when opaque.
  if (c.a == 255) {
    filledCircleRGBA(sdl_, s16(px(a.x)), s16(py(a.y)), s16(w / 2), c.r, c.g, c.b, c.a);
    filledCircleRGBA(sdl_, s16(px(b.x)), s16(py(b.y)), s16(w / 2), c.r, c.g, c.b, c.a);
  }
}

void Canvas::polygon(const std::vector<Point>& points, Rgba c) {
  if (c.a == 0 || points.size() < 3) return;
  std::vector<Sint16> xs, ys;
  for (const Point& p : points) {
    xs.push_back(s16(px(p.x)));
    ys.push_back(s16(py(p.y)));
  }
  filledPolygonRGBA(sdl_, xs.data(), ys.data(), static_cast<int>(points.size()), c.r, c.g, c.b, c.a);
}

void Canvas::pie(double cx, double cy, double r, double from, double to, Rgba c) {
  if (c.a == 0 || r <= 0 || to <= from) return;
  filledPieRGBA(sdl_, s16(px(cx)), s16(py(cy)), s16(r * vp_.scale), s16(from), s16(to), c.r, c.g, c.b, c.a);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double turn, Rgba c) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner vertices alternate at equal angles: 5 points give 10 vertices, 36 degrees
    // apart. With turn 0 the first spike points up, as y grows downwards.
    double a = turn + std::numbers::pi * i / points;
    double r = i % 2 == 0 ? outer : inner;
    pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  polygon(pts, c);
}

void Canvas::text(const std::string& s, double x, double y, double size, Rgba c) const {
  if (pen_ && !s.empty() && c.a > 0) pen_(s, x, y, size, c);
}

}  // namespace zuvo::platform::sdl
