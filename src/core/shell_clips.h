// The shell's own clip classes, defined into the library with the rules they run.
#pragma once

#include "platform/stage.h"

namespace zuvo {

void defineHpPopup(platform::Library& lib);       // a_hph (core/lifecycle.cpp)
void defineStatusWindow(platform::Library& lib);  // stw_225, its panel, root_st (core/status_window.cpp)
void defineQuitDialog(platform::Library& lib);    // mcapp (core/quit_dialog.cpp)
void defineOpening(platform::Library& lib);       // op, its clips, GC_196, save_error (core/opening.cpp)

}  // namespace zuvo
