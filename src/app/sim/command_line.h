// What both programs check of their command lines before the game starts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zuvo::sim {

// A word that is an option rather than a value ("--store", "-h"): a value
// forgotten before it. A lone "-" is a value (standard input).
bool isOption(std::string_view word);

// Why a file named as the save cannot be one, or empty: a directory, or a
// file that holds something other than a SQLite file. A missing or empty
// file is a new save; a SQLite file that is damaged inside is the save
// store's to set aside.
std::string notASave(const std::filesystem::path& path);

// Why a path cannot be read as a script, or empty: a directory.
std::string notAScript(const std::filesystem::path& path);

// "en", "ja", "zh-CN": letters, optionally a dash and a region.
bool isLanguageCode(std::string_view s);

// For a language code the game has no store links for, what the player gets
// instead; empty for a code it knows.
std::string languageNote(std::string_view code);

}  // namespace zuvo::sim
