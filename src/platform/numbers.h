// Number rules of the game: 32-bit wrapping whole numbers, truncating stores
// and "untyped" values that hold a number first and its text later.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

namespace zuvo {

// Storing a double into an int field: truncate toward zero, wrap modulo 2^32,
// and turn NaN or an infinity into 0.
inline std::int32_t toInt(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  double m = std::fmod(t, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

inline std::uint32_t toUint(double v) { return static_cast<std::uint32_t>(toInt(v)); }

// Wrapping arithmetic on int fields (no undefined overflow).
inline std::int32_t addWrap(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
// A count that grows by a payment stops at the top of its range rather than
// wrapping to a negative count.
inline std::int32_t addCapped(std::int32_t a, std::int64_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(sum);
}
inline std::int32_t subWrap(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t mulWrap(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Shortest decimal text that reads back to the same double; "NaN" for NaN.
std::string formatNumber(double v);

// A field that holds a number until a routine replaces it by its text
// (the damage and coin strings of the number pop-ups).
class Untyped {
 public:
  Untyped() = default;
  Untyped(double n) : value_(n) {}  // NOLINT: mirrors the field's loose typing
  Untyped(std::string s) : value_(std::move(s)) {}  // NOLINT

  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }

  // The text as a text field would show it: a number in its shortest form.
  std::string text() const;
  // The value as a number: a text that is not a number reads as NaN.
  double number() const;

  bool operator==(const Untyped&) const = default;

 private:
  std::variant<std::monostate, double, std::string> value_;
};

}  // namespace zuvo
