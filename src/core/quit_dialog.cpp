// The quit dialog mcapp: quit leaves the app at once (every value was saved
// when it changed), cancel closes the dialog and re-arms the back key.
#include "core/clip_script.h"
#include "core/game_root.h"
#include "core/shell_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

void quit(Clip& button) {
  if (GameRoot* g = clips::gameOf(button)) g->services().lifecycle.exitApp();
}

void cancel(Clip& button) {
  GameRoot* g = clips::gameOf(button);
  Clip* holder = button.parent();
  Clip* dialog = holder ? holder->parent() : nullptr;
  if (!g || !dialog) return;
  g->closeKeyChange();
  dialog->play();
}

}  // namespace

void defineQuitDialog(platform::Library& lib) {
  clips::definePicture(lib, "mcapp_btn1", {Look::Shape::Rect, 0xC04030, 90, 28, "Quit"});
  clips::definePicture(lib, "mcapp_btn", {Look::Shape::Rect, 0x3080D0, 90, 28, "Cancel"});

  TimelineBuilder holder("btnCloseApp_1057");
  holder.frame(1, [](Clip& self) { clips::arm(self.child("btn"), cancel); });
  holder.child("btn", "mcapp_btn", 1, 1);
  lib.define(holder.build());

  clips::definePicture(lib, "mcapp_bg", {Look::Shape::Frame, 0x202020, 260, 120, "Quit the game?"});

  // Without a size of its own, the dialog's cover spans the whole stage.
  TimelineBuilder dialog("mcapp");
  dialog.frames(2);
  dialog.frame(1, [](Clip& self) {
    self.stop();
    clips::coverScreen(self);
    clips::arm(self.child("btn1"), quit);
  });
  dialog.frame(2, clips::removeSelf());
  dialog.child("bg", "mcapp_bg", 1, 2, -130, 40);
  dialog.child("btn1", "mcapp_btn1", 1, 2, -110, 70);
  dialog.child("btnCloseApp_1057", "btnCloseApp_1057", 1, 2, 20, 70);
  lib.define(dialog.build());
}

}  // namespace zuvo
