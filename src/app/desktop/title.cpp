/*
 * Builds the window title, appending the store's reason whenever notSaved() gives one.
 */
#include "app/desktop/title.h"

namespace zuvo::desktop {

std::string windowTitle(const platform::SqliteStore& store) {
  if (!store.notSaved()) return "Zuvo";
  return "Zuvo \u2014 progress is not being saved: " + *store.notSaved();
}

}  // namespace zuvo::desktop
