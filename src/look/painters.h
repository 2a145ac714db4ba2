// The game's drawn look: a painter per class (or family of classes) that
// draws a clip from its class, its label and its frame. A class with no
// painter keeps its placeholder: the shape of its look with its caption.
#pragma once

#include <string_view>

#include "platform/clip.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/paint.h"
#include "platform/stage.h"

namespace zuvo::look {

// The look is drawn with the device layer's canvas through its paint hook.
using namespace zuvo::platform;
using namespace zuvo::platform::sdl;

// Looks a child or a dotted path up without a trace: drawing only looks, and
// a miss is no fault of the game's. Null when there is none.
const Clip* childNamed(const Clip& parent, std::string_view name);
const Clip* pathFrom(const Clip& from, std::string_view dottedPath);

// Where a clip's timeline places its child `name` (the first such), or null:
// the frames a button stands on tell a painter where the clip's stretches turn.
const Placement* placementOf(const Clip& c, std::string_view name);

// The painter of a clip, or null: by its class's exact name first, then by
// a family prefix, then any captioned box that takes taps as a button.
Painter painterFor(const Clip& clip);

}  // namespace zuvo::look
