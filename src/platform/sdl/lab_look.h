// The look of the laboratory: each product's machine (a cabinet with a glass
// window that steams as it starts, lights up open and shuts when sold), its
// shutter with the Look plate, the "Sold" cover and the name plate.
#pragma once

#include "platform/sdl/painters.h"

namespace zuvo::platform::sdl::look {

Painted paintLabMachine(const Paint& at);
Painted paintLabShutter(const Paint& at);
Painted paintLabSoldCover(const Paint& at);
// A machine's price plate: a coin beside the price, which alone read as any number.
Painted paintLabPrice(const Paint& at);

}  // namespace zuvo::platform::sdl::look
