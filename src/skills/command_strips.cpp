// The stroke icon, the 31 fixed strips of the dojo's descriptions, and the
// skill list's 8 family strips and 8 tier icons. Each draws once, on its
// first frame, from the command words and the learned tables.
#include "skills/command_strips.h"

#include <string>

#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "skills/command_skills.h"

namespace zuvo::skills {

using platform::Clip;
using platform::Look;
using platform::TimelineBuilder;

void drawCommand(Clip& strip, std::string_view word) {
  const std::size_t last = word.size() - 1;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char x = word[i];
    if (x != 'p' && x != 'k') continue;
    std::string label(1, x);
    // The last press of a command is drawn as its finish, but never on the first two icons.
    if (i >= 2 && i == last) label += '2';
    strip.child("s" + std::to_string(i)).gotoAndStop(label);
  }
}

namespace {

constexpr const char* kStroke = "cmd_stroke_icon";
constexpr double kStrokeStep = 24;

void defineStroke(platform::Library& lib) {
  TimelineBuilder tl(kStroke);
  tl.look({Look::Shape::Rect, 0xf0e6c8, 22, 22, "", true}).frames(5);
  tl.frame(1, platform::scripts::stop());
  tl.label("p", 2).label("k", 3).label("p2", 4).label("k2", 5);
  lib.define(tl.build());
}

void placeStrokes(TimelineBuilder& tl, int icons, int first, int last) {
  for (int i = 0; i < icons; ++i) tl.child("s" + std::to_string(i), kStroke, first, last, i * kStrokeStep, 0);
}

// ---- Fixed strips: their own command, owned or not --------------------------------------------

void defineFixedStrips(platform::Library& lib) {
  for (const SoldCommand& c : kSoldCommands) {
    TimelineBuilder tl(c.stripClass);
    placeStrokes(tl, c.word.size() == 7 ? 7 : 6, 1, 1);
    tl.frame(1, [word = c.word](Clip& self) {
      self.stop();
      drawCommand(self, word);
    });
    lib.define(tl.build());
  }
}

// ---- The skill list's family strips and tier icons ----------------------------------------------

// The highest learned tier of a family, testing 4 down to 1; 0 for none.
int highestTier(const GameRoot& g, Side s, int family) {
  for (int tier = 4; tier >= 1; --tier) {
    if (learned(g, s, 4 * (tier - 1) + family - 1)) return tier;
  }
  return 0;
}

void defineFamilies(platform::Library& lib) {
  for (const Family& f : kFamilies) {
    TimelineBuilder strip(f.strip);
    strip.look({Look::Shape::Frame, 0x705030, 7 * kStrokeStep, 24, ""}).frames(2);
    placeStrokes(strip, 7, 2, 2);
    strip.frame(1, clips::withGame([f](GameRoot& g, Clip& self) {
      self.stop();
      const int tier = highestTier(g, f.side, f.family);
      if (tier == 0) return;
      self.gotoAndStop(2);
      drawCommand(self, tablesOf(f.side).words[static_cast<std::size_t>(4 * (tier - 1) + f.family - 1)]);
    }));
    lib.define(strip.build());

    TimelineBuilder icon(f.icon);
    icon.look({Look::Shape::Circle, 0xc8a040, 24, 24, "", true}).frames(5);
    for (int tier = 1; tier <= 4; ++tier) icon.label("t" + std::to_string(tier), tier + 1);
    icon.frame(1, clips::withGame([f](GameRoot& g, Clip& self) {
      self.stop();
      if (const int tier = highestTier(g, f.side, f.family)) self.gotoAndStop(tier + 1);
    }));
    lib.define(icon.build());
  }
}

}  // namespace

}  // namespace zuvo::skills

namespace zuvo {

void defineCommandStrips(platform::Library& lib) {
  skills::defineStroke(lib);
  skills::defineFixedStrips(lib);
  skills::defineFamilies(lib);
}

}  // namespace zuvo
