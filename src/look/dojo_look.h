// The look of the dojo's master: an old man in a white gi and a dark hakama,
// bald with a long white beard, leaning on his stick. He stands in the
// super-move room and in the home's third movie.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

// The master standing in the box (x, y, w, h), feet on its bottom edge,
// facing right (+1) or left (-1); `breath` turns his slow breathing.
void drawMaster(const Paint& at, double x, double y, double w, double h, double breath, int facing);

// The master in the super-move room on his mat, his name under him.
Painted paintDojoMaster(const Paint& at);

// A scroll on the dojo's shelf once bought ("Bought!") or learned ("Learned").
Painted paintScrollStamp(const Paint& at);

}  // namespace zuvo::look
