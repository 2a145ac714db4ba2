// The shell's own clip classes, defined into the library with the rules they run.
#pragma once

#include <span>

#include "platform/stage.h"

namespace zuvo {

// A line of a movie's story and the stretch of frames it shows over.
struct StoryLine {
  int from, to;
  const char* text;
};
// The opening's story, by its own frames; the home's first movie replays its first part.
std::span<const StoryLine> openingStory();

void defineHpPopup(platform::Library& lib);       // a_hph (core/lifecycle.cpp)
void defineStatusWindow(platform::Library& lib);  // stw_225, its panel, root_st (core/status_window.cpp)
void defineQuitDialog(platform::Library& lib);    // mcapp (core/quit_dialog.cpp)
void defineOpening(platform::Library& lib);       // op, its clips, GC_196, save_error (core/opening.cpp)

}  // namespace zuvo
