// The food shop's clips: its inside at each level, the hero at the counter,
// the meal and drink buttons with the drinks' bought signs, the meals' effect
// pop-ups and the food menu with the level badge and the experience bar.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "growth/food_shop.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

using clips::call;
using clips::withGame;

constexpr int kLevels = 12;
constexpr int kEffectFrames = 21;

Script blockerOff() {
  return withGame([](GameRoot& g) { g.stage_t.child("noweat").gotoAndPlay("off"); });
}

// A buy button: frame 1 fills its texts, stops and arms `btn1`; the gem meals
// add a sold-out frame 2, where nothing can be tapped. The button's own texts
// hold the plain values; its picture `btn1` spells them out for the player.
constexpr double kButtonW = 70, kButtonH = 60;

void spellOut(Clip& button, const std::vector<std::string>& lines) {
  Clip* picture = button.child("btn1").get();
  if (!picture) return;
  char field[] = "line0";
  for (const std::string& line : lines) {
    picture->text(field).text = line;
    picture->text(field).color = 0x201008;
    ++field[4];
  }
}

void defineBuyButton(platform::Library& lib, const std::string& cls, Look look, bool soldOutFrame, Script fill,
                     void (GameRoot::*buy)()) {
  look.width = kButtonW;
  look.height = kButtonH;
  clips::definePicture(lib, cls + "_btn1", std::move(look));
  clips::definePicture(lib, cls + "_sold", {Look::Shape::Rect, 0x505050, kButtonW, kButtonH, "Sold out"});
  TimelineBuilder tl(cls);
  tl.frames(soldOutFrame ? 2 : 1);
  tl.child("btn1", cls + "_btn1", 1, 1);
  if (soldOutFrame) tl.child("sold", cls + "_sold", 2, 2).frame(2, sc::stop());
  tl.frame(1, [fill = std::move(fill), buy](Clip& self) {
    self.stop();
    clips::arm(self.child("btn1"), call(buy));
    fill(self);
  });
  lib.define(tl.build());
}

void defineMealButtons(platform::Library& lib) {
  for (std::size_t i = 0; i < growth::kMeals.size(); ++i) {
    const growth::Meal& m = growth::kMeals[i];
    const bool gems = m.restock >= 0;
    Script fill = withGame([m, gems](GameRoot& g, Clip& self) {
      const IntList& t = g.*m.table;
      const std::string hp = "+" + std::to_string(at(t, 0, 0)) + "%", ex = "+" + std::to_string(at(t, 1, 0)),
                        price = std::to_string(at(t, 2, 0));
      self.text("hp").text = hp;
      self.text("ex").text = ex;
      self.text("price").text = price;
      spellOut(self, {"HP " + hp, "EXP " + ex, price + (gems ? " gems" : " coins")});
      if (gems && at(g.fdCt, m.restock, g.refoodP) < g.refoodP) self.gotoAndStop(2);
    });
    const std::string caption = "Meal " + std::to_string(i + 1);
    defineBuyButton(lib, m.button, {Look::Shape::Rect, gems ? 0xb890e0U : 0xe0b070U, 0, 0, caption}, gems,
                    std::move(fill), m.buy);
  }
}

// The bought sign lies over its drink's button: on sale it is see-through,
// bought it takes the button's taps.
void defineDrinks(platform::Library& lib) {
  TimelineBuilder cover("food_stamina_cover");
  cover.look({Look::Shape::Rect, 0x505050, kButtonW, kButtonH, "Bought"});
  cover.frame(1, [](Clip& self) {
    self.stop();
    clips::coverScreen(self);
  });
  lib.define(cover.build());
  for (std::size_t i = 0; i < growth::kDrinks.size(); ++i) {
    const growth::Drink& d = growth::kDrinks[i];
    Script fill = withGame([i](GameRoot& g, Clip& self) {
      const std::string price = std::to_string(static_cast<long long>(at(g.StaminaPr, i, 0.0)));
      self.text("price").text = price;
      spellOut(self, {"Stamina", "+1", price + " coins"});
    });
    defineBuyButton(lib, d.button, {Look::Shape::Rect, 0x80c0e8, 0, 0, "Drink " + std::to_string(i + 1)}, false,
                    std::move(fill), d.buy);

    TimelineBuilder sign(d.sign);
    sign.frames(15).child("cover", "food_stamina_cover", 2, 15);
    sign.frame(1, withGame([i](GameRoot& g, Clip& self) {
      if (at(g.fStamina, i, 0) == 1) {
        self.gotoAndStop(2);
      } else {
        self.stop();
      }
    }));
    sign.frame(2, sc::stop());
    sign.frame(15, [](Clip& self) { self.gotoAndStop(2); });
    lib.define(sign.build());
  }
}

