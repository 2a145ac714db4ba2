// The opponent's reactions to the hero's charged specials, in timeline order:
// each lasts until the special of its name has dealt its last hit, and calls
// sp_end on its last frame. The enemy timeline and the box clips share them.
#pragma once

namespace zuvo::stages {

struct SpecialReaction {
  const char* label;
  int length;
};
inline constexpr SpecialReaction kSpecialReactions[] = {{"spp1", 55}, {"spp2", 53}, {"spp3", 87}, {"spp4", 65},
                                                        {"spk1", 76}, {"spk2", 75}, {"spk3", 101}, {"spk4", 61}};

}  // namespace zuvo::stages
