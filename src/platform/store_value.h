// Text forms of stored values, for the driver, test output and messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace zuvo::platform {

// "null", "true"/"false", shortest round-trip numbers ("NaN" for NaN), "[a, b, c]".
std::string storeValueText(const StoreValue& v);

// The kind of a value by its name: null, flag, int, uint, double, list.
std::string_view storeTypeName(const StoreValue& v);

// Reads a value of the named kind from its text form; nullopt for an unknown
// kind or text that does not fit it (an int out of range included).
std::optional<StoreValue> parseStoreValue(std::string_view type, std::string_view text);

}  // namespace zuvo::platform
