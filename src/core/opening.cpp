// The opening movie op, shown over the stopped root on the first launches,
// its cue table, and the small shell clips that go with it: the continue
// button, the hero's jump, the garbage-collection clip and the save-error notice.
#include <map>
#include <iterator>
#include <string>
#include <vector>

#include "core/clip_script.h"
#include "core/game_root.h"
#include "core/shell_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;

// The length also fixes the frame of finish, the end of the backdrop and the end of the last
// caption. The other cues have fixed frame numbers and do not move with it.
constexpr int kOpeningFrames = 1354;
// The movie waits on these frames for a tap on the continue button.
constexpr int kWaits[] = {997, 1032, 1070, 1086, 1100, 1148};

// Writes the coin count once, as it stands when the cue runs; coins gained afterwards would not
// show. It does nothing when the game or the panel is not there.
void showCoins(Clip& self) {
  GameRoot* g = clips::gameOf(self);
  if (Clip* panel = self.child("c").get(); g && panel) panel->text("t").text = std::to_string(g->coin);
}

// Runs on the last frame. Stopping first keeps the timeline from looping, and removal comes last
// because the lines before it still work on self. If no game is found the movie still clears
// itself away.
void finish(Clip& self) {
  self.stop();
  // keepAwake returns a script, which is called on the spot; it undoes the keepAwake(true) cue of
  // frame 157.
  clips::keepAwake(false)(self);
  if (GameRoot* g = clips::gameOf(self)) g->gotoAndPlay("town");
  self.removeFromParent();
}

// By frame; cues of one frame run in the order listed.
clips::Cues openingCues() {
  // On frame 157 the keep-awake script is listed ahead of the sound and so runs first.
  clips::Cues cues = {
      {1, call(&GameRoot::se_play_se9)},
      {157, clips::keepAwake(true)},
      {157, call(&GameRoot::se_play_se1)},
      {219, call(&GameRoot::saveTutorial)},
      {221, call(&GameRoot::bgm_boss_play)},
      {331, call(&GameRoot::se_play_se3)},
      {346, call(&GameRoot::se_play_se6)},
      {350, call(&GameRoot::se_play_se4)},
      {354, call(&GameRoot::se_play_se6)},
      {364, call(&GameRoot::se_play_se3)},
      {391, call(&GameRoot::se_play_se6)},
  };
  // Adds to the same list, at a point between the boss music of frame 221 and the fight music of
  // frame 768.
  clips::fadeOut(cues, 431);
  const std::pair<int, void (GameRoot::*)()> sounds[] = {
      {447, &GameRoot::se_play_se2},    {661, &GameRoot::se_play_se12},   {678, &GameRoot::se_play_se13},
      {738, &GameRoot::se_play_se14},   {768, &GameRoot::bgm_fight_play}, {797, &GameRoot::se_play_se8},
      {867, &GameRoot::se_play_se5},    {897, &GameRoot::se_play_5},      {907, &GameRoot::se_play_6},
      {917, &GameRoot::se_play_7},      {943, &GameRoot::se_play_se7},    {958, &GameRoot::se_play_se13},
      {1000, &GameRoot::seAp1},         {1013, &GameRoot::se_play_down1}, {1033, &GameRoot::sec},
      {1049, &GameRoot::se_play_df1},   {1073, &GameRoot::seAp1},         {1089, &GameRoot::seAp2},
      {1103, &GameRoot::seAp3},         {1118, &GameRoot::se_play_down1}, {1149, &GameRoot::sec},
      {1159, &GameRoot::se_play_kaiten}, {1166, &GameRoot::se_play_down1}, {1182, &GameRoot::se_play_se15},
      {1187, &GameRoot::se_play_se15},  {1192, &GameRoot::se_play_se16},
  };
  // call turns each member function into a script, so the table above can stay plain pairs of
  // frame and player.
  for (const auto& [frame, player] : sounds) cues.emplace_back(frame, call(player));
  // Each wait is followed by its sound one to three frames later, such as 997 by 1000 and 1032 by
  // 1033, so the sound is heard only once the tap has set the movie going again.
  for (int f : kWaits) cues.emplace_back(f, sc::stop());
  // The panel c must already be on stage here; it is placed from frame 1160.
  cues.emplace_back(1193, showCoins);
  clips::fadeOut(cues, 1325);
  cues.emplace_back(kOpeningFrames, finish);
  return cues;
}