void defineEffects(platform::Library& lib) {
  for (std::size_t i = 0; i < growth::kMeals.size(); ++i) {
    TimelineBuilder fx(growth::effectClass(static_cast<int>(i) + 1));
    fx.frames(kEffectFrames).look({Look::Shape::Circle, 0xf0d060, 30, 30, "+HP"});
    fx.frame(1, call(growth::kMeals[i].apply));
    fx.frame(20, withGame([](GameRoot& g) {
      g.levlUpAnime();
      // Where the root's panel is not on screen, its face has no one to show it.
      g.st.child("i_h").gotoAndPlay("st");
      g.fm.find("fMenu.star").gotoAndPlay("st");
    }));
    fx.frame(kEffectFrames, clips::removeSelf());
    lib.define(fx.build());
  }
}

// The hero at the counter. Frames with scripts stand where the table puts
// them; the labels sit inside their bounds.
void defineHero(platform::Library& lib) {
  TimelineBuilder tl("_hero_food0_543");
  tl.frames(228).look({Look::Shape::Rect, 0xe0a070, 60, 80, "Hero", true});
  tl.label("hp0", 2).label("eat", 9).label("full", 40).label("full3", 69).label("full2", 94).label("stamina", 136);
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    if (g.nhp_h <= 0) {
      self.gotoAndStop("hp0");
    } else {
      self.stop();
    }
  }));
  tl.frame(8, sc::stop());
  tl.frame(17, call(&GameRoot::se_play_nageru));
  tl.frame(25, call(&GameRoot::se_play_foodeat));
  tl.frame(39, withGame([](GameRoot& g, Clip& self) {
    if (g.nhp_h >= g.mhp_h) {
      self.gotoAndPlay("full");
    } else {
      g.stage_t.child("noweat").gotoAndPlay("off");
      self.gotoAndPlay(1);
    }
  }));
  tl.frame(68, blockerOff());
  tl.frame(93, [](Clip& self) { self.gotoAndPlay("full2"); });
  tl.frame(94, withGame([](GameRoot& g) { g.stw.find("st.i_h").gotoAndPlay("full"); }));
  tl.frame(135, [](Clip& self) { self.gotoAndPlay(1); });
  tl.frame(151, call(&GameRoot::se_play_stamina_drink));
  tl.frame(166, call(&GameRoot::se_play_staminaget));
  tl.frame(214, call(&GameRoot::se_play_foodeat));
  tl.frame(228, withGame([](GameRoot& g, Clip& self) {
    g.se_play_level();
    g.setStamina();
    g.combo_re();
    g.setComboBg();
    g.stage_t.child("noweat").gotoAndPlay("off");
    self.gotoAndPlay(1);
  }));
  lib.define(tl.build());

  TimelineBuilder holder("shop_food_hito");
  holder.child("eat", "_hero_food0_543", 1, 1);
  lib.define(holder.build());
}

// The inside at level L sells meals 1 to L and drink L - 1 under its sign.
void defineInterior(platform::Library& lib) {
  clips::definePicture(lib, "shop_food_r_sign", {Look::Shape::Rect, 0xffe080, 80, 16, "Thank you!"});
  TimelineBuilder r("shop_food_r");
  r.frames(12).child("sign", "shop_food_r_sign", 1, 12).hidden(1, 1).label("st", 2);
  r.frame(1, sc::stop());
  r.frame(12, [](Clip& self) { self.gotoAndStop(1); });
  lib.define(r.build());

  TimelineBuilder tl("shop_food");
  tl.frames(kLevels).look({Look::Shape::Rect, 0x5a3a2a, 480, 270, ""});
  for (int f = 1; f <= kLevels; ++f) tl.frame(f, sc::stop());
  // The meals four to a row beside the hero; the drink under the menu, clear
  // of the exit in the corner.
  tl.child("hito", "shop_food_hito", 1, kLevels, 20, 90);
  tl.child("r", "shop_food_r", 1, kLevels, 100, 64);
  for (int n = 1; n <= kLevels; ++n) {
    const double x = 100 + ((n - 1) % 4) * (kButtonW + 4);
    const double y = 90 + ((n - 1) / 4) * (kButtonH + 2);
    tl.child("f" + std::to_string(n), growth::kMeals[n - 1].button, n, kLevels, x, y);
  }
  for (int k = 1; k <= static_cast<int>(growth::kDrinks.size()); ++k) {
    tl.child("s", growth::kDrinks[k - 1].button, k + 1, k + 1, 400, 100);
    tl.child("fs", growth::kDrinks[k - 1].sign, k + 1, k + 1, 400, 100);
  }
  lib.define(tl.build());
}

