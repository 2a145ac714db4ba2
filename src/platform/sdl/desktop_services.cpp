/*
 * Hands screen-saver, link and locale requests to SDL, and cuts the system's first preferred
 * locale down to the short tag the game uses, falling back to "en".
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>

#include <cctype>

namespace zuvo::platform::sdl {

void DesktopLifecycle::setKeepAwake(bool on) {
  RecordingLifecycle::setKeepAwake(on);
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool DesktopLinks::open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::string languageFromLocale(const std::string& language, const std::string& country) {
  std::string lang;
  for (char c : language) {
    // Stops at the first non-letter, so "de_DE.UTF-8" yields "de".
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lang.size() < 2 || lang.size() > 3) return {};
  // Only Chinese is told apart by region in the game's table.
  if (lang == "zh" && country.size() == 2) {
    return lang + "-" + static_cast<char>(std::toupper(static_cast<unsigned char>(country[0]))) +
           static_cast<char>(std::toupper(static_cast<unsigned char>(country[1])));
  }
  return lang;
}

std::string desktopLanguage() {
  std::string found;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The country may be null, and a std::string must not be built from null.
    if (locales[0].language) found = languageFromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    // The list is the caller's to free; found already holds its own copy.
    SDL_free(locales);
  }
  return found.empty() ? "en" : found;
}

}  // namespace zuvo::platform::sdl