// Two clips are nested: the inner picture takes the tap and the holder arms it. The handler climbs
// from button to holder to the holder's parent, which in the movie is op, and plays that.
void defineContinueButton(platform::Library& lib) {
  clips::definePicture(lib, "btn_ss_end_1140_btn", {Look::Shape::Rect, 0x3080D0, 80, 26, "Next"});

  // Plays on whatever clip holds it, from where that clip stopped.
  TimelineBuilder holder("btn_ss_end_1140");
  holder.frame(1, [](Clip& self) {
    clips::arm(self.child("btn"), [](Clip& btn) {
      Clip* me = btn.parent();
      if (me && me->parent()) me->parent()->play();
    });
  });
  holder.child("btn", "btn_ss_end_1140_btn", 1, 1);
  lib.define(holder.build());
}

// The jump sounds at frames 4 and 13 and stops on 16, so it plays once and then rests for the
// remainder of its stay from 640 to 700.
void defineSmallClips(platform::Library& lib) {
  TimelineBuilder jump("_op_hero_jump1_408");
  jump.frames(16).look({Look::Shape::Circle, 0xF0C080, 30, 30, "", true});
  jump.frame(4, call(&GameRoot::se_play_se12)).frame(13, call(&GameRoot::se_play_se12)).frame(16, sc::stop());
  lib.define(jump.build());

  TimelineBuilder gc("GC_196");
  // The request is made when the clip's only frame runs; the movie places it on frame 1 alone, so
  // it goes out as the movie opens.
  gc.frame(1, [](Clip& self) {
    if (GameRoot* g = clips::gameOf(self)) g->services().lifecycle.requestGarbageCollection();
  });
  lib.define(gc.build());

  clips::definePicture(lib, "op_bg", {Look::Shape::Rect, 0x101018, 480, 320, ""});
  clips::definePicture(lib, "op_c", {Look::Shape::Rect, 0x202830, 120, 24, ""});
}

// The story as the movie tells it, and at each wait what a first fight asks
// of the player: one line a stretch, the wait frames opening the tips.
constexpr StoryLine kStory[] = {
    {1, 156, "Far away lies a quiet town of fighters."},
    {157, 330, "One day a monster came."},
    {331, 446, "It smashed the town to rubble."},
    {447, 639, "One young fighter swore to win it back."},
    {640, 767, "Eleven stages stand in the way, a boss at the end of each."},
    {768, 996, "Fight!"},
    {997, 1031, "Tap Punch and Kick to chain a combo."},
    {1032, 1069, "Tap the command you learned at the dojo to fire its skill."},
    {1070, 1085, "Guard High or Low as the blow comes: just in time, you counter."},
    {1086, 1099, "Hold Punch or Kick to charge, then slide onto a super move."},
    {1100, 1147, "Make your opponent dizzy for a fever rush and a final blow."},
    {1148, 1192, "Win coins, rebuild the town, grow stronger."},
    {1193, kOpeningFrames, "Off to town with your coins!"},
};

// The fight's own buttons, drawn as the fight draws them, beside the tips
// that name them: pictures only, they take no tap.
struct TipButton {
  // Both ends are included: from and to name the first and last frame on which the picture shows.
  int from, to;
  const char* name;
  const char* className;
  double x, y;
};
// The ranges follow the rows of kStory, the first pair covering two of them (997 to 1031 and 1032
// to 1069), so a shifted tip has to be changed in both tables. The names tipPunch and tipKick
// return at 1086, long after their first stretch ended at 1069.
constexpr TipButton kTipButtons[] = {
    {997, 1069, "tipPunch", "btnATK_MC_90_btnP", -66, 72},  {997, 1069, "tipKick", "btnATK_MC_90_btnK", 10, 72},
    {1070, 1085, "tipHigh", "btn_df_u_151_btn", -66, 80},   {1070, 1085, "tipLow", "btn_df_d_149_btn", 10, 80},
    {1086, 1099, "tipPunch", "btnATK_MC_90_btnP", -66, 72}, {1086, 1099, "tipKick", "btnATK_MC_90_btnK", 10, 72},
};

