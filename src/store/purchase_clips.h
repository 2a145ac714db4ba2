// The gem shop's purchase mask and the town's pending-purchase pop-up.
#pragma once

#include "platform/stage.h"

namespace zuvo {

void definePurchaseClips(platform::Library& lib);

}  // namespace zuvo
