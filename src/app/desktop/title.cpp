/*
 * Builds the window title, letting the notSaved() reason win over the failing() one.
 */
#include "app/desktop/title.h"

namespace zuvo::desktop {

std::string windowTitle(const platform::SqliteStore& store) {
  const auto& why = store.notSaved() ? store.notSaved() : store.failing();
  if (!why) return "Zuvo";
  return "Zuvo \u2014 progress is not being saved: " + *why;
}

}  // namespace zuvo::desktop
