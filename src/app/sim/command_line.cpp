/*
 * Judges command-line words before the programs act on them: the string helpers return the
 * objection, empty when there is none, and the file checks leave the file untouched.
 */
#include "app/sim/command_line.h"

#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/settings.h"

namespace zuvo::sim {

namespace fs = std::filesystem;

bool isOption(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

std::string notASave(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return path.string() + " is a directory, not a save file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";  // missing, or the save store's to say why it cannot be opened
  // The first bytes of every SQLite file.
  static constexpr char kMagic[] = "SQLite format 3";  // and its ending 0
  // sizeof counts the literal's ending 0, so 16 bytes are read and compared. A file of 10 bytes
  // leaves got at 10 and is refused even if they match so far.
  std::array<char, sizeof kMagic> head{};
  in.read(head.data(), head.size());
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got == 0) return "";
  if (got == head.size() && std::memcmp(head.data(), kMagic, sizeof kMagic) == 0) return "";
  return path.string() + " is not a save file (no SQLite file at all); it is left as it is";
}

std::string notAScript(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return path.string() + " is a directory, not a script";
  return "";
}

bool isLanguageCode(std::string_view s) {
  if (s.size() < 2 || s.size() > 16) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // A dash counts only inside the word: "zh-TW" passes, "-en" and "en-" do not. The cast matters
    // because isalpha is undefined for negative char values.
    if (!std::isalpha(static_cast<unsigned char>(c)) && !(c == '-' && i > 0 && i + 1 < s.size())) return false;
  }
  return true;
}

std::string languageNote(std::string_view code) {
  for (const auto& [language, country] : Settings{}.countries) {
    if (code == language) return "";
  }
  return "the game knows no language \"" + std::string(code) +
         "\": its store links and notices are the English ones";
}

}  // namespace zuvo::sim
