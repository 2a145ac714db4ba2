// The back key: while the quit dialog is closed, a key-down is kept from the
// system and opens the dialog; while it is open, key-downs pass to the system.
#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo {

void GameRoot::handleBack(platform::KeyEvent& e) {
  if (!backKeyBoolean) {
    e.preventDefault();
    e.stopPropagation();
    backKeyBoolean = true;
  }
  if (!close_key_boolean) {
    close_key_boolean = true;
    backKeyBoolean = true;
    add_AppClose();
  }
}

void GameRoot::add_AppClose() {
  platform::ClipRef dialog = stage().spawn("mcapp", *this, start_point, 0);
  if (dialog) dialog->setName("mcapp");
}

void GameRoot::closeKeyChange() {
  close_key_boolean = false;
  backKeyBoolean = false;
}

}  // namespace zuvo
