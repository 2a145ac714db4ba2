// The table of saved keys, in load order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game_root.h"

namespace zuvo {

enum class ValueType { Flag, Int, Uint, Double, List };

// What a save routine writes: the field, or a fixed value recording that
// something has happened (SetTrue also sets the field first).
enum class Write { Field, True, False, One, SetTrue };

using SavedField = std::variant<bool GameRoot::*, std::int32_t GameRoot::*, std::uint32_t GameRoot::*,
                                double GameRoot::*, IntList GameRoot::*>;

struct SaveRoutine {
  std::string_view name;
  void (GameRoot::*fn)() = nullptr;
  Write write = Write::Field;
};

struct SaveKey {
  std::string_view key;
  SavedField field;
  ValueType type;
  // Null where the loader supplies it (the hero's HP defaults to the maximum HP).
  platform::StoreValue def;
  // The second routine exists only for "s_robotHave".
  std::array<SaveRoutine, 2> routines;
  // A key written in the same flush as this one: the time stamps take the
  // latest reading with them.
  std::string_view with = {};
};

// All 68 keys.
std::span<const SaveKey> saveKeys();
const SaveKey& saveKey(std::string_view key);
// A key a save of the game may hold: one of the table's, or the gem ledger
// kept beside them.
bool isSavedKey(std::string_view key);

bool holdsType(ValueType type, const platform::StoreValue& v);

}  // namespace zuvo
