// The window's title.
#pragma once

#include <string>

#include "platform/sqlite/sqlite_store.h"

namespace zuvo::desktop {

// The game's name, and while nothing reaches the save file (from the start,
// or since a save failed), why: a player who cannot see stderr must still
// learn that this run is not kept.
std::string windowTitle(const platform::SqliteStore& store);

}  // namespace zuvo::desktop
