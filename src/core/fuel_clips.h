// The fuel meter fmc (panel, gauge, spend animation, countdown and refuel
// button) and the refuel pop-up refl with its gem-pack offer and masks.
#pragma once

#include "platform/stage.h"

namespace zuvo {

// Defines every clip class of the meter and the pop-up in the library; the
// meter's class is "fMC_956", the pop-up's "refl".
void defineFuelClips(platform::Library& lib);

}  // namespace zuvo
