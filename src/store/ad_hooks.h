// The advertising hooks, in the order they are declared. The game shows no
// adverts and plays no reward videos: each hook is a routine that does nothing.
#pragma once

// clang-format off
#define ZUVO_AD_HOOKS(X)                                                                     \
  X(ad_setup) X(destroy) X(adView_create) X(adView_load) X(adView_show) X(adView_hide)       \
  X(disposeAdView) X(loadInterstitial) X(showInterstitial) X(interstitialCheck)              \
  X(disposeInterstitial) X(rewardType_1) X(rewardType_2) X(rewardedVideo_load)              \
  X(rewardLoadCheck) X(rewardedVideo_show) X(adman) X(AdBannerOn) X(AdBannerOff)            \
  X(AdInterstitial) X(countGemGm) X(rewardPlay_1) X(rewardPlay_2) X(rewardPlay_3)           \
  X(rewardGet_1) X(rewardGet_2) X(rewardGet_3) X(ad_gdpr_set)
// clang-format on
