/*
 * Turns doubles into text and untyped values into text or numbers, with Untyped::text printing its
 * doubles through formatNumber.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cstdlib>

namespace zuvo {

std::string formatNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";  // also folds -0
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string Untyped::text() const {
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;
  if (const auto* d = std::get_if<double>(&value_)) return formatNumber(*d);
  return "";
}

double Untyped::number() const {
  if (const auto* d = std::get_if<double>(&value_)) return *d;
  if (const auto* s = std::get_if<std::string>(&value_)) {
    // An empty text counts as 0, whereas an unset value falls through to NaN.
    if (s->empty()) return 0;
    char* end = nullptr;
    double v = std::strtod(s->c_str(), &end);
    // The whole text must parse: "12" gives 12, "12x" gives NaN.
    return (end && *end == '\0') ? v : NAN;
  }
  return NAN;
}

}  // namespace zuvo
