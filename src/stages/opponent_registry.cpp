// Registration of the opponents' tables for the headless driver.
#include <string>

#include "core/game_root.h"

namespace zuvo {

// Registers GameRoot's opponent records, scaling rows and rates under their own member names: the
// macros stringize the argument, so renaming a member also renames its key.
#define F(name) reg.field(#name, &GameRoot::name)
// Read through the class rather than an instance, so the getter ignores its argument; the second
// handler stays empty.
#define C(name) reg.custom(#name, {[](const GameRoot&) { return std::to_string(GameRoot::name); }, {}})

void registerOpponentFields(platform::Registry<GameRoot>& reg) {
  // Records and scaling rows.
  F(E1); F(E2); F(E3); F(E4); F(E5); F(E6); F(E7); F(E8); F(E9); F(E10);
  F(E11); F(E12); F(E13); F(E14); F(E15); F(E16); F(E17); F(E18); F(E19); F(E20);
  F(E21); F(E22); F(E23); F(E24); F(E25); F(E26); F(E27); F(E28); F(B1); F(B2);
  F(B3); F(B4); F(B5); F(B6); F(B7); F(B8); F(B9);
  F(stgh); F(stga); F(stgd); F(stgc); F(dhp); F(dak); F(ddf); F(dca);
  C(brate3); C(brate4); C(brate5); C(brate6); C(brate7); C(brate8); C(brate9); C(brate10);
}

#undef F
#undef C

}  // namespace zuvo
