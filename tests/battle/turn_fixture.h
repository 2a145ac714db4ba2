// A fight whose hero and opponent are small timelines carrying the labels the
// turn rules send them to, with the real attack buttons, combo bar and
// button cover in their places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/turn_clips.h"
#include "battle_fixture.h"
#include "replace_child.h"

namespace zuvo::test {

struct Turns : Battle {
  // The classes must be in the library before the first replace, which creates its clips by class
  // name. The children keep the names "h", "e" and "btn_mask", so rules that find them by path
  // meet the fixtures instead.
  Turns() {
    battle::defineAttackClips(library);
    defineFixtureClasses();
    platform::Clip& s_b = *root->find("s_b").get();
    // The hero's holder is made on the spot if the stage has none. The opponent's holder is not:
    // s_b.mc_e must exist already, as its result is dereferenced directly.
    hero = replace(*slot(s_b, "mc_h"), "h", "turn_hero");
    opponent = replace(*root->find("s_b.mc_e").get(), "e", "turn_opponent");
    mask = replace(s_b, "btn_mask", battle::kButtonCover);
    platform::Clip& st = *root->find("stw.st").get();
    comboBar = replace(st, "combo_bar", "mc_combo_4");
    staminaIcon = replace(st, "i_s", "turn_icon");
    // The root keeps its own references to the icons and the background, so replacing the clips is
    // not enough; each reference has to be pointed at the new clip.
    root->icon_p = replace(*root, "icon_p", "turn_icon")->ref();
    root->icon_k = replace(*root, "icon_k", "turn_icon")->ref();
    root->bg_b = replace(*root, "bg_b", "turn_background")->ref();
  }

  std::string heroAt() const { return std::string(hero->currentLabel()); }
  std::string opponentAt() const { return std::string(opponent->currentLabel()); }
  std::string coverAt() const { return std::string(mask->currentLabel()); }
  // Dereferences the lookup, so the name must be that of a button inside btnPK_MC.
  platform::Clip& attackButton(std::string_view name) { return *hero->find(std::string("btnPK_MC.") + std::string(name)).get(); }
  int sounds(std::string_view name) const { return si.sound.effectsPlayed(name); }

  // Not owned here: the clips belong to their parents on the stage, and these pointers hold as
  // long as the clips are not replaced again.
  platform::Clip* hero = nullptr;
  platform::Clip* mask = nullptr;
  platform::Clip* comboBar = nullptr;
  platform::Clip* staminaIcon = nullptr;

 private:
  // One still frame per label.
  void stills(platform::TimelineBuilder& tl, int& f, const std::vector<std::string>& labels) {
    // The stop on the first frame holds a fighter on the label it was sent to, so a test can read
    // it after further ticks. `f` is shared by reference, which lets several calls lay their
    // labels one after another.
    for (const std::string& l : labels) tl.segment(l, f++, 1).at(0, platform::scripts::stop());
  }
  static std::vector<std::string> steps() {
    return {
        "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11",
        "k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11"};
  }

  void defineFixtureClasses() {
    platform::TimelineBuilder h("turn_hero");
    int f = 1;
    stills(h, f, {"stay", "stay_1", "stay2", "stay3", "jump", "nextStop", "run", "jumprun", "end_h", "end_boss",
                  "nost", "d1", "d2", "d3", "d4", "d5", "d6", "btn_1", "btn_2"});
    stills(h, f, steps());
    for (const char* side : {"spU", "spD"}) {
      // Adds spU0 to spU15 and then spD0 to spD15, one frame each.
      for (int i = 0; i < 16; ++i) stills(h, f, {side + std::to_string(i)});
    }
    // `f` is already one past the last label, so f - 1 is the last frame. Spanning 1 to f - 1
    // keeps the buttons present whichever label the hero stands on.
    h.child("btnPK_MC", "btnATK_MC_90", 1, f - 1);
    h.child("onePunch", "btn_p_2_146", 1, f - 1);
    h.child("oneKick", "btn_k_2_145", 1, f - 1);
    library.define(h.build());

    platform::TimelineBuilder e("turn_opponent");
    f = 1;
    stills(e, f, {"rest", "stay2", "end", "fall", "gy2", "fall_cr", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8",
                  "d9", "d10", "ed1", "ed2", "ed3", "dd1", "dd2", "dd3", "dk1", "dk2", "dk3", "dk4", "d1i", "d2i",
                  "d3i", "d1f", "d2f", "d3f", "d1t", "d2t", "d3t"});
    // A label with real length, 30 frames with the stop on the last, so an attack that runs on can
    // be told from one that was halted.
    e.segment("p1", f, 30).at(29, platform::scripts::stop());
    library.define(e.build());

    platform::TimelineBuilder icon("turn_icon");
    f = 1;
    stills(icon, f, {"rest", "st", "no", "at", "df", "ns"});
    library.define(icon.build());

    platform::TimelineBuilder scroll("turn_scroll");
    // Stopped on frame 1 with four more to go, so it moves when a rule starts it and not by
    // itself.
    scroll.frames(5).frame(1, platform::scripts::stop());
    library.define(scroll.build());
    platform::TimelineBuilder bg("turn_background");
    bg.child("bg", "turn_scroll", 1, 1);
    library.define(bg.build());
  }

  platform::Clip* slot(platform::Clip& parent, const std::string& name) {
    // An existing child is used as it is; otherwise an empty clip is created and named so that
    // path lookups find it.
    if (platform::ClipRef c = parent.child(name)) return c.get();
    auto c = stage.create(name + "_fixture");
    c->setName(name);
    return parent.addChild(c).get();
  }
  platform::Clip* replace(platform::Clip& parent, const std::string& name, const char* className) {
    return replaceChild(stage, parent, name, className);
  }
};

}  // namespace zuvo::test
