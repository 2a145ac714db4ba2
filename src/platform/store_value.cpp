/*
 * Turns a stored value into text and back, with the kind's name carried separately from the text.
 * Writing dispatches on the alternative the variant holds; reading dispatches on the kind name,
 * and both integer kinds and list items go through one range-checked conversion. Text that does
 * not fit its kind gives nullopt rather than a partial value.
 */
#include "platform/store_value.h"

#include <cmath>
#include <limits>

#include "platform/registry.h"

namespace zuvo::platform {

namespace {

// Merges the lambdas' call operators into one overload set, so std::visit picks by argument type.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

template <class T>
std::optional<T> wholeNumber(std::string_view text) {
  auto v = valuetext::parseNumber(text);
  if (!v || !std::isfinite(*v) || std::trunc(*v) != *v) return std::nullopt;
  // Checked before the cast, since converting an out-of-range double to an integer is undefined.
  // "-1" passes as int32 but fails as uint32. T's limits must be exact in a double, as 32-bit ones
  // are.
  if (*v < static_cast<double>(std::numeric_limits<T>::min()) ||
      *v > static_cast<double>(std::numeric_limits<T>::max()))
    return std::nullopt;
  return static_cast<T>(*v);
}

}  // namespace

std::string storeValueText(const StoreValue& v) {
  // Every branch must return the same type, hence the explicit std::string on the null case.
  return std::visit(Overload{
                        [](std::monostate) -> std::string { return "null"; },
                        [](bool b) { return valuetext::flag(b); },
                        [](std::int32_t i) { return std::to_string(i); },
                        [](std::uint32_t u) { return std::to_string(u); },
                        [](double d) { return valuetext::number(d); },
                        [](const std::vector<std::int32_t>& l) {
                          std::string out = "[";
                          for (std::size_t i = 0; i < l.size(); ++i) {
                            if (i) out += ", ";
                            out += std::to_string(l[i]);
                          }
                          return out + "]";
                        },
                    },
                    v);
}

std::string_view storeTypeName(const StoreValue& v) {
  static constexpr std::string_view names[] = {"null", "flag", "int", "uint", "double", "list"};
  // The names must stay in the order of the variant's alternatives.
  return names[v.index()];
}

std::optional<StoreValue> parseStoreValue(std::string_view type, std::string_view text) {
  if (type == "null") {
    if (text != "null" && !text.empty()) return std::nullopt;
    return StoreValue{};
  }
  if (type == "flag") {
    auto b = valuetext::parseFlag(text);
    if (!b) return std::nullopt;
    return StoreValue{*b};
  }
  if (type == "int") {
    auto i = wholeNumber<std::int32_t>(text);
    if (!i) return std::nullopt;
    return StoreValue{*i};
  }
  if (type == "uint") {
    auto u = wholeNumber<std::uint32_t>(text);
    if (!u) return std::nullopt;
    return StoreValue{*u};
  }
  if (type == "double") {
    // Fractions and non-finite results are kept here, unlike in wholeNumber.
    auto d = valuetext::parseNumber(text);
    if (!d) return std::nullopt;
    return StoreValue{*d};
  }
  if (type == "list") {
    auto items = valuetext::parseList(text);
    if (!items) return std::nullopt;
    std::vector<std::int32_t> out;
    // One bad item rejects the whole list.
    for (const auto& item : *items) {
      auto i = wholeNumber<std::int32_t>(item);
      if (!i) return std::nullopt;
      out.push_back(*i);
    }
    return StoreValue{std::move(out)};
  }
  return std::nullopt;
}

}  // namespace zuvo::platform
