// The mansion's six characters for sale, read by their purchases and by the
// clips that show their prices and bonuses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game_root.h"

namespace zuvo::growth {

struct Character {
  int number;                       // 1 to 6; its entry of roomArr, and charaP's entry number - 1
  std::uint32_t price;              // gems
  double bonus;
  const char* boardLabel;           // where the bonus board shows this bonus alone
  void (GameRoot::*buy)();
  void (GameRoot::*total)();        // the bonus total it raises
  std::string GameRoot::*roomSwitch;
  const char* bubble;               // clip classes
  const char* room;
  const char* name;                 // what the player reads on its room and bubble
};

// clang-format off
inline const std::array<Character, 6> kCharacters = {{
    {1, GameRoot::charaPrice1, GameRoot::charaAb_box, "box", &GameRoot::charaBuy1, &GameRoot::setBoxPlus,  &GameRoot::roomSwitch1, "character_serifu_912",  "room1_901", "Box"},
    {2, GameRoot::charaPrice2, GameRoot::charaAb_gd,  "gd",  &GameRoot::charaBuy2, &GameRoot::setCashPlus, &GameRoot::roomSwitch2, "character_serifu2_914", "room2_902", "Gold"},
    {3, GameRoot::charaPrice3, GameRoot::charaAb_fv2, "fv2", &GameRoot::charaBuy3, &GameRoot::setGy2Plus,  &GameRoot::roomSwitch3, "character_serifu3_916", "room3_903", "Fever"},
    {4, GameRoot::charaPrice4, GameRoot::charaAb_car, "car", &GameRoot::charaBuy4, &GameRoot::setReCarMax, &GameRoot::roomSwitch4, "character_serifu4_909", "room4_904", "Car"},
    {5, GameRoot::charaPrice5, GameRoot::charaAb_fv1, "fv1", &GameRoot::charaBuy5, &GameRoot::setGyPlus,   &GameRoot::roomSwitch5, "character_serifu5_913", "room5_905", "Dizzy"},
    {6, GameRoot::charaPrice6, GameRoot::charaAb_cr,  "cr",  &GameRoot::charaBuy6, &GameRoot::setCriPlus,  &GameRoot::roomSwitch6, "character_serifu6_915", "room6_906", "Critical"},
}};
// clang-format on

constexpr int kCarCharacter = 4;

// The bonus of character `number` as the player reads it: a per-mille chance
// as a percentage; the car character's defeats as a share of CARMAX, cut to a
// whole number.
std::string characterBonusText(const GameRoot& g, int number, double bonus);

// The mansion's clips as the open inside holds them ("f1", "room4", "chara").
platform::ClipRef mansionClip(const GameRoot& g, const std::string& name);

}  // namespace zuvo::growth
