// The hero's fight timeline: one builder makes it for every look of the hero,
// family by family, from the tables of its segments.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "platform/clip.h"
#include "platform/stage.h"

namespace zuvo::battle_anim {

using Routine = void (GameRoot::*)();

// Collects a timeline's frame scripts by segment offset, as the segment tables
// give them; actions that share a frame run in the order they were added.
class HeroBuilder {
 public:
  HeroBuilder(std::string className, platform::Look look);

  HeroBuilder& segment(std::string label, int first, int length);
  // A stretch whose label, if any, stands elsewhere; offsets count from `first`.
  HeroBuilder& range(int first, int length);
  HeroBuilder& label(std::string name, int frame);
  HeroBuilder& at(int offset, platform::Script action);
  HeroBuilder& at(int offset, Routine routine);
  // A blow lands at +offset (for the look; it runs nothing).
  HeroBuilder& blow(int offset);
  HeroBuilder& child(std::string name, std::string className, int first, int last, double x, double y);
  HeroBuilder& frames(int count);

  int base() const { return base_; }
  std::shared_ptr<const platform::Timeline> build();

 private:
  platform::TimelineBuilder tl_;
  std::map<int, std::vector<platform::Script>> actions_;
  int base_ = 1;
};

// Script pieces the hero's segments share.
platform::Script nextLabels(const char* punch, const char* kick);  // kick may be null: punch only
platform::Script knockOutCheck();

// The two timelines of the hero: the characters' own, up to stage 9, and the
// one figure of stages 10 and 11, whose frames from the hop back on stand
// `kFinalShift` later and whose knock-outs, clear and wait after a win differ.
enum class Form { Character, FinalStages };
inline constexpr int kFinalShift = 45;
inline constexpr int shiftOf(Form f) { return f == Form::FinalStages ? kFinalShift : 0; }

// The families, each at its frames of the layout.
void addEntryAndStances(HeroBuilder& b, Form f);  // 1-287: entrance, taxi, run, turn start, charge and final-blow stances
void addSpecials(HeroBuilder& b);                 // the eight charged specials, 288-909
void addSteps(HeroBuilder& b);                    // "nost" and the 24 combo steps, 910-1348
void addSkills(HeroBuilder& b);                   // the 32 command skills, 1349-2226
void addFinalBlowsAndCounters(HeroBuilder& b);    // final blows, counter throws, reflects, 2227-2945
void addHurtAndGuard(HeroBuilder& b, Form f);     // hurts, knock-outs, "jump", guard idle and stances, 2946-3341
void addFeverAndClear(HeroBuilder& b, Form f);    // fever chance and rush, stage clear, exit to the map, 3342-
void addButtons(HeroBuilder& b, Form f);          // the attack pair, the final-blow, guard and next buttons

// The labels of the steps and skills, in timeline order, with their frames.
struct Segment {
  const char* label;
  int first;
  int length;
};
std::vector<Segment> stepSegments();
std::vector<Segment> skillSegments();

// The effect clip of a fever strike, placed ten times, and the clear's title.
void defineFeverAndClearClips(platform::Library& lib);

// HeroClip_st0..HeroClip_st6: the hero as each character looks; HeroClip_st7
// the figure of stages 10 and 11. Also the fever effect they place.
void defineHeroClips(platform::Library& lib);

inline constexpr int kCharacters = 7;
inline constexpr int kLooks = kCharacters + 1;
// The still pose after a win, where the next buttons stand.
inline constexpr int nextStopOf(Form f) { return f == Form::FinalStages ? 3790 : 3635; }
// The run off after the leap into the helicopter, the timeline's last frames.
inline constexpr int kRunOffLength = 15;
std::string heroClass(int look);

}  // namespace zuvo::battle_anim
