// What the screens that show a bonus share.
#pragma once

#include <string>

namespace zuvo::growth {

// "+", the value in its shortest decimal form (24 / 10 reads "2.4"), and "%"
// for a chance.
std::string bonusText(double value, bool percent);

}  // namespace zuvo::growth
