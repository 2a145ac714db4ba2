// The fixture fighters: small timelines in place of the real fighters, each
// carrying the labels the rules under test send it to, with the frame timings
// those rules read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/stage.h"

namespace zuvo::test::fighters {

// One still frame per label from `next` on; where each label stands.
std::map<std::string, int> stills(platform::TimelineBuilder& tl, int& next, const std::vector<std::string>& labels);

// Every fixture fighter class into the library:
//  "test_hero", "test_opponent": the guard stance, the chance windows and the fever rush;
//  "turn_hero", "turn_opponent": the turn labels, with the real attack buttons;
//  "mc_e_fixture", "e_fixture", "face_fixture": every label the opponent set-ups send;
//  "sortie_holder", "sortie_enemy", "sortie_hero": the real boxes and the next button.
void define(platform::Library& lib);

}  // namespace zuvo::test::fighters
