// The look of what stands over a screen: the dimmed stage under a dialog, the
// dialog's panel with its question above its buttons, and the read-outs and
// hints laid over the town.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintDim(const Paint& at);
// A framed panel; its caption, the question, stands at the top.
Painted paintDialogPanel(const Paint& at);
// The fuel offer's price, named with its unit.
Painted paintFuelPrice(const Paint& at);
// A flat plate with its caption small at the top, over the gauge its children draw.
Painted paintReadout(const Paint& at);
// A speech bubble whose tail points up at what it speaks of.
Painted paintHintBubble(const Paint& at);

// The scouter's window: a screen in a green-edged case, its name at the top left.
Painted paintScouterWindow(const Paint& at);
// The scouter's material counts in a row, each beside its material's name.
Painted paintScouterMaterials(const Paint& at);
// A weakness icon: the effectiveness of one attack slot as a coloured disc
// with the factor it multiplies the damage by.
Painted paintWeaknessIcon(const Paint& at);
// The equipped item's name, or "none"; its growth bar only under an item.
Painted paintItemIcon(const Paint& at);
Painted paintItemBar(const Paint& at);

}  // namespace zuvo::look
