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

// The dialog stands on the stage's middle: a dimmed stage, and on it a panel
// with the question above its two buttons.
constexpr double kPanelW = 260, kPanelH = 100, kPanelY = 110;
constexpr double kButtonY = kPanelY + kPanelH - 44;

void defineQuitDialog(platform::Library& lib) {
  clips::definePicture(lib, "mcapp_btn1", {Look::Shape::Rect, 0xC04030, 90, 28, "Quit"});
  clips::definePicture(lib, "mcapp_btn", {Look::Shape::Rect, 0x3080D0, 90, 28, "Cancel"});

  TimelineBuilder holder("btnCloseApp_1057");
  holder.frame(1, [](Clip& self) { clips::arm(self.child("btn"), cancel); });
  holder.child("btn", "mcapp_btn", 1, 1);
  lib.define(holder.build());

  clips::definePicture(lib, "mcapp_dim", {Look::Shape::Rect, 0x000000, 480, 320, ""});
  clips::definePicture(lib, "mcapp_bg", clips::solid({Look::Shape::Rect, 0x20283a, kPanelW, kPanelH, "Quit the game?"}));

  // Without a size of its own, the dialog's cover spans the whole stage.
  TimelineBuilder dialog("mcapp");
  dialog.frames(2);
  dialog.frame(1, [](Clip& self) {
    self.stop();
    clips::coverScreen(self);
    clips::arm(self.child("btn1"), quit);
  });
  dialog.frame(2, clips::removeSelf());
  dialog.child("dim", "mcapp_dim", 1, 2, -240, 0);
  dialog.child("bg", "mcapp_bg", 1, 2, -kPanelW / 2, kPanelY);
  dialog.child("btn1", "mcapp_btn1", 1, 2, -110, kButtonY);
  dialog.child("btnCloseApp_1057", "btnCloseApp_1057", 1, 2, 20, kButtonY);
  lib.define(dialog.build());
}

}  // namespace zuvo
