// The eight step buttons of the town's two volume figures.
#pragma once

#include "platform/stage.h"

namespace zuvo {

// Defines the button clip classes (mc_btn_se_1_304 ... mc_btn_bgm_4_314) and
// their inner buttons in the library. The figures that hold them (the town's
// stage_t.bg.se and stage_t.bg.bgm) place them in their step panels.
void defineVolumeButtons(platform::Library& lib);

}  // namespace zuvo