// The menu slides in from "st" (frame 2) to rest at 9 and out from "end" (10)
// back to frame 1, out of view.
void defineFoodMenu(platform::Library& lib) {
  TimelineBuilder icon("fu_hero_iconL");
  icon.frames(20).look({Look::Shape::Circle, 0xffffff, 12, 12, "", true}).label("eat", 2).label("up", 11);
  icon.frame(1, sc::stop()).frame(10, [](Clip& self) { self.gotoAndStop(1); });
  icon.frame(20, [](Clip& self) { self.gotoAndStop(1); });
  lib.define(icon.build());

  TimelineBuilder face("fu_hero_levelMC_970");
  face.frames(8).look({Look::Shape::Circle, 0xf0c080, 30, 30, ""}).child("iconL", "fu_hero_iconL", 1, 8, 20, 20);
  for (int c = 0; c <= 6; ++c) {
    face.label("st" + std::to_string(c), c + 2).frame(c + 2, sc::stop());
  }
  const Script chosenFace = withGame([](GameRoot& g, Clip& self) { self.gotoAndStop("st" + std::to_string(g.charaNum)); });
  face.frame(1, chosenFace);
  lib.define(face.build());

  TimelineBuilder lv("food_menu_lv");
  lv.frames(10).look({Look::Shape::Circle, 0xd04040, 28, 28, "Lv"});
  lv.frame(1, sc::stop()).frame(10, [](Clip& self) { self.gotoAndStop(1); });
  lib.define(lv.build());
  TimelineBuilder lvbg("food_menu_lvbg");
  lvbg.child("lv", "food_menu_lv", 1, 1);
  lib.define(lvbg.build());

  clips::definePicture(lib, "food_menu_star_shine", {Look::Shape::Circle, 0xffff60, 10, 10, "*"});
  TimelineBuilder star("food_menu_star");
  star.frames(12).child("shine", "food_menu_star_shine", 1, 12).hidden(1, 1).label("st", 2);
  star.frame(1, sc::stop()).frame(12, [](Clip& self) { self.gotoAndStop(1); });
  lib.define(star.build());

  clips::definePicture(lib, "food_menu_fd_bar", {Look::Shape::Bar, 0x60c060, 10, 0, ""});

  TimelineBuilder panel("food_menu_fMenu");
  panel.look({Look::Shape::Rect, 0x302018, 100, 70, ""});
  clips::definePicture(lib, "food_menu_exp", {Look::Shape::None, 0, 24, 8, "EXP"});
  panel.child("lvbg", "food_menu_lvbg", 1, 1, 6, 24)
      .child("fd_bar", "food_menu_fd_bar", 1, 1, 84, 12)
      .child("hero", "fu_hero_levelMC_970", 1, 1, 44, 24)
      .child("star", "food_menu_star", 1, 1, 60, 10)
      .child("exp", "food_menu_exp", 1, 1, 77, 62);
  lib.define(panel.build());

  TimelineBuilder tl("food_menu_964");
  tl.frames(16).label("st", 2).label("end", 10);
  tl.child("fMenu", "food_menu_fMenu", 1, 16, 372, 52).hidden(1, 1);
  // The menu stands for the whole run: its face takes the chosen character
  // each time the menu comes on screen.
  Script refresh = withGame([chosenFace](GameRoot& g, Clip& self) {
    g.setFoodBar();
    g.setLv();
    if (Clip* shown = self.find("fMenu.hero").get()) chosenFace(*shown);
  });
  tl.frame(1, sc::stop()).frame(2, refresh).frame(9, [refresh](Clip& self) {
    self.stop();
    refresh(self);
  });
  tl.frame(10, refresh).frame(16, [](Clip& self) { self.gotoAndStop(1); });
  lib.define(tl.build());
}

}  // namespace

void defineFoodShopClips(platform::Library& lib) {
  defineMealButtons(lib);
  defineDrinks(lib);
  defineEffects(lib);
  defineHero(lib);
  defineInterior(lib);
  defineFoodMenu(lib);
}

}  // namespace zuvo
