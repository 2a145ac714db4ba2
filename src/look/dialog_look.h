// The look of the panels that stand over a screen: the dimmed stage under a
// dialog, and the dialog's panel with its question above its buttons.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintDim(const Paint& at);
// A framed panel; its caption, the question, stands at the top.
Painted paintDialogPanel(const Paint& at);

}  // namespace zuvo::look
