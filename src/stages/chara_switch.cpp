// The mansion's occupied rooms become the bonus values the bonus formulas
// read; a room not occupied keeps its stored entry, which no reader adds.
#include <cstddef>
#include <string>

#include "core/checked.h"
#include "core/game_root.h"

namespace zuvo {

namespace {

struct Room {
  std::size_t number;
  std::string GameRoot::*roomSwitch;
  double bonus;
};

const Room kRooms[] = {
    {1, &GameRoot::roomSwitch1, GameRoot::charaAb_box},
    {2, &GameRoot::roomSwitch2, GameRoot::charaAb_gd},
    {3, &GameRoot::roomSwitch3, GameRoot::charaAb_fv2},
    {4, &GameRoot::roomSwitch4, GameRoot::charaAb_car},
    {5, &GameRoot::roomSwitch5, GameRoot::charaAb_fv1},
    {6, &GameRoot::roomSwitch6, GameRoot::charaAb_cr},
};

}  // namespace

void GameRoot::charaSwitch() {
  for (const Room& r : kRooms) {
    const bool occupied = at(roomArr, r.number, 0) == 1;
    this->*r.roomSwitch = occupied ? "on" : "off";
    if (occupied) setAt(charaP, r.number - 1, toInt(r.bonus));
  }
  savecharaP();
}

}  // namespace zuvo
