// The look of the mansion: each character's room window, dark and curtained
// while empty, lit with the character in it once bought, and the chosen
// character at the head of the row.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintMansionRoom(const Paint& at);
Painted paintChosenCharacter(const Paint& at);

}  // namespace zuvo::look
