// The home's three movies: the player overlay each one plays in, and the
// movies with their music and sound cues and chapter buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "core/shell_clips.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;
using clips::call;
using clips::Cues;
using G = GameRoot;

constexpr int kOverlayWait = 8, kOverlayFrames = 15;

// The movie's last frame: it stops and plays its overlay on.
Script handBack() {
  return [](Clip& self) {
    self.stop();
    if (Clip* overlay = self.parent()) overlay->play();
  };
}

void sounds(Cues& cues, std::initializer_list<std::pair<int, void (G::*)()>> list) {
  for (const auto& [frame, player] : list) cues.emplace_back(frame, call(player));
}

struct Movie {
  const char* overlay;
  const char* cls;
  int frames;
  std::vector<int> chapters;  // the frame of "st1", "st2", ...
  bool chapterStopsMusic;
  Cues (*cues)();
  std::vector<StoryLine> (*story)();
};

// Movie 1 replays the opening, eight frames behind it: its cues fall eight
// frames after the opening's.
constexpr int kReplayLag = 8, kFirstMovieFrames = 994;

std::vector<StoryLine> replayedOpening() {
  std::vector<StoryLine> lines;
  for (const StoryLine& l : openingStory()) {
    const int from = l.from == 1 ? 1 : l.from + kReplayLag;
    if (from <= kFirstMovieFrames) lines.push_back({from, std::min(l.to + kReplayLag, kFirstMovieFrames), l.text});
  }
  return lines;
}

std::vector<StoryLine> bigMatch() {
  return {
      {1, 159, "A rival from the mountains calls the hero out."},
      {160, 319, "The hero opens with a flurry of punches."},
      {320, 479, "Then kicks, low and high."},
      {480, 639, "A skill learned at the dojo!"},
      {640, 781, "The rival hits back; the hero guards."},
      {782, 884, "One blow gets through: the hero is down!"},
      {885, 1013, "Up again, and a counter!"},
      {1014, 1078, "The rival reels, dizzy."},
      {1079, 1133, "Fever rush! Every strike rains coins."},
  };
}

std::vector<StoryLine> superMoveStory() {
  return {
      {1, 75, "The hero walks through town to the dojo."},
      {76, 137, "Inside, the master is waiting."},
      {138, 186, "The doors of the back room slide open."},
      {187, 210, "A scroll unrolls: a super move!"},
      {211, 251, "Bought! The move is the hero's for good."},
      {252, 309, "The next fight..."},
      {310, 419, "Charge up, and let the super move fly!"},
  };
}

Cues firstMovie() {
  Cues cues;
  sounds(cues, {{10, &G::se_play_se9}});
  cues.emplace_back(165, clips::keepAwake(true));
  sounds(cues, {{165, &G::se_play_se1},   {229, &G::bgm_boss_play}, {339, &G::se_play_se3},
                {354, &G::se_play_se6},   {358, &G::se_play_se4},   {362, &G::se_play_se6},
                {372, &G::se_play_se3},   {399, &G::se_play_se6}});
  clips::fadeOut(cues, 439);
  sounds(cues, {{455, &G::se_play_se2},   {669, &G::se_play_se12},  {686, &G::se_play_se13},
                {746, &G::se_play_se14},  {776, &G::bgm_fight_play}, {805, &G::se_play_se8},
                {875, &G::se_play_se5},   {905, &G::se_play_1},     {915, &G::se_play_3},
                {925, &G::se_play_4},     {951, &G::se_play_se7},   {966, &G::se_play_se13}});
  cues.emplace_back(kFirstMovieFrames, handBack());
  return cues;
}

Cues secondMovie() {
  Cues cues;
  sounds(cues, {{2, &G::bgm_fight_play}, {782, &G::seAp1},          {797, &G::se_play_down1},
                {885, &G::se_play_counter}, {1014, &G::seAp1},      {1079, &G::se_play_fever1}});
  // Eleven strikes, the hit sounds running 1 to 5 round, each with its coin.
  const int strikes[] = {1102, 1105, 1108, 1110, 1113, 1116, 1119, 1122, 1124, 1127, 1130};
  void (G::*const hits[])() = {&G::se_play_1, &G::se_play_2, &G::se_play_3, &G::se_play_4, &G::se_play_5};
  for (std::size_t i = 0; i < std::size(strikes); ++i) {
    sounds(cues, {{strikes[i], hits[i % std::size(hits)]}, {strikes[i], &G::se_play_coin_f}});
  }
  sounds(cues, {{1133, &G::bgm_stop}});
  cues.emplace_back(1133, handBack());
  sounds(cues, {{1133, &G::se_play_2}, {1133, &G::se_play_coin_f}});
  return cues;
}

