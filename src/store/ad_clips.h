// The offers, markers and share buttons that stand where adverts would be.
#pragma once

#include "platform/stage.h"

namespace zuvo {
void defineAdClips(platform::Library& lib);
}
