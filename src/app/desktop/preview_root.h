// A small stand-in scene for the desktop until the game's own root is wired.
#pragma once

#include <memory>

#include "platform/services.h"
#include "platform/stage.h"

namespace zuvo::desktop {

// Defines its classes, makes the root and puts it on the stage.
std::shared_ptr<platform::Clip> makePreviewRoot(platform::Stage& stage, platform::Services& services);

}  // namespace zuvo::desktop
