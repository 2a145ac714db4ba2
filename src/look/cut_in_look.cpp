/*
 * Draws a ribbon banner back to front, then confetti whose places are worked out afresh from the
 * parent clip's moment, so no state is kept between calls.
 */
#include "look/cut_in_look.h"

#include <cmath>

namespace zuvo::look {

Painted paintCutInBanner(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const Rgba face = at.shade(at.clip.timeline().look.color), tail = lighten(face, -0.35);
  // The ribbon's tails fold out behind either end.
  c.polygon({{x + 10, y + 10}, {x - 22, y + 14}, {x - 10, y + h / 2 + 6}, {x - 22, y + h - 2}, {x + 10, y + h - 2}}, tail);
  c.polygon({{x + w - 10, y + 10}, {x + w + 22, y + 14}, {x + w + 10, y + h / 2 + 6}, {x + w + 22, y + h - 2},
             {x + w - 10, y + h - 2}},
            tail);
  // Two units larger on each side, so the face drawn next leaves it showing as a gold rim.
  c.roundBox(x - 2, y - 2, w + 4, h + 4, 6, at.shade(0xE0B040));
  c.roundBox(x, y, w, h, 5, face);
  c.box(x + 4, y + 4, w - 8, 1.5, at.shade(0xF8E090, 0.6));
  c.box(x + 4, y + h - 5.5, w - 8, 1.5, at.shade(0xF8E090, 0.6));
  // Confetti drifts down over the banner for as long as the scene plays on.
  const Clip* scene = at.clip.parent();
  const Moment m = scene ? momentOf(*scene) : Moment{};
  if (scene && scene->playing()) {
    constexpr std::uint32_t kColours[] = {0xF05A5A, 0xF8D040, 0x5AC8F0, 0x7AE07A, 0xE07AE0};
    for (int i = 0; i < 14; ++i) {
      // Each piece starts 17 further on and wraps after h + 60, running from y - 40 to 20 below
      // the banner.
      const double fall = std::fmod(m.offset * (1.2 + (i % 3) * 0.3) + i * 17, h + 60);
      // The width must exceed 24; at w = 224, piece 4 lands at 212 mod 200 = 12.
      const double cx = x + 12 + std::fmod(i * 53.0, w - 24) + 4 * std::sin(m.offset * 0.2 + i);
      c.box(cx, y - 40 + fall, 3, 5, at.shade(kColours[i % 5], 0.9));
    }
  }
  return {true, true};
}

}  // namespace zuvo::look
