// The mansion's inside: the six rooms, the talk bubbles of the seven
// characters, the bonus board and the hero-set clip that shows the chosen
// character. The bubbles come before the hero-set clip, so on entry each
// bubble has taken its first step by the time the chosen one is marked.
#include <cstdint>
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/clip_classes.h"
#include "core/clip_script.h"
#include "growth/mansion.h"

namespace zuvo {

namespace {

using platform::Clip;
using platform::ClipRef;
using platform::Look;
using platform::Script;
using platform::TimelineBuilder;
namespace sc = platform::scripts;

using clips::withGame;
using growth::Character;
using growth::kCharacters;
using growth::mansionClip;

// Seven columns share the 480 width: the hero in column 0 and character N in column N. Column 6
// starts at 4 + 68 * 6 = 412 and ends at 476.
constexpr double kColumn = 68, kLeft = 4, kWide = 64;
constexpr double kBubbleH = 124, kFaceH = 92, kButtonY = 98, kButtonH = 22;
// One chooser frame and four frames for each of the seven characters: 1 + 4 * 7 = 29.
constexpr int kHeroSetFrames = 29;

// Takes 0 to 6 only; the table starts at character 1, hence the index number - 1, and there is no
// range check.
std::string nameOf(int number) { return number == 0 ? "Hero" : kCharacters[number - 1].name; }

// The clip's own texts hold the values the game reads; the picture over it
// spells them out for the player.
void spellOut(ClipRef picture, const std::vector<std::string>& lines, std::uint32_t ink = 0x101828) {
  // The reference is empty when the picture is not on stage, and the arrow calls below need a
  // clip.
  if (!picture) return;
  constexpr std::size_t kLines = 4;  // the longest face; a shorter one clears the rest
  char field[] = "line0";
  // The last character of the field name counts along with i, giving "line0" to "line3". Lines
  // beyond the fourth are dropped.
  for (std::size_t i = 0; i < kLines; ++i, ++field[4]) {
    picture->text(field).text = i < lines.size() ? lines[i] : "";
    picture->text(field).color = ink;
  }
}

void playBlocker(GameRoot& g, const char* label) { g.stage_t.child("noweat").gotoAndPlay(label); }

// The number goes in first because charaSet() builds the label "stN" from it and saves it. That
// go-to runs the hero-set clip's script, which in turn moves the bubbles, including the one just
// tapped.
void choose(GameRoot& g, int number) {
  g.charaNum = number;
  g.charaSet();
}

// "Buy" and "Back" are 30 wide and stand at x 0 and 34, so together they fill the 64 of a bubble;
// the other buttons take the whole width.
void defineButtons(platform::Library& lib) {
  const struct {
    const char* cls;
    std::uint32_t color;
    double width;
    const char* caption;
  } buttons[] = {
      {"mansion_btn_talk", 0x3c6fb0, kWide, "Talk"},     {"mansion_btn_buy", 0x40a050, 30, "Buy"},
      {"mansion_btn_close", 0x905050, 30, "Back"},      {"mansion_btn_choose", 0x3c6fb0, kWide, "Choose"},
      {"mansion_chosen", 0xd0b040, kWide, "Chosen"},
  };
  for (const auto& b : buttons) clips::definePicture(lib, b.cls, {Look::Shape::Rect, b.color, b.width, kButtonH, b.caption});
}

// ---- The talk bubbles ------------------------------------------------------------------------

void defineBubble(platform::Library& lib, const Character& c) {
  const int k = c.number;
  const std::string face = std::string(c.bubble) + "_face";
  clips::definePicture(lib, face, {Look::Shape::Rect, 0xf4efe0, kWide, kFaceH, ""});
  TimelineBuilder tl(c.bubble);
  tl.frames(66).look({Look::Shape::Rect, 0xf4efe0, kWide, kBubbleH, ""});
  tl.label("st", 2).label("end", 16).label("buy", 30).label("stay", 61).label("stay2", 66);
  tl.child("face", face, 1, 66);
  // Each button stands on just the frame where the bubble rests, so it cannot be tapped while the
  // bubble plays, and it must be armed again on every arrival.
  tl.child("btn", "mansion_btn_talk", 2, 2, 0, kButtonY);
  tl.child("btnBuy", "mansion_btn_buy", 15, 15, 0, kButtonY);
  tl.child("btn1", "mansion_btn_close", 15, 15, 34, kButtonY);
  tl.child("btn3", "mansion_btn_choose", 61, 61, 0, kButtonY);
  tl.child("chosen", "mansion_chosen", 66, 66, 0, kButtonY);

  tl.frame(1, withGame([k](GameRoot& g, Clip& self) {
    // An owned character skips the price and goes straight to its choose button; an unowned one
    // plays on to frame 2.
    if (at(g.roomArr, k, 0) == 1) self.gotoAndPlay("stay");
  }));
  tl.frame(2, withGame([c](GameRoot& g, Clip& self) {
    const std::string price = std::to_string(c.price), bonus = growth::characterBonusText(g, c.number, c.bonus);
    self.text("price").text = price;
    self.text("up1").text = bonus;
    self.stop();
    // The button holds a reference that does not own the bubble, so the listener does not keep a
    // removed bubble alive.
    ClipRef me = self.ref();
    clips::arm(self.child("btn"), [me](Clip&) { me.play(); });
    spellOut(self.child("face"), {c.name, bonus, price, "gems"});
  }));
  tl.frame(3, withGame([c](GameRoot& g) {
    // Has to come before mansionNum changes, or this bubble would close itself. With 2 open and 5
    // tapped, bubble 2 goes to "end", clears mansionNum and resets the board; then 5 is stored and
    // the board shows its bonus.
    g.mansionCheck();
    g.mansionNum = c.number;
    mansionClip(g, "itemInfo").gotoAndPlay(c.boardLabel);
    g.se_play_ween();
  }));
  tl.frame(15, [c](Clip& self) {
    self.stop();
    // With too few gems the purchase returns early and the bubble stays here, both buttons still
    // armed; otherwise the purchase itself sends the bubble to "buy".
    clips::arm(self.child("btnBuy"), clips::call(c.buy));
    ClipRef me = self.ref();
    clips::arm(self.child("btn1"), clips::withGame([me](GameRoot& g) {
      g.se_play_ween();
      me.gotoAndPlay("end");
    }));
  });
  // Shared by closing and by the sale, which both leave the board on its summary. The number is
  // cleared only if it is still this bubble's own.
  Script closed = withGame([k](GameRoot& g) {
    if (g.mansionNum == k) g.mansionNum = 0;
    mansionClip(g, "itemInfo").gotoAndPlay("end");
  });
  tl.frame(16, closed);
  tl.frame(28, sc::gotoAndStop("st"));
  tl.frame(30, withGame([closed](GameRoot& g, Clip& self) {
    // A frame takes one script, so the closing steps are called from inside this one. The blocker
    // then holds from frame 30 to frame 59.
    closed(self);
    playBlocker(g, "on");
  }));
  if (k == 1) tl.frame(34, clips::call(&GameRoot::se_play_ween));
  tl.frame(59, withGame([](GameRoot& g) { playBlocker(g, "off"); }));
  tl.frame(61, [c](Clip& self) {
    self.stop();
    clips::arm(self.child("btn3"), withGame([k = c.number](GameRoot& g) { choose(g, k); }));
    // The face is the same clip on all frames, so its text survives a jump; passing two lines
    // clears the price written on frame 2.
    spellOut(self.child("face"), {c.name, "Owned"});
  });
  tl.frame(66, [c](Clip& self) {
    self.stop();
    spellOut(self.child("face"), {c.name, "With you"});
  });
  lib.define(tl.build());
}

// Character 0 is owned from the first start: only its choose button.
void defineHeroBubble(platform::Library& lib) {
  clips::definePicture(lib, "character_serifu_0_face", {Look::Shape::Rect, 0xf4efe0, kWide, kFaceH, ""});
  TimelineBuilder tl("character_serifu_0_908");
  tl.frames(9).look({Look::Shape::Rect, 0xf4efe0, kWide, kBubbleH, ""}).label("stay", 4).label("stay2", 9);
  tl.child("face", "character_serifu_0_face", 1, 9);
  tl.child("btn3", "mansion_btn_choose", 4, 4, 0, kButtonY);
  tl.child("chosen", "mansion_chosen", 9, 9, 0, kButtonY);
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    // If entry 0 is not 1, the clip plays on and stops at frame 4 all the same.
    if (at(g.roomArr, 0, 0) == 1) self.gotoAndStop("stay");
  }));
  tl.frame(4, [](Clip& self) {
    self.stop();
    clips::arm(self.child("btn3"), withGame([](GameRoot& g) { choose(g, 0); }));
    spellOut(self.child("face"), {nameOf(0), "Owned"});
  });
  tl.frame(9, [](Clip& self) {
    self.stop();
    spellOut(self.child("face"), {nameOf(0), "With you"});
  });
  lib.define(tl.build());
}

