// Settings of a build: the store pages the rewards link to and the store's
// public key for in-app purchases. A build overrides a default with a
// compile definition of the same name; a test sets GameRoot::settings
// before start-up reaches the frame that reads it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef ZUVO_IOS_STORE_ADDRESS
#define ZUVO_IOS_STORE_ADDRESS "https://itunes.apple.com"
#endif
#ifndef ZUVO_QIRN_STORE_ID
#define ZUVO_QIRN_STORE_ID "id0000000001"
#endif
#ifndef ZUVO_LUMO_STORE_ID
#define ZUVO_LUMO_STORE_ID "id0000000002"
#endif
#ifndef ZUVO_ANDROID_STORE_ADDRESS
#define ZUVO_ANDROID_STORE_ADDRESS "https://play.google.com/store/apps/details?id="
#endif
#ifndef ZUVO_BILLING_KEY
#define ZUVO_BILLING_KEY ""
#endif

namespace zuvo {

struct Settings {
  // The iOS store's app-page address; a link is address/country/app/id.
  std::string iosStoreAddress = ZUVO_IOS_STORE_ADDRESS;
  std::string qirnStoreId = ZUVO_QIRN_STORE_ID;
  std::string lumoStoreId = ZUVO_LUMO_STORE_ID;
  // The Android store's details-page address, followed by the package.
  std::string androidStoreAddress = ZUVO_ANDROID_STORE_ADDRESS;
  std::string packageId = "com.brelvik.zuvo";
  // The store's public key (Base64). Shipped builds pass their own.
  std::string billingKey = ZUVO_BILLING_KEY;
  // Device language to the country of the store links; the first match wins.
  std::vector<std::pair<std::string, std::string>> countries = {
      {"ja", "jp"}, {"ko", "kr"}, {"zh-CN", "cn"}, {"zh-TW", "cn"}, {"da", "dk"}, {"nl", "nl"}, {"fi", "fi"},
      {"fr", "fr"}, {"de", "de"}, {"hu", "hu"}, {"it", "it"}, {"nb", "no"}, {"pl", "pl"}, {"pt", "pt"},
      {"ru", "ru"}, {"es", "es"}, {"sv", "se"}, {"tr", "tr"}, {"cs", "cz"}, {"en", "us"}};
  std::string otherCountry = "en";

  std::string countryCode(std::string_view deviceLanguage) const;
  std::string iosAppPage(std::string_view country, std::string_view storeId) const;
  std::string reviewPage() const;
};

}  // namespace zuvo
