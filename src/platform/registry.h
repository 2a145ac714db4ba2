// Field and routine registries of the state root: what the headless driver
// reads, writes and calls by name, and what the save store maps keys to.
// Adding a field or routine is one line: reg.field("coin", &GameRoot::coin).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/numbers.h"

namespace zuvo::platform {

// Printing and parsing of field values, shared by every registry.
namespace valuetext {
std::string flag(bool v);
std::string number(double v);
std::string quoted(const std::string& s);
std::optional<bool> parseFlag(std::string_view s);
std::optional<double> parseNumber(std::string_view s);  // accepts NaN
std::optional<std::string> parseText(std::string_view s);  // "quoted" or bare
// Splits "[a, b, c]" into its items; nullopt when not a list.
std::optional<std::vector<std::string>> parseList(std::string_view s);
}  // namespace valuetext

template <class Owner>
class Registry {
 public:
  using FieldPtr = std::variant<bool Owner::*, std::int32_t Owner::*, std::uint32_t Owner::*, double Owner::*,
                                std::string Owner::*, Untyped Owner::*, std::vector<std::int32_t> Owner::*,
                                std::vector<double> Owner::*, std::vector<std::string> Owner::*>;
  using Routine = void (Owner::*)();

  struct Custom {
    std::function<std::string(const Owner&)> get;
    std::function<bool(Owner&, std::string_view)> set;  // may be empty: read-only
  };

  void field(std::string name, FieldPtr p) { fields_[std::move(name)] = p; }
  // A field with its own text form (handles, transforms): read-only unless a setter is given.
  void custom(std::string name, Custom c) { customs_[std::move(name)] = std::move(c); }
  void routine(std::string name, Routine r) { routines_[std::move(name)] = r; }

  const FieldPtr* findField(std::string_view name) const {
    auto it = fields_.find(std::string(name));
    return it == fields_.end() ? nullptr : &it->second;
  }
  bool hasField(std::string_view name) const {
    return findField(name) || customs_.count(std::string(name));
  }
  bool hasRoutine(std::string_view name) const { return routines_.count(std::string(name)) != 0; }

  std::optional<std::string> get(const Owner& o, std::string_view name) const {
    if (const auto* p = findField(name)) {
      return std::visit([&](auto ptr) { return format(o.*ptr); }, *p);
    }
    auto it = customs_.find(std::string(name));
    if (it != customs_.end()) return it->second.get(o);
    return std::nullopt;
  }

  // Writes a field from its text form. False for an unknown name, a
  // read-only field or text of the wrong type.
  bool set(Owner& o, std::string_view name, std::string_view text) const {
    if (const auto* p = findField(name)) {
      return std::visit([&](auto ptr) { return parseInto(o.*ptr, text); }, *p);
    }
    auto it = customs_.find(std::string(name));
    if (it != customs_.end() && it->second.set) return it->second.set(o, text);
    return false;
  }

  // Writes one element of a list field in place: the list stays the same list.
  bool setElement(Owner& o, std::string_view name, std::size_t index, std::string_view text) const {
    const auto* p = findField(name);
    if (!p) return false;
    return std::visit(
        [&](auto ptr) -> bool {
          auto& f = o.*ptr;
          using F = std::decay_t<decltype(f)>;
          if constexpr (IsVector<F>::value) {
            if (index >= f.size()) return false;
            typename F::value_type v{};
            if (!parseInto(v, text)) return false;
            f[index] = v;
            return true;
          } else {
            return false;
          }
        },
        *p);
  }

  bool call(Owner& o, std::string_view name) const {
    auto it = routines_.find(std::string(name));
    if (it == routines_.end()) return false;
    (o.*(it->second))();
    return true;
  }

  std::vector<std::string> fieldNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : fields_) out.push_back(k);
    for (const auto& [k, v] : customs_) out.push_back(k);
    return out;
  }
  std::vector<std::string> routineNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : routines_) out.push_back(k);
    return out;
  }

  static std::string format(bool v) { return valuetext::flag(v); }
  static std::string format(std::int32_t v) { return std::to_string(v); }
  static std::string format(std::uint32_t v) { return std::to_string(v); }
  static std::string format(double v) { return valuetext::number(v); }
  static std::string format(const std::string& v) { return valuetext::quoted(v); }
  static std::string format(const Untyped& v) {
    if (v.isText()) return valuetext::quoted(v.text());
    if (v.isNumber()) return valuetext::number(v.number());
    return "undefined";
  }
  template <class T>
  static std::string format(const std::vector<T>& v) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) out += ", ";
      out += format(static_cast<T>(v[i]));
    }
    return out + "]";
  }

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T>
  struct IsVector<std::vector<T>> : std::true_type {};

  static bool parseInto(bool& f, std::string_view t) {
    auto v = valuetext::parseFlag(t);
    if (v) f = *v;
    return v.has_value();
  }
  static bool parseInto(std::int32_t& f, std::string_view t) {
    auto v = valuetext::parseNumber(t);
    if (v) f = toInt(*v);
    return v.has_value();
  }
  static bool parseInto(std::uint32_t& f, std::string_view t) {
    auto v = valuetext::parseNumber(t);
    if (v) f = toUint(*v);
    return v.has_value();
  }
  static bool parseInto(double& f, std::string_view t) {
    auto v = valuetext::parseNumber(t);
    if (v) f = *v;
    return v.has_value();
  }
  static bool parseInto(std::string& f, std::string_view t) {
    auto v = valuetext::parseText(t);
    if (v) f = *v;
    return v.has_value();
  }
  static bool parseInto(Untyped& f, std::string_view t) {
    if (t == "undefined") {
      f = Untyped();
      return true;
    }
    if (!t.empty() && t.front() == '"') {
      auto v = valuetext::parseText(t);
      if (v) f = Untyped(*v);
      return v.has_value();
    }
    auto v = valuetext::parseNumber(t);
    if (v) f = Untyped(*v);
    return v.has_value();
  }
  template <class T>
  static bool parseInto(std::vector<T>& f, std::string_view t) {
    auto items = valuetext::parseList(t);
    if (!items) return false;
    std::vector<T> out(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
      T v{};
      if (!parseInto(v, (*items)[i])) return false;
      out[i] = v;
    }
    // Keep the same list object: assign element-wise into the live vector.
    f.assign(out.begin(), out.end());
    return true;
  }

  std::map<std::string, FieldPtr, std::less<>> fields_;
  std::map<std::string, Custom, std::less<>> customs_;
  std::map<std::string, Routine, std::less<>> routines_;
};

}  // namespace zuvo::platform