// ---- The hero-set clip, the rooms and the bonus board -------------------------------------------

// Reaching "stN" marks character N's bubble as the chosen one and every
// other owned bubble as choosable.
void markBubbles(GameRoot& g, int chosen) {
  // Needs no ownership test, unlike the loop, where an unowned character has to be skipped or it
  // would get a choose button. Both target frames stop themselves, so gotoAndPlay comes to rest
  // there.
  mansionClip(g, "f0").gotoAndPlay(chosen == 0 ? "stay2" : "stay");
  for (const Character& c : kCharacters) {
    if (at(g.roomArr, c.number, 0) != 1) continue;
    mansionClip(g, "f" + std::to_string(c.number)).gotoAndPlay(c.number == chosen ? "stay2" : "stay");
  }
}

void defineHeroSet(platform::Library& lib) {
  TimelineBuilder tl("hero_set_907");
  tl.frames(kHeroSetFrames);
  for (int n = 0; n <= static_cast<int>(kCharacters.size()); ++n) {
    // Character 0 starts on frame 2, character 3 on 14 and character 6 on 26, whose look ends on
    // the last frame, 29.
    const int first = 2 + 4 * n;
    const std::string look = "hero_set_look" + std::to_string(n);
    clips::definePicture(lib, look, {Look::Shape::Rect, 0xe0a070, kWide, 44, "You: " + nameOf(n)});
    tl.label("st" + std::to_string(n), first).child("look", look, first, first + 3);
    // Runs again even when the clip already stands on this frame, so choosing the same character
    // once more still marks the bubbles.
    tl.frame(first, withGame([n](GameRoot& g, Clip& self) {
      self.stop();
      markBubbles(g, n);
    }));
  }
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    // A stored number out of range leaves the clip on frame 1, with no look shown and no bubble
    // marked.
    if (g.charaNum >= 0 && g.charaNum <= static_cast<int>(kCharacters.size())) {
      self.gotoAndStop("st" + std::to_string(g.charaNum));
    }
  }));
  lib.define(tl.build());
}

