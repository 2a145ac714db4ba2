// Checked lookups for tables and lists read by a stored value: a saved
// index may lie outside its table, and that reads as "nothing there".
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace zuvo {

template <class I>
bool inside(std::size_t size, I index) {
  if constexpr (std::is_signed_v<I>) {
    if (index < 0) return false;
  }
  return static_cast<std::uint64_t>(index) < size;
}

// The entry of a 1-based number (stage n is entry n - 1), in a width that no
// stored number overflows.
inline std::int64_t entryOf(std::int32_t number) { return std::int64_t{number} - 1; }

template <class T, class I>
std::optional<T> at(const std::vector<T>& list, I index) {
  if (!inside(list.size(), index)) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

template <class T, class I>
T at(const std::vector<T>& list, I index, T fallback) {
  return at(list, index).value_or(fallback);
}

// Writes only inside the list; false when the index is outside it.
template <class T, class I>
bool setAt(std::vector<T>& list, I index, T value) {
  if (!inside(list.size(), index)) return false;
  list[static_cast<std::size_t>(index)] = value;
  return true;
}

}  // namespace zuvo
