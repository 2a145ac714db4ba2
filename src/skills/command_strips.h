// Drawing a command as a row of stroke icons, shared by the dojo's fixed
// strips and the skill list's strips.
#pragma once

#include <string_view>

#include "platform/clip.h"

namespace zuvo::skills {

// Sets s0.. from the command's presses; icons past its end stay on frame 1.
void drawCommand(platform::Clip& strip, std::string_view word);

}  // namespace zuvo::skills
