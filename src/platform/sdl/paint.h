// The renderer's hook for the game's drawn look: a painter draws one clip from
// its class, its label and its frame onto the canvas. The painters themselves
// are the game's skin and live apart from the device layer; the renderer only
// asks a lookup for the painter of each clip it draws.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "platform/sdl/canvas.h"
#include "platform/stage.h"

namespace zuvo::platform::sdl {

// Where a clip stands in its labelled stretch of frames.
struct Moment {
  std::string_view label;  // empty before the first label
  int frame = 1;
  int offset = 0;  // frames since the label's frame
  int length = 1;  // frames up to the next label, or to the end
  // The stretch's blows, as offsets from the label's frame.
  std::vector<int> blows;
};
Moment momentOf(const Clip& c);

struct Paint {
  Canvas& canvas;
  const Clip& clip;
  double x, y;  // the clip's origin on the stage
  double w, h;  // its size (the look's, where the clip has none of its own)
  double alpha;
  ColorOffset color;

  // A colour after the clip's colour offsets and alpha.
  Rgba shade(std::uint32_t rgb, double extraAlpha = 1) const;
  Moment moment() const { return momentOf(clip); }
  // The stage's clock in ticks, for twinkles that go on while a clip stands still.
  double beat() const { return static_cast<double>(clip.stage().ticks() % 100000); }
  // A number field of the state root by name ("timeNum1"), where the root
  // lets itself be read; nullopt otherwise.
  std::optional<double> read(std::string_view field) const;
};

// What the renderer still adds over a painted clip.
struct Painted {
  bool caption = false;  // the look's caption, centred
  bool texts = true;     // the clip's text fields
};

using Painter = Painted (*)(const Paint&);

// The painter of a clip, or null for its placeholder: the shape of its look
// with its caption.
using PainterLookup = Painter (*)(const Clip&);

}  // namespace zuvo::platform::sdl
