// The look of the laboratory: each product's machine (a cabinet with a glass
// window that steams as it starts, lights up open and shuts when sold), its
// shutter with the Look plate, the "Sold" cover and the name plate.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintLabMachine(const Paint& at);
Painted paintLabShutter(const Paint& at);
Painted paintLabSoldCover(const Paint& at);
// A price plate (the laboratory's machines, the dojo's scrolls, the super move room's):
// a coin or a gem beside the price, which alone read as any number.
Painted paintPricePlate(const Paint& at);

}  // namespace zuvo::look
