// The store links of the review and other-app rewards, set once per start.
#include "core/settings.h"

namespace zuvo {

std::string Settings::countryCode(std::string_view deviceLanguage) const {
  for (const auto& [language, country] : countries) {
    if (deviceLanguage == language) return country;
  }
  return otherCountry;
}

std::string Settings::iosAppPage(std::string_view country, std::string_view storeId) const {
  std::string url = iosStoreAddress;
  url += '/';
  url += country;
  url += "/app/";
  url += storeId;
  return url;
}

std::string Settings::reviewPage() const { return androidStoreAddress + packageId; }

}  // namespace zuvo
