// The look of the gem shop: the room, the signboard with a price tag hanging
// over each box, the boxes as chests that grow with their pack (closed, lid
// swinging, open on a heap of gems), and the raised gem of a bought pack.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintGemRoom(const Paint& at);
Painted paintGemBoard(const Paint& at);
Painted paintPriceTags(const Paint& at);
Painted paintGemBox(const Paint& at);
// The closed box's tap area: the box itself shows the chest; this only twinkles on its lock.
Painted paintGemBoxLid(const Paint& at);
Painted paintGemCheer(const Paint& at);
// The pop-up that delivers a pack bought in an earlier run.
Painted paintPendingPack(const Paint& at);
// The purchase mask over the town: "Please wait", or the no-network notice.
Painted paintPurchaseMask(const Paint& at);

// How far a box's lid stands open, 0 shut to 1 open, from its frame.
double lidOpening(const Clip& box);

}  // namespace zuvo::look