// Puts the whole movie on one timeline: add_op spawns it, the cues drive sound and stops, the
// continue button restarts it after each stop, and finish hands over to the town.
void defineOpeningMovie(platform::Library& lib) {
  TimelineBuilder op("op");
  op.frames(kOpeningFrames);
  // At 480 wide and starting at -240, the backdrop is centred on the clip's origin; the other x
  // positions count from that middle.
  op.child("bg", "op_bg", 1, kOpeningFrames, -240, 0);
  for (std::size_t i = 0; i < std::size(kStory); ++i) {
    const std::string line = "op_story_" + std::to_string(i + 1);
    // A caption's text is part of its picture, so each line needs a class of its own, op_story_1
    // for the first row. All share the child name story, which works because the rows follow on
    // without overlapping.
    clips::definePicture(lib, line, {Look::Shape::None, 0xF0E8D0, 440, 40, kStory[i].text});
    op.child("story", line, kStory[i].from, kStory[i].to, -220, 30);
  }
  for (const TipButton& t : kTipButtons) op.child(t.name, t.className, t.from, t.to, t.x, t.y);
  clips::placeCues(op, openingCues());
  // Placed for the wait frame alone, so the tap that plays the movie on also leaves the button
  // behind.
  for (int f : kWaits) op.child("btn_ss_end", "btn_ss_end_1140", f, f, 160, 130);
  op.child("gc", "GC_196", 1, 1);
  op.child("jump", "_op_hero_jump1_408", 640, 700, -15, 220);  // on the ground of the backdrop
  op.child("c", "op_c", 1160, kOpeningFrames, -60, 80);
  lib.define(op.build());
}

// ---- The save-error notice ---------------------------------------------------------

constexpr int kNoticeEnd = 46;
// The pages, by label; each button stops the notice on one of them.
constexpr const char* kPages[] = {"ja", "ko", "zh-CN", "fr", "es", "en", "pt", "hi", "ar", "ru", "de", "ro", "do"};
struct PageButton {
  const char* name;
  const char* page;
};
// There are fewer buttons than pages: ru and de are reached through pageOf alone.
constexpr PageButton kPageButtons[] = {{"btn_ja", "ja"}, {"btn_ch", "zh-CN"}, {"btn_ko", "ko"}, {"btn_en", "en"},
                                       {"btn_ro", "ro"}, {"btn_pt", "pt"},    {"btn_fr", "fr"}, {"btn_hi", "hi"},
                                       {"btn_do", "do"}, {"btn_es", "es"},    {"btn_ar", "ar"}};

// Only an exact match counts, so zh-TW gives en. Pages such as pt and hi also start as en and are
// opened by their buttons.
std::string pageOf(const std::string& lang) {
  for (const char* own : {"ja", "ko", "zh-CN", "fr", "es", "ru", "de"}) {
    if (lang == own) return own;
  }
  return "en";
}

void defineSaveError(platform::Library& lib) {
  clips::definePicture(lib, "save_error_btn", {Look::Shape::Rect, 0x606060, 36, 18, "", true});

  TimelineBuilder notice("save_error");
  notice.frames(kNoticeEnd).look({Look::Shape::Frame, 0x402020, 300, 180, "", true});
  // Frame 1 is kept for the set-up script, so the pages take frames 2 to 14, from ja to do.
  // Further pages must stay below the end label at 46.
  int frame = 2;
  for (const char* page : kPages) notice.label(page, frame++);
  notice.label("end", kNoticeEnd);
  notice.frame(1, [](Clip& self) {
    GameRoot* g = clips::gameOf(self);
    // Leaves frame 1 for the page at once; the loop below still runs, and the buttons it arms are
    // placed on every frame before the end. Without a game the page is en.
    self.gotoAndStop(pageOf(g ? g->phoneLang : std::string()));
    for (const PageButton& b : kPageButtons) {
      std::string page = b.page;
      clips::arm(self.child(b.name), [page](Clip& btn) {
        if (Clip* me = btn.parent()) me->gotoAndStop(page);
      });
    }
    clips::arm(self.child("btn_end"), [](Clip& btn) {
      // Frame 46 carries the script that removes the notice, so going there closes it.
      if (Clip* me = btn.parent()) me->gotoAndStop("end");
    });
  });
  notice.frame(kNoticeEnd, clips::removeSelf());
  double x = -140;
  for (const PageButton& b : kPageButtons) {
    notice.child(b.name, "save_error_btn", 1, kNoticeEnd - 1, x, 150);
    // Eleven buttons in steps of 24 run from -140 to 100.
    x += 24;
  }
  notice.child("btn_end", "save_error_btn", 1, kNoticeEnd - 1, 110, 10);
  lib.define(notice.build());
}

}  // namespace

// The span points at a static table, so it stays valid for the whole run and nothing is copied.
std::span<const StoryLine> openingStory() { return kStory; }

// The name is set only when the spawn succeeded; otherwise nothing is shown and the call simply
// returns.
void GameRoot::add_op() {
  platform::ClipRef op = stage().spawn("op", *this, start_point, 0);
  if (op) op->setName("op");
}

// The button and the small clips are defined ahead of the movie that places them by class name.
void defineOpening(platform::Library& lib) {
  defineContinueButton(lib);
  defineSmallClips(lib);
  defineOpeningMovie(lib);
  defineSaveError(lib);
}

}  // namespace zuvo
