// The sixteen items, by index: what the pictures of an item show.
#pragma once

#include <array>

namespace zuvo {
class GameRoot;
}

namespace zuvo::growth {

inline constexpr int kItems = 16;
inline constexpr std::array<const char*, kItems> kItemNames = {
    "Atk", "Dfe", "Box", "Car", "Critical", "Gold", "Dizzy", "Fever",
    "Sp1", "Sk1", "Sp2", "Sk2", "Sp3", "Sk3", "Sp4", "Sk4",
};

// The points bar's inner width for the equipped item, 37 when full; 0 with no
// item equipped or no threshold to fill.
double itemBarWidth(const GameRoot& g);

}  // namespace zuvo::growth
