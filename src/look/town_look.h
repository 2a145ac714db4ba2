// The look of the town and the world map: houses with their names and
// levels, the factory and the park, the hero walking about, the taxi as a
// car, the helicopter, the cat; the map's land, its road from stage to stage,
// the helicopter's marker, and the rubble still waiting for the excavators.
#pragma once

#include <cstdint>
#include <string>

#include "look/painters.h"

namespace zuvo::look {

Painted paintTownGround(const Paint& at);
Painted paintBuilding(const Paint& at);
Painted paintFactory(const Paint& at);
Painted paintPark(const Paint& at);
// The park's inside, while the hero visits it.
Painted paintParkScene(const Paint& at);
Painted paintTownHero(const Paint& at);
Painted paintTaxi(const Paint& at);
Painted paintHelicopter(const Paint& at);
// The helicopter in the box (x, y, w, h), its nose to the left.
void drawHelicopter(const Paint& at, double x, double y, double w, double h);
Painted paintCat(const Paint& at);
Painted paintReviewSign(const Paint& at);
Painted paintMapLand(const Paint& at);
Painted paintMapMarker(const Paint& at);
Painted paintStageBadge(const Paint& at);
Painted paintTownsperson(const Paint& at);
// A material counter: the material's name over its count.
Painted paintMaterialCounter(const Paint& at);
// The colour of material m (1 to 3), as its town counter shows it.
std::uint32_t materialColour(int m);
// A line of the carpenter's order ("Material 2: it costs"), in its material's colour.
Painted paintCostRow(const Paint& at);
// The dog's find in its talk: the material's colour and name, from the label "mtN".
Painted paintMaterialFind(const Paint& at);
// What a built building's sign reads for its label: "Dojo 3" (its frame) reads "Dojo Lv 2".
std::string buildingSign(const std::string& label);
// A person's name on a small dark tag, centred on cx.
void nameTag(const Paint& at, const std::string& name, double cx, double top);
Painted paintOpeningHero(const Paint& at);
Painted paintOpeningBackdrop(const Paint& at);
// The opening's scenery at its frame `f` in the box (x, y, w, h); the home's
// replay of it shows the hero among the rubble, where the opening has its own clip.
void drawOpeningScene(const Paint& at, double x, double y, double w, double h, int f, bool heroInRubble);
Painted paintTownDog(const Paint& at);
Painted paintVolumeListener(const Paint& at);
// The opening's last word: the coins the hero takes to town, a coin beside the count.
Painted paintOpeningCoins(const Paint& at);

}  // namespace zuvo::look
