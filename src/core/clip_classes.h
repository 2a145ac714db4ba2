// Where each subsystem defines its clip classes into the library. The stand-in
// definitions give way to the real ones as their features arrive.
#pragma once

#include "platform/stage.h"

namespace zuvo {

void defineStageRunClips(platform::Library& lib);    // stages: navi, ehp, next button, boxes, reward pop-ups
void defineTown(platform::Library& lib);             // town: stage_t, mtl, staminaD; order still a stand-in
void defineFoodShopClips(platform::Library& lib);    // growth: the food shop inside, its menu fm and effects
void defineHomeScreen(platform::Library& lib);      // growth: the home inside, its panels, item screen and shelf
void defineHomeMovies(platform::Library& lib);      // growth: the movie overlays dvd1..dvd3 and their movies
void defineMansionClips(platform::Library& lib);     // growth: the mansion inside, its bubbles, rooms and board
void defineBattleMenu(platform::Library& lib);       // battle: menu faces and buttons, skill-list close buttons
void defineSkillList(platform::Library& lib);         // skills: the fight's skill list s1
void defineSuperMoveRoom(platform::Library& lib);     // skills: the dojo's back room sp and its button
void defineExitButtons(platform::Library& lib);       // skills: mc_btn_out_1_596 and the other exits
void defineCommandStrips(platform::Library& lib);    // skills: stroke icons, fixed and list strips, tier icons
void defineDojo(platform::Library& lib);             // skills: the dojo interior, its scrolls and hero
void defineItemReadouts(platform::Library& lib);     // growth: the equipped item's icon, points bar and stars
void defineGemShop(platform::Library& lib);          // store: the gem shop's board, boxes and hero
void defineGemRewards(platform::Library& lib);       // store: the rating and other-app panels of the balloon
void defineLaboratory(platform::Library& lib);       // growth: the laboratory room, its machines and hero

}  // namespace zuvo
