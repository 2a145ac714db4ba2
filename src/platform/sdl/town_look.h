// The look of the town and the world map: houses with their names and
// levels, the factory and the park, the hero walking about, the taxi as a
// car, the helicopter, the cat; the map's land, its road from stage to stage,
// the helicopter's marker, and the rubble still waiting for the excavators.
#pragma once

#include <string>

#include "platform/sdl/painters.h"

namespace zuvo::platform::sdl::look {

Painted paintTownGround(const Paint& at);
Painted paintBuilding(const Paint& at);
Painted paintFactory(const Paint& at);
Painted paintPark(const Paint& at);
Painted paintTownHero(const Paint& at);
Painted paintTaxi(const Paint& at);
Painted paintHelicopter(const Paint& at);
Painted paintCat(const Paint& at);
Painted paintReviewSign(const Paint& at);
Painted paintMapLand(const Paint& at);
Painted paintMapMarker(const Paint& at);
Painted paintStageBadge(const Paint& at);
Painted paintTownsperson(const Paint& at);
// A person's name on a small dark tag, centred on cx.
void nameTag(const Paint& at, const std::string& name, double cx, double top);
Painted paintOpeningHero(const Paint& at);
Painted paintOpeningBackdrop(const Paint& at);

}  // namespace zuvo::platform::sdl::look
