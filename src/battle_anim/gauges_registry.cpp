// The gauge and read-out routines, for the headless driver.
#include <utility>

#include "core/game_root.h"

namespace zuvo {

// Hands the registry each routine as a name and member-pointer pair, so code holding only the name
// can refer to it; nothing is called here.
void registerBattleGauges(platform::Registry<GameRoot>& reg) {
  // Only the first entry spells out std::pair: it fixes the element type, and the bare braces
  // after it convert to that type, so an entry whose signature differs from countU's won't
  // compile.
  for (auto [name, fn] : {std::pair{"countU", &GameRoot::countU}, {"countD", &GameRoot::countD},
                          {"setP", &GameRoot::setP}, {"setK", &GameRoot::setK}, {"setBar_e", &GameRoot::setBar_e},
                          {"setBar_h", &GameRoot::setBar_h}, {"setStamina", &GameRoot::setStamina},
                          {"combo", &GameRoot::combo}, {"combo_re", &GameRoot::combo_re},
                          {"setComboBg", &GameRoot::setComboBg}, {"cst", &GameRoot::cst},
                          {"alphaOn", &GameRoot::alphaOn}, {"alphaOff", &GameRoot::alphaOff},
                          {"noE", &GameRoot::noE}, {"onE", &GameRoot::onE}, {"onB", &GameRoot::onB}}) {
    reg.routine(name, fn);
  }
}

}  // namespace zuvo
