// The battle menu: five faces that read the town's unlocks once, when they
// are put on screen, the two menu buttons that open the skill list and the
// scouter over the fight, and the skill list's close buttons.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;

// The label a face stops at; empty keeps its locked frame 1.
using Decision = std::string (*)(const GameRoot&);

struct Face {
  const char* className;
  const char* caption;
  std::vector<std::string> labels;  // from frame 2 on, one frame each
  Decision decide;
};

bool finalStages(const GameRoot& g) { return g.nowStage > 9; }

const Face kFaces[] = {
    {"btn_fight_1_114", "Taxi", {"on", "off"},
     [](const GameRoot& g) -> std::string { return finalStages(g) ? "off" : GameRoot::btn_bt1 == 1 ? "on" : ""; }},
    {"btn_fight_1_2_86", "Taxi", {"on"},
     [](const GameRoot&) -> std::string { return GameRoot::btn_bt1 == 1 ? "on" : ""; }},
    {"btn_fight_2_117", "Skills", {"on"},
     [](const GameRoot& g) -> std::string { return g.btn_bt2 == 1 ? "on" : ""; }},
    {"btn_fight_3_120", "Scouter", {"sc1", "sc2", "sc3", "sc4"},
     [](const GameRoot& g) -> std::string {
       const std::int32_t level = at(g.BtnBt, 1, 0);
       return level >= 1 && level <= 4 ? "sc" + std::to_string(level) : "";
     }},
    {"btn_fight_4_129", "Map", {"on", "off"},
     [](const GameRoot& g) -> std::string { return finalStages(g) ? "off" : g.btn_bt4 == 1 ? "on" : ""; }},
};

// The buttons a face carries: a menu button on every unlocked frame, an exit
// on the frame of its label; a locked face has none. On stages 10 and 11
// only the robot leaves (the town face's "off" carries nothing).
struct Carried {
  const char* face;
  const char* label;  // null: every frame after the locked one
  const char* instance;
  const char* button;
};
const Carried kCarried[] = {
    {"btn_fight_1_114", "on", "exit", "mc_btn_city_115"},
    {"btn_fight_2_117", nullptr, "btn_menu", "btn_skill_menu_118"},
    {"btn_fight_3_120", nullptr, "btn_menu", "btn_skill_scouter1_121"},
    {"btn_fight_4_129", "on", "exit", "mc_btn_i_130"},
    {"btn_fight_4_129", "off", "exit", "mc_btn_robot_132"},
};
// Over the whole face, at its size: what reads as a button takes the tap
// wherever it is drawn, and a face without one reads as locked.
constexpr double kCarriedX = 0, kCarriedY = 0;

void defineFace(platform::Library& lib, const Face& face) {
  TimelineBuilder tl(face.className);
  tl.frames(1 + static_cast<int>(face.labels.size()));
  tl.look({Look::Shape::Frame, 0x505860, clips::kMenuFaceW, clips::kMenuFaceH, face.caption, true});
  for (std::size_t i = 0; i < face.labels.size(); ++i) tl.label(face.labels[i], 2 + static_cast<int>(i));
  const int last = 1 + static_cast<int>(face.labels.size());
  for (const Carried& c : kCarried) {
    if (std::string(c.face) != face.className) continue;
    int first = 2, end = last;
    for (std::size_t i = 0; c.label && i < face.labels.size(); ++i) {
      if (face.labels[i] == c.label) first = end = 2 + static_cast<int>(i);
    }
    tl.child(c.instance, c.button, first, end, kCarriedX, kCarriedY);
  }
  const Decision decide = face.decide;
  tl.frame(1, [decide](Clip& self) {
    self.stop();
    const GameRoot* g = clips::gameOf(self);
    if (!g) return;
    if (const std::string label = decide(*g); !label.empty()) self.gotoAndStop(label);
  });
  lib.define(tl.build());
}

// A clip whose first frame stops it and arms its inner `btn` for a click.
void defineButton(platform::Library& lib, const std::string& className, const char* caption,
                  void (*onClick)(GameRoot&, Clip& holder), double width = 52, double height = 22) {
  clips::definePicture(lib, className + "_btn", {Look::Shape::Rect, 0x3c6fb0, width, height, caption});
  TimelineBuilder tl(className);
  tl.child("btn", className + "_btn", 1, 1);
  tl.frame(1, [onClick](Clip& self) {
    self.stop();
    clips::arm(self.child("btn"), [onClick](Clip& btn) {
      GameRoot* g = clips::gameOf(btn);
      Clip* holder = btn.parent();
      if (g && holder) onClick(*g, *holder);
    });
  });
  lib.define(tl.build());
}

// Closing the skill list: the window holding the button rolls up from `run`.
template <const char* run>
void closeSkillList(GameRoot& g, Clip& holder) {
  g.AdBannerOff();
  if (Clip* window = holder.parent()) window->gotoAndPlay(run);
}

constexpr char kGoSt[] = "go_st";
constexpr char kGoSt2[] = "go_st2";

}  // namespace

void GameRoot::add_skill() {
  platform::ClipRef list = stage().spawn("s1", *this, 80, 0);
  if (list) list->setName("s1");
  AdBannerOn();
}

void defineBattleMenu(platform::Library& lib) {
  for (const Face& face : kFaces) defineFace(lib, face);
  defineButton(lib, "btn_skill_menu_118", "Skills", [](GameRoot& g, Clip&) { g.add_skill(); }, clips::kMenuFaceW, clips::kMenuFaceH);
  defineButton(lib, "btn_skill_scouter1_121", "Scouter", [](GameRoot& g, Clip&) { g.add_scouter(); }, clips::kMenuFaceW,
               clips::kMenuFaceH);
  defineButton(lib, "btn_skill_menu_st_1185", "Close", &closeSkillList<kGoSt>);
  defineButton(lib, "btn_skill_menu_stコピー_1209", "Close", &closeSkillList<kGoSt2>);
}

}  // namespace zuvo
