// The look of the home's television and DVD shelf: a set on its stand whose
// screen shows the programme on (or its dark glass), and the shelf of movie
// cases, each case a button with its number on the spine.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintTvScreen(const Paint& at);
Painted paintDvdShelf(const Paint& at);
Painted paintDvdCase(const Paint& at);
// A movie playing in its overlay: a scene drawn from its frame, a band for its story on top.
Painted paintMovie(const Paint& at);

}  // namespace zuvo::look