Cues thirdMovie() {
  Cues cues;
  sounds(cues, {{2, &G::bgm_town_play},     {76, &G::se_play_door_dojo}, {86, &G::bgm_stop},
                {90, &G::bgm_dojo_play},    {138, &G::se_play_fusuma},   {165, &G::se_play_fusuma},
                {187, &G::se_play_paper2},  {211, &G::se_play_register}, {252, &G::bgm_stop},
                {256, &G::bgm_fight_play},  {310, &G::se_play_ki1},      {319, &G::se_play_ki2},
                {419, &G::bgm_stop}});
  cues.emplace_back(419, handBack());
  return cues;
}

// Chapters lie on the movie's music cues where it has them, so a jump that
// stops the music finds it again at once.
const Movie kMovies[] = {
    {"dvd1", "dvd_movie1_1006", kFirstMovieFrames, {2, 229, 455, 776}, true, firstMovie, replayedOpening},
    {"dvd2", "dvd_movie2_1013", 1133, {3, 160, 320, 480, 640, 782, 1014}, false, secondMovie, bigMatch},
    {"dvd3", "dvd_movie3_1015", 419, {2, 90, 187}, true, thirdMovie, superMoveStory},
};

void defineMovie(platform::Library& lib, const Movie& m) {
  const std::string cls = m.cls;
  TimelineBuilder tl(cls);
  // The picture is drawn from the movie's frame; its story runs in the band along the top.
  tl.frames(m.frames).look({Look::Shape::Rect, 0x101018, 400, 220, ""});
  const std::vector<StoryLine> story = m.story();
  for (std::size_t i = 0; i < story.size(); ++i) {
    const std::string line = cls + "_say" + std::to_string(i + 1);
    clips::definePicture(lib, line, {Look::Shape::None, 0xF4ECD8, 392, 22, story[i].text});
    tl.child("say", line, story[i].from, story[i].to, 4, 2);
  }
  for (std::size_t c = 0; c < m.chapters.size(); ++c) {
    const std::string label = "st" + std::to_string(c + 1);
    tl.label(label, m.chapters[c]);
    clips::definePicture(lib, cls + "_btn" + std::to_string(c + 1),
                         {Look::Shape::Rect, 0x3c6fb0, 40, 18, std::to_string(c + 1)});
    tl.child("btn" + std::to_string(c + 1), cls + "_btn" + std::to_string(c + 1), 1, m.frames,
             4 + static_cast<double>(c) * 44, 226);
  }
  Cues cues = m.cues();
  const std::vector<int> chapters = m.chapters;
  const bool stopsMusic = m.chapterStopsMusic;
  cues.emplace(cues.begin(), 1, [chapters, stopsMusic](Clip& self) {
    for (std::size_t c = 0; c < chapters.size(); ++c) {
      const std::string label = "st" + std::to_string(c + 1);
      clips::arm(self.child("btn" + std::to_string(c + 1)), [label, stopsMusic](Clip& btn) {
        Clip* movie = btn.parent();
        if (!movie) return;
        if (stopsMusic) {
          if (GameRoot* g = clips::gameOf(btn)) g->bgm_stop();
        }
        movie->gotoAndPlay(label);
      });
    }
  });
  clips::placeCues(tl, cues);
  lib.define(tl.build());
}

// Placed at the stage's middle (start_point); the overlay covers the whole stage: only its own buttons take taps.
void defineOverlay(platform::Library& lib, const Movie& m) {
  TimelineBuilder tl(m.overlay);
  tl.frames(kOverlayFrames);
  tl.child("bg", "dvd_overlay_bg", 1, kOverlayFrames, -240, 0);
  tl.child("movie", m.cls, kOverlayWait, kOverlayWait, -200, 24);
  tl.child("btn", "btn_dvd_1010", 1, kOverlayFrames, 180, 4);
  tl.frame(1, sc::seq({[](Clip& self) { clips::coverScreen(self); }, call(&G::bgm_stop)}));
  tl.frame(kOverlayWait, sc::stop());
  tl.frame(kOverlayWait + 1, call(&G::bgm_stop));
  tl.frame(kOverlayFrames, sc::seq({call(&G::bgm_home_play), clips::keepAwake(false), clips::removeSelf()}));
  lib.define(tl.build());
}

// The close button plays its overlay on; the music volume is set back first,
// so a close in the middle of a fade leaves no faded volume behind.
void defineCloseButton(platform::Library& lib) {
  lib.define(clips::buttonClip(lib, "btn_dvd_1010", {Look::Shape::Rect, 0x905050, 52, 20, "Close"},
                               [](Clip& btn) {
                                 if (GameRoot* g = clips::gameOf(btn)) g->bgmFade0();
                                 Clip* holder = btn.parent();
                                 if (holder && holder->parent()) holder->parent()->play();
                               })
                 .build());
}

}  // namespace

void defineHomeMovies(platform::Library& lib) {
  clips::definePicture(lib, "dvd_overlay_bg", {Look::Shape::Rect, 0x000000, 480, 320, ""});
  defineCloseButton(lib);
  for (const Movie& m : kMovies) {
    defineMovie(lib, m);
    defineOverlay(lib, m);
  }
}

}  // namespace zuvo
