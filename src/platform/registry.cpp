/*
 * Converts field values to text and back for the registry's format and parseInto overloads. The
 * flag, number and list parsers answer nullopt for text they cannot read, while parseText takes
 * unquoted text as it stands. parseList leaves its items as raw text, quotes and escapes included,
 * so the caller parses each by its element type.
 */
#include "platform/registry.h"

#include <cctype>
#include <cstdlib>

namespace zuvo::platform::valuetext {

std::string flag(bool v) { return v ? "true" : "false"; }

std::string number(double v) { return formatNumber(v); }

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::optional<bool> parseFlag(std::string_view s) {
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

std::optional<double> parseNumber(std::string_view s) {
  if (s == "NaN") return NAN;
  if (s.empty()) return std::nullopt;
  std::string tmp(s);
  char* end = nullptr;
  double v = std::strtod(tmp.c_str(), &end);
  if (end == tmp.c_str() || *end != '\0') return std::nullopt;
  return v;
}

std::optional<std::string> parseText(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
      // Drops the backslash and keeps the character after it, undoing quoted(); the bound keeps
      // the closing quote out of the result.
      if (s[i] == '\\' && i + 2 < s.size()) ++i;
      out += s[i];
    }
    return out;
  }
  return std::string(s);
}

std::optional<std::vector<std::string>> parseList(std::string_view s) {
  auto trim = [](std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    return v;
  };
  s = trim(s);
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return std::nullopt;
  s = trim(s.substr(1, s.size() - 2));
  std::vector<std::string> out;
  // "[]" is an empty list, but "[a,]" gives two items, the second empty.
  if (s.empty()) return out;
  std::string cur;
  bool inQuote = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // Copies an escaped pair whole, so an escaped quote does not end the quoted stretch and expose
    // its commas.
    if (inQuote && c == '\\' && i + 1 < s.size()) {
      cur += c;
      cur += s[++i];
      continue;
    }
    if (c == '"') inQuote = !inQuote;
    if (c == ',' && !inQuote) {
      out.emplace_back(trim(cur));
      cur.clear();
      continue;
    }
    cur += c;
  }
  out.emplace_back(trim(cur));
  return out;
}

}  // namespace zuvo::platform::valuetext