void defineRooms(platform::Library& lib) {
  for (const Character& c : kCharacters) {
    const std::string room = c.room;
    clips::definePicture(lib, room + "_dark", {Look::Shape::Rect, 0x303448, kWide, 44, "Empty"});
    clips::definePicture(lib, room + "_lit", {Look::Shape::Rect, 0xf0d878, kWide, 44, c.name + std::string(" room")});
    TimelineBuilder tl(room);
    tl.frames(3).label("off", 2).label("on", 3);
    tl.child("dark", room + "_dark", 2, 2).child("lit", room + "_lit", 3, 3);
    // Any text other than "on" leaves the room dark, an empty one included.
    tl.frame(1, withGame([c](GameRoot& g, Clip& self) { self.gotoAndStop(g.*c.roomSwitch == "on" ? "on" : "off"); }));
    tl.frame(2, sc::stop()).frame(3, sc::stop());
    lib.define(tl.build());
  }
}

void defineBoard(platform::Library& lib) {
  constexpr double kBoardW = 392, kBoardH = 60;
  constexpr std::uint32_t kBoardInk = 0xf0e8c8;
  clips::definePicture(lib, "labo_comando_mansion_face", {Look::Shape::Rect, 0x1c2438, kBoardW, kBoardH, ""});
  TimelineBuilder tl("labo_comando_mansion_917");
  tl.frames(36).look({Look::Shape::Rect, 0x1c2438, kBoardW, kBoardH, ""});
  tl.child("face", "labo_comando_mansion_face", 1, 36);
  tl.frame(1, withGame([](GameRoot& g, Clip& self) {
    self.stop();
    std::string shown[2];
    for (const Character& c : kCharacters) {
      // charaP is indexed from 0, unlike roomArr, so character 1 reads entry 0. This is the game's
      // current bonus; the labelled frames show the table's value instead.
      const std::string up = growth::characterBonusText(g, c.number, at(g.charaP, c.number - 1, 0));
      self.text("up" + std::to_string(c.number)).text = up;
      // Integer division puts characters 1 to 3 on the first line and 4 to 6 on the second.
      shown[(c.number - 1) / 3] += std::string(c.name) + " " + up + "   ";
    }
    self.text("t").text.clear();
    spellOut(self.child("face"), {"Bonuses of your characters", shown[0], shown[1]}, kBoardInk);
  }));
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    // The board's labels follow its own order, not the characters'.
    static const char* const kOrder[] = {"box", "car", "cr", "gd", "fv1", "fv2"};
    // Frames 6, 11, 16, 21, 26 and 31, all short of "end" on 36. kOrder needs one entry for each
    // character, and each boardLabel has to appear in it.
    const int frame = 6 + 5 * static_cast<int>(i);
    tl.label(kOrder[i], frame);
    tl.frame(frame, withGame([label = std::string(kOrder[i])](GameRoot& g, Clip& self) {
      self.stop();
      for (const Character& c : kCharacters) {
        if (label != c.boardLabel) continue;
        const std::string t = growth::characterBonusText(g, c.number, c.bonus);
        self.text("t").text = t;
        spellOut(self.child("face"), {std::string(c.name) + " bonus", t, ""}, kBoardInk);
      }
    }));
  }
  // Going back to frame 1 runs its script again, which rebuilds the summary from the bonuses as
  // they are now.
  tl.label("end", 36).frame(36, sc::gotoAndStop(1));
  lib.define(tl.build());
}

