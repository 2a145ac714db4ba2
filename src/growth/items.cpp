// The equipped item: the points every defeat brings it, its levels, and the
// three read-outs that show it (icon, points bar, level stars), which the
// scouter and the home's item screen place as i, ib and star.
#include "growth/items.h"

#include <algorithm>
#include <string>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

constexpr std::int32_t kTopLevel = 5;
constexpr double kFullBar = 37;

// nowItem is 100 with no item equipped; a stored value may be anything.
bool equipped(const GameRoot& g) { return inside(growth::kItems, g.nowItem); }

// ---- The read-outs: each sets itself from the game on its first frame ---------------------------

// Frame 1 stays blank; frame k + 2 carries `labelOf(k)` and `captionOf(k)`.
// The first frame goes to the label `pick` chooses, or stays with none.
template <class Label, class Caption>
void defineLabelled(platform::Library& lib, const std::string& cls, int count, Look look, Label labelOf,
                    Caption captionOf, std::string (*pick)(const GameRoot&)) {
  TimelineBuilder tl(cls);
  tl.frames(count + 1).look(look);
  tl.frame(1, clips::withGame([pick](GameRoot& g, Clip& self) {
    self.stop();
    if (const std::string label = pick(g); !label.empty()) self.gotoAndStop(label);
  }));
  for (int k = 0; k < count; ++k) {
    const std::string pic = cls + "_" + std::to_string(k);
    clips::definePicture(lib, pic, {Look::Shape::Rect, look.color, look.width, look.height, captionOf(k)});
    tl.label(labelOf(k), k + 2).child("pic", pic, k + 2, k + 2).frame(k + 2, sc::stop());
  }
  lib.define(tl.build());
}

void defineIcon(platform::Library& lib) {
  defineLabelled(lib, "item_i_892", growth::kItems, {Look::Shape::None, 0x406080, 60, 20, "", false},
                 [](int k) { return "i" + std::to_string(k); },
                 [](int k) { return std::string(growth::kItemNames[static_cast<std::size_t>(k)]); },
                 [](const GameRoot& g) { return equipped(g) ? "i" + std::to_string(g.nowItem) : std::string(); });
}

void defineStars(platform::Library& lib) {
  defineLabelled(lib, "item_s_891", kTopLevel + 1, {Look::Shape::None, 0x806020, 60, 14, "", false},
                 [](int k) { return "s" + std::to_string(k); }, [](int k) { return "Lv " + std::to_string(k); },
                 [](const GameRoot& g) {
                   const std::int32_t level = at(g.itemLv, g.nowItem, -1);
                   return equipped(g) && level >= 0 && level <= kTopLevel ? "s" + std::to_string(level) : std::string();
                 });
}

void defineBar(platform::Library& lib) {
  clips::definePicture(lib, "item_bar_star_bar", {Look::Shape::Bar, 0x40e0a0, kFullBar, 6, ""});
  TimelineBuilder tl("item_bar_star_889");
  tl.look({Look::Shape::Frame, 0x204030, kFullBar, 6, "", false});
  tl.child("bar", "item_bar_star_bar", 1, 1);
  tl.frame(1, clips::withGame([](GameRoot& g, Clip& self) {
    self.stop();
    if (platform::ClipRef bar = self.child("bar")) bar->width = growth::itemBarWidth(g);
  }));
  lib.define(tl.build());
}

}  // namespace

namespace growth {

double itemBarWidth(const GameRoot& g) {
  if (!equipped(g)) return 0;
  const std::int32_t threshold = at(g.itemExp, g.nowItem, 0);
  if (threshold <= 0) return 0;
  return std::max(0.0, static_cast<double>(at(g.itemP, g.nowItem, 0)) / threshold * kFullBar);
}

}  // namespace growth

// Each defeat: the equipped item gains the stage's number in points, and a
// level when they reach its threshold; the ability points reach the store
// here in every case.
void GameRoot::setItemP() {
  if (equipped(*this) && at(itemLv, nowItem, 0) < kTopLevel) {
    setAt(itemP, nowItem, addWrap(at(itemP, nowItem, 0), nowStage));
    saveitemP();
    // An equipped item always has its threshold; a stale 0 is taken afresh.
    if (at(itemExp, nowItem, 0) <= 0) setItemExp();
    const std::int32_t threshold = at(itemExp, nowItem, 0);
    if (threshold > 0 && at(itemP, nowItem, 0) >= threshold) {
      setAt(itemLv, nowItem, addWrap(at(itemLv, nowItem, 0), 1));
      saveitemLv();
      add_lvItem();
      setItemExp();
      setAbLvUP();
      // The top level keeps its points, so its bar stays full.
      if (at(itemLv, nowItem, 0) < kTopLevel) {
        setAt(itemP, nowItem, 0);
        saveitemP();
      }
    }
  }
  saveabP();
}

void GameRoot::setItemExp() {
  if (!equipped(*this)) return;
  setAt(itemExp, nowItem, at(itemE, at(itemLv, nowItem, 0), 0));
  saveitemExp();
}

void defineItemReadouts(platform::Library& lib) {
  defineIcon(lib);
  defineStars(lib);
  defineBar(lib);
}

}  // namespace zuvo
