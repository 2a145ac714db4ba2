/*
 * Builds a small playable scene: it defines the clip classes first, then creates the root from
 * them and hooks the button, whose click plays the punch, a sound, a shrinking bar and a spawned
 * number.
 */
#include "app/desktop/preview_root.h"

namespace zuvo::desktop {

using namespace platform;

std::shared_ptr<Clip> makePreviewRoot(Stage& stage, Services& services) {
  Library& lib = stage.library();
  lib.define(TimelineBuilder("hero")
                 .look({Look::Shape::Rect, 0xD04040, 60, 90, "Hero", true})
                 .segment("idle", 1, 20)
                 .at(19, scripts::gotoAndPlay("idle"))
                 .segment("punch", 21, 10)
                 .at(9, scripts::gotoAndPlay("idle"))
                 .build());
  lib.define(TimelineBuilder("btn_punch").look({Look::Shape::Circle, 0xF0C030, 56, 56, "Punch", false}).build());
  lib.define(TimelineBuilder("bar").look({Look::Shape::Bar, 0x40C060, 140, 8, "", false}).build());
  lib.define(TimelineBuilder("m1")
                 .frames(16)
                 .frame(1, [](Clip& c) { c.text("n").text = "12"; })
                 .frame(16, [](Clip& c) { c.removeFromParent(); })
                 .build());
  lib.define(TimelineBuilder("root").look({Look::Shape::None, 0, 480, 320, "", false}).child("hero", "hero", 1, 1, 300, 140)
                 .child("btnP", "btn_punch", 1, 1, 400, 250).child("hp", "bar", 1, 1, 20, 20).build());

  auto root = stage.create("root");
  stage.setRoot(root);
  ClipRef hero = root->child("hero");
  ClipRef hp = root->child("hp");
  // The handler keeps references to the stage and services, so both must outlive the button.
  root->child("btnP")->on(PointerEvent::Click, [&stage, &services, hero, hp](Clip&) {
    hero.gotoAndPlay("punch");
    services.sound.playEffect("se_play_punch", 1);
    // Each click takes 14 off the bar. Nine clicks bring 140 down to 14; the tenth fills it again,
    // so the width never reaches zero.
    if (Clip* bar = hp.get()) bar->width = bar->width > 14 ? bar->width - 14 : 140;
    stage.spawn("m1", *stage.root(), 120, 90);
  });
  services.sound.playMusic("bgm_town", 999, 0.6);
  return root;
}

}  // namespace zuvo::desktop