void defineInside(platform::Library& lib) {
  TimelineBuilder tl("shop_mansion");
  tl.look({Look::Shape::Rect, 0x2a3050, 480, 280, ""});
  tl.frame(1, sc::stop());
  for (const Character& c : kCharacters) {
    tl.child("room" + std::to_string(c.number), c.room, 1, 1, kLeft + kColumn * c.number, 4);
  }
  tl.child("f0", "character_serifu_0_908", 1, 1, kLeft, 52);
  for (const Character& c : kCharacters) {
    tl.child("f" + std::to_string(c.number), c.bubble, 1, 1, kLeft + kColumn * c.number, 52);
  }
  tl.child("itemInfo", "labo_comando_mansion_917", 1, 1, kLeft, 182);
  // Stays last. Were it made earlier, its first script would look for bubbles that do not exist
  // yet, and the mark would be lost. Now an owned bubble 3 first goes to 61, then is moved on to
  // 66.
  tl.child("chara", "hero_set_907", 1, 1, kLeft, 4);
  lib.define(tl.build());
}

}  // namespace

// Placements name their classes by text, and a clip is created from that name only when its frame
// is shown, so the names here must match those in defineInside().
void defineMansionClips(platform::Library& lib) {
  defineButtons(lib);
  defineHeroBubble(lib);
  for (const Character& c : kCharacters) defineBubble(lib, c);
  defineHeroSet(lib);
  defineRooms(lib);
  defineBoard(lib);
  defineInside(lib);
}

}  // namespace zuvo
