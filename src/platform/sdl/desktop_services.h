// The services of a desktop that need SDL. The rest of the desktop's bundle
// reuses the plain implementations that already behave as a desktop should
// (the system record, the listener lists, no billing, no network query).
#pragma once

#include <string>

#include "platform/stand_ins.h"

namespace zuvo::platform::sdl {

// Listeners as the stand-in keeps them; keep-awake holds off the screen saver.
class DesktopLifecycle : public RecordingLifecycle {
 public:
  void setKeepAwake(bool on) override;
};

class DesktopLinks : public Links {
 public:
  bool open(const std::string& url) override;
};

// The user's language as the game names languages ("en", "zh-CN"): from
// SDL's preferred locales, "en" when the system tells none.
std::string desktopLanguage();
// "zh_TW" or "zh-TW" -> "zh-TW", "de_DE.UTF-8" -> "de"; empty for nothing usable.
std::string languageFromLocale(const std::string& language, const std::string& country);

}  // namespace zuvo::platform::sdl
