// The fighters drawn as figures: a head, a torso and four limbs of two parts
// each, posed by the family of the label the fighter shows. Within a move the
// limbs travel between poses frame by frame, and a striking limb reaches out
// furthest on the move's blow.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/sdl/canvas.h"
#include "look/painters.h"

namespace zuvo::look {

// Degrees. A limb's upper part turns from straight down toward the front
// (90: reaching forward, 180: straight up, below 0: behind); the lower part
// bends from the upper part's line the same way round.
struct Limb {
  double upper = 0;
  double lower = 0;
};

struct Pose {
  double lean = 0;   // torso, forward of upright
  double drop = 0;   // the hips sink, as a share of the height
  double shift = 0;  // forward, share of the height
  double lift = 0;   // off the ground, share of the height
  double tilt = 0;   // the whole figure tipped backwards about its feet (a fall)
  double head = 0;   // the head thrown back (hurt) or bowed (dizzy)
  Limb frontArm, backArm, frontLeg, backLeg;
};

Pose mix(const Pose& a, const Pose& b, double t);

enum class Aura { None, Punch, Kick, Fever, Finish };

// Everything but the build: the pose and what surrounds it.
struct Stance {
  Pose pose;
  Aura aura = Aura::None;
  double auraStrength = 0;  // 0..1
  bool dizzy = false;       // stars circle the head
  bool shield = false;      // a guarded hit: the guard flashes
  double fade = 1;          // a beaten fighter fades
};

Stance heroStance(const Moment& m);
Stance opponentStance(const Moment& m);

// The body of one fighter: proportions and colours.
struct Build {
  double limb = 0.075;   // limb thickness, share of the height
  double torso = 0.16;   // torso width
  double headSize = 0.1; // head radius
  double arms = 1;       // arm length factor
  double legs = 1;       // leg length factor
  double belly = 0;      // a round belly, share of the height
  std::uint32_t skin = 0xF0C090, top = 0xE0A040, bottom = 0x403020, belt = 0x202020, hair = 0x302018;
  std::uint32_t gloves = 0xC03030;
  bool horns = false;
  bool crown = false;
  bool bare = false;  // no top: the torso in skin
};

Build heroBuild(int look);              // "st0".."st7"
// The chosen character (charaNum) where the game lets it be read, 0 otherwise.
int characterOf(const Paint& at);
Build opponentBuild(int n, bool boss);  // enemy n (1..28), boss n (2..10)

struct Joints {
  Point hip, neck, head;
  double headR = 0;
  Point frontElbow, frontHand, backElbow, backHand;
  Point frontKnee, frontFoot, backKnee, backFoot;
};

// The joints of a figure standing in the box (x, y, w, h), feet on its
// bottom edge, facing right (+1) or left (-1).
Joints jointsOf(const Pose& p, const Build& b, double x, double y, double w, double h, int facing);

void drawFigure(const Paint& at, const Stance& s, const Build& b, int facing);

Painted paintHero(const Paint& at);
// The hero's leap into the helicopter as a fight is left, and his drop to the
// ground as one begins: drawn only while they play.
Painted paintHelicopterLeap(const Paint& at);
Painted paintHelicopterLanding(const Paint& at);
Painted paintOpponent(const Paint& at);
Painted paintChest(const Paint& at);
// The hero in a shop (the dojo's figure, the food counter's): glad on a
// purchase, eating at the counter, otherwise standing at ease.
Painted paintShopHero(const Paint& at);
// The same for a shop whose goods stand to the hero's left (the gem shop).
Painted paintShopHeroFacingLeft(const Paint& at);

}  // namespace zuvo::look
