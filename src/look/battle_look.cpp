#include "look/battle_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "look/town_look.h"

namespace zuvo::look {

namespace {

constexpr double kPi = std::numbers::pi;
const Rgba kInk{20, 16, 24, 255};
const Rgba kWhite{255, 255, 255, 255};

double pulse(int frame, int period) { return 0.5 + 0.5 * std::sin(2 * kPi * frame / period); }

// A bevelled button in `fill`: a dark rim, the face, a light upper half.
void button(const Paint& at, Rgba fill) {
  Canvas& c = at.canvas;
  double r = std::min(at.w, at.h) * 0.22;
  c.roundBox(at.x, at.y + 1.5, at.w, at.h, r, withAlpha(Rgba{0, 0, 0, 255}, 0.35 * fill.a / 255.0));
  c.roundBox(at.x, at.y, at.w, at.h, r, lighten(fill, -0.45));
  c.roundBox(at.x + 1, at.y + 1, at.w - 2, at.h - 2, r - 1, fill);
  c.roundBox(at.x + 2, at.y + 2, at.w - 4, at.h * 0.45, r - 1, lighten(fill, 0.18));
}

Rgba lookColour(const Paint& at, double extra = 1) { return at.shade(at.clip.timeline().look.color, extra); }

// The stage's clock for pulses: the root's frame count stands still when the clip does.
int beat(const Paint& at) { return static_cast<int>(at.clip.stage().ticks() % 100000); }

}  // namespace

int framesToBlow(const Clip& opponent, char height) {
  Moment m = momentOf(opponent);
  if (m.label.empty() || !opponent.playing()) return -1;
  char side = m.label[0];
  bool superMove = m.label == "sp1" || m.label == "sk1";
  if (!superMove && (m.label.size() < 2 || m.label[1] < '0' || m.label[1] > '9')) return -1;
  if (superMove) side = m.label[1] == 'p' ? 'p' : 'k';
  if (side != height) return -1;
  for (int b : m.blows) {
    if (b >= m.offset) return b - m.offset;
  }
  return -1;
}

Painted paintButton(const Paint& at) {
  button(at, lookColour(at));
  return {true, true};
}

Painted paintGuardButton(const Paint& at) {
  char height = at.clip.className().find("_u_") != std::string::npos ? 'p' : 'k';
  // Only the fight's guard (the button in its holder) reads the opponent; a
  // picture of it elsewhere, as in the opening's tips, shows no cue.
  const Clip* holder = at.clip.parent();
  const bool inFight = holder && holder->className().rfind("btn_df_", 0) == 0;
  const Clip* root = at.clip.stage().root();
  const Clip* opponent = inFight && root ? pathFrom(*root, "s_b.mc_e.e") : nullptr;
  int left = opponent ? framesToBlow(*opponent, height) : -1;
  Canvas& c = at.canvas;
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2;
  // A press within the counter's reach of the blow counters: then the button
  // burns gold. Before that a ring closes in on it for half a second (the
  // fight runs at 26 frames a second), long enough to see it and time the press.
  constexpr int kReach = 4, kRingFrames = 13;
  bool now = left >= 1 && left <= kReach;
  if (left > kReach && left <= kReach + kRingFrames) {
    double t = static_cast<double>(left - kReach) / kRingFrames;
    const Rgba gold = withAlpha(Rgba{255, 230, 90, 255}, at.alpha * (1 - t * 0.3));
    for (double r : {0.0, 0.7, 1.4}) c.ring(cx, cy, at.w * (0.55 + 0.6 * t) + r, gold);
    // The guards stand close: the button the ring closes on is also rimmed
    // in gold, brighter as the moment nears, so it is plain which to press.
    const Rgba rim = withAlpha(Rgba{255, 220, 60, 255}, at.alpha * (1 - t * 0.6));
    c.roundFrame(at.x - 2, at.y - 2, at.w + 4, at.h + 4, 8, rim);
    c.roundFrame(at.x - 3, at.y - 3, at.w + 6, at.h + 6, 9, rim);
  }
  if (now) {
    c.roundBox(at.x - 5, at.y - 5, at.w + 10, at.h + 10, 10, withAlpha(Rgba{255, 220, 60, 255}, 0.75 * at.alpha));
  }
  button(at, now ? at.shade(0xF0B020) : lookColour(at));
  if (now) c.text("Counter!", cx, at.y - 10, 10, withAlpha(Rgba{255, 235, 120, 255}, at.alpha));
  return {true, true};
}

Painted paintChanceButton(const Paint& at) {
  double p = pulse(beat(at), 10);
  Canvas& c = at.canvas;
  c.roundBox(at.x - 3 - 3 * p, at.y - 3 - 3 * p, at.w + 6 + 6 * p, at.h + 6 + 6 * p, 12,
             withAlpha(lookColour(at), 0.35 * at.alpha));
  button(at, lighten(lookColour(at), 0.15 * p));
  return {true, true};
}

Painted paintMenuFace(const Paint& at) {
  // A face that offers something carries its button over the whole of it;
  // one that does not (locked, or closed on the last stages) is a flat, dim
  // plate with a padlock: nothing on it reads as something to press.
  Canvas& c = at.canvas;
  c.roundBox(at.x, at.y, at.w, at.h, 6, at.shade(0x1C2026, 0.75));
  c.roundFrame(at.x + 1, at.y + 1, at.w - 2, at.h - 2, 5, at.shade(0x4A525C, 0.8));
  const double lx = at.x + at.w - 11, ly = at.y + 9;
  c.ring(lx, ly - 2, 3, at.shade(0x7A828C));
  c.roundBox(lx - 4.5, ly - 1, 9, 7, 1.5, at.shade(0x7A828C));
  c.text(at.clip.timeline().look.caption, at.x + at.w / 2, at.y + at.h / 2 + 4, 10, at.shade(0x7A828C));
  return {false, true};
}

Painted paintScouterButton(const Paint& at) {
  // The scouter's button over its face names the level the face was put on screen with.
  button(at, lookColour(at));
  const Clip* holder = at.clip.parent();
  const Clip* face = holder ? holder->parent() : nullptr;
  std::string_view label = face ? momentOf(*face).label : std::string_view();
  if (label.size() == 3 && label.substr(0, 2) == "sc") {
    at.canvas.text("Lv " + std::string(1, label[2]), at.x + at.w / 2, at.y + at.h - 6, 7, at.shade(0xD8E8F8));
  }
  return {true, true};
}

Painted paintDigit(const Paint& at) {
  std::string_view label = momentOf(at.clip).label;
  if (label.size() != 2 || label[0] != 'n' || label[1] < '0' || label[1] > '9') return {false, false};
  std::string d(1, label[1]);
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2, size = at.h * 0.95;
  for (double dx : {-1.0, 1.0}) {
    for (double dy : {-1.0, 1.0}) at.canvas.text(d, cx + dx * 0.8, cy + dy * 0.8, size, at.shade(0x201018));
  }
  at.canvas.text(d, cx, cy, size, at.shade(0xFFF4C0));
  return {false, false};
}

Painted paintDamage(const Paint& at) {
  // A spark where the blow landed, bursting and fading over the pop-up's
  // frames: red on the hero, orange on the opponent, gold and larger for a critical.
  Moment m = momentOf(at.clip);
  std::string_view cls = at.clip.className();
  bool onHero = cls == "m0", critical = cls == "m2";
  double t = std::clamp(m.frame / 8.0, 0.0, 1.0);
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2;
  double r = (critical ? 24 : 16) + 14 * t;
  std::uint32_t outer = onHero ? 0xE03030 : critical ? 0xFFD020 : 0xFF9030;
  at.canvas.star(cx, cy, r, r * 0.45, 9, m.frame * 0.2, at.shade(outer, 0.85 * (1 - 0.6 * t)));
  at.canvas.star(cx, cy, r * 0.7, r * 0.3, 7, -m.frame * 0.25, at.shade(0xFFF080, 0.9 * (1 - 0.6 * t)));
  if (critical) at.canvas.text("Critical!", cx, cy - r - 4, 11, at.shade(0xFFE060));
  return {false, true};
}

Painted paintBanner(const Paint& at) {
  // The banners show their own artwork only: a word of what happened, on a ribbon.
  std::string_view cls = at.clip.className();
  std::string word;
  if (cls.rfind("gb", 0) == 0) {
    word = "Combo " + std::string(cls.substr(2)) + "!";
  } else if (cls.rfind("gf", 0) == 0) {
    word = "Coins!";
  } else if (cls == "lv") {
    word = "Level up!";
  } else if (cls == "lvI") {
    word = "Item up!";
  } else if (cls == "lvP") {
    word = "Punch up!";
  } else if (cls == "lvK") {
    word = "Kick up!";
  }
  Moment m = momentOf(at.clip);
  double rise = std::min(1.0, m.frame / 4.0);
  double cx = 240, cy = 100 - 10 * rise;
  Canvas& c = at.canvas;
  c.roundBox(cx - 70, cy - 14, 140, 28, 10, at.shade(0x602010, 0.85));
  c.roundBox(cx - 68, cy - 12, 136, 24, 9, at.shade(0xF0A020, 0.95));
  c.text(word, cx, cy, 15, at.shade(0x301008));
  if (cls.rfind("gf", 0) == 0) {
    for (int i = 0; i < 5; ++i) {
      double x = cx - 50 + 25 * i, y = cy + 22 + 6 * std::sin(m.frame * 0.8 + i);
      c.disc(x, y, 6, at.shade(0x805010));
      c.disc(x, y, 5, at.shade(0xF0C030));
    }
  }
  return {false, false};
}

Painted paintFeverZone(const Paint& at) {
  // The rush's zones: punches above, kicks below, each a tile to strike.
  bool punch = at.clip.className().find("_u_") != std::string::npos;
  Canvas& c = at.canvas;
  Rgba side = punch ? at.shade(0xFF6040, 0.14) : at.shade(0x40A0FF, 0.14);
  c.roundBox(at.x + 3, at.y + 3, at.w - 6, at.h - 6, 10, side);
  c.roundFrame(at.x + 3, at.y + 3, at.w - 6, at.h - 6, 10, at.shade(0xFFD040, 0.8));
  c.text(punch ? "P" : "K", at.x + 10, at.y + 10, 9, at.shade(0xFFFFFF, 0.6));
  return {false, false};
}

Painted paintBurst(const Paint& at) {
  Moment m = momentOf(at.clip);
  if (m.frame <= 1) return {false, false};  // it waits unseen
  double t = std::clamp((m.frame - 1) / 6.0, 0.0, 1.0);
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = 10 + 22 * t;
  at.canvas.star(cx, cy, r, r * 0.4, 10, t * 2, at.shade(0xFFB020, 0.9 * (1 - 0.7 * t)));
  at.canvas.star(cx, cy, r * 0.6, r * 0.25, 8, -t * 2, at.shade(0xFFF8B0, 0.9 * (1 - 0.7 * t)));
  return {false, false};
}

Painted paintCoinPop(const Paint& at) {
  double cx = at.x - 10, cy = at.y + at.h / 2;
  at.canvas.disc(cx, cy, 8, at.shade(0x805010));
  at.canvas.disc(cx, cy, 6.5, at.shade(0xF0C030));
  at.canvas.text("$", cx, cy, 9, at.shade(0x805010));
  return {false, true};
}

Painted paintGauge(const Paint& at) {
  // The trough stands at the full size; the charge fills it from the bottom.
  const Look& look = at.clip.timeline().look;
  double full = look.height, now = std::clamp(at.clip.height, 0.0, full);
  Canvas& c = at.canvas;
  bool punch = at.clip.className() == "bar_p";
  Rgba side = punch ? at.shade(0xE04838) : at.shade(0x3C78E0);
  c.roundBox(at.x - 2, at.y - 2, look.width + 4, full + 4, 4, at.shade(0x101018));
  c.roundBox(at.x, at.y, look.width, full, 3, at.shade(0x303440));
  if (now > 0) {
    bool charged = now >= full - 0.01;
    c.roundBox(at.x, at.y + full - now, look.width, now, 3,
               charged ? lighten(side, 0.25 * pulse(beat(at), 8)) : side);
  }
  for (int tick = 1; tick < 4; ++tick) c.box(at.x, at.y + full * tick / 4, look.width, 1, at.shade(0x101018, 0.6));
  return {false, false};
}

Painted paintGaugeIcon(const Paint& at) {
  Moment m = momentOf(at.clip);
  bool punch = at.clip.className().rfind("icon_p", 0) == 0;
  bool full = m.label == "full";
  Rgba side = punch ? at.shade(0xE04838) : at.shade(0x3C78E0);
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = at.w / 2;
  Canvas& c = at.canvas;
  if (full) c.disc(cx, cy, r + 4, withAlpha(Rgba{255, 230, 90, 255}, 0.6 * at.alpha));
  c.disc(cx, cy, r + 1, at.shade(0x101018));
  c.disc(cx, cy, r, m.label == "ns" ? lighten(side, -0.35) : side);
  c.text(punch ? "P" : "K", cx, cy, 12, withAlpha(kWhite, at.alpha));
  return {false, false};
}

Painted paintStamina(const Paint& at) {
  // One pip per attack of the turn: the frame counts the taps from 15 - stamina.
  const Clip* parent = at.clip.parent();
  int whole = 0;
  if (parent) {
    if (const Clip* bg = childNamed(*parent, "combo_bg")) whole = bg->currentFrame();
  }
  whole = std::clamp(whole, 1, 14);
  int used = std::clamp(at.clip.currentFrame() - (15 - whole), 0, whole);
  if (at.clip.currentFrame() >= 15) used = whole;
  double step = std::min(at.clip.timeline().look.width / whole, 11.0);
  Canvas& c = at.canvas;
  for (int i = 0; i < whole; ++i) {
    bool left = i >= used;
    c.roundBox(at.x + i * step, at.y - 1, step - 1.5, 9, 2, at.shade(0x101018));
    c.roundBox(at.x + i * step + 0.8, at.y - 0.2, step - 3, 7.4, 2, left ? at.shade(0x60C0FF) : at.shade(0x30384A));
  }
  return {false, false};
}

// The root's own panel holds a bar and a face the game sizes but never places:
// drawn, they stood as a stray stub in the screen's corner beside the status window's.
namespace {
bool inRootPanel(const Clip& c) { return c.parent() && c.parent()->className() == "root_st"; }
}  // namespace

Painted paintHpBar(const Paint& at) {
  if (inRootPanel(at.clip)) return {false, false};
  const Look& look = at.clip.timeline().look;
  double full = look.width, now = std::clamp(at.clip.width, 0.0, full);
  double share = full > 0 ? now / full : 0;
  Rgba fill = share > 0.5 ? at.shade(0x40C860) : share > 0.25 ? at.shade(0xE0C040) : at.shade(0xE04040);
  Canvas& c = at.canvas;
  c.roundBox(at.x - 1.5, at.y - 1.5, full + 3, look.height + 3, 3, at.shade(0x101018));
  c.roundBox(at.x, at.y, full, look.height, 2, at.shade(0x3A2028));
  if (now > 0) {
    c.roundBox(at.x, at.y, now, look.height, 2, fill);
    c.box(at.x + 1, at.y + 1, std::max(0.0, now - 2), look.height * 0.3, lighten(fill, 0.3));
  }
  return {false, false};
}

Painted paintBattleBackdrop(const Paint& at) {
  // A sky and a floor in the colours of the stage, so each stage reads as a place.
  struct Place {
    std::uint32_t skyTop, skyLow, far, floor;
  };
  constexpr Place kPlaces[] = {
      {0x5A9AD8, 0xBEE0F4, 0x6A9A5A, 0x8A7A5A}, {0x4A80C8, 0xF0D8A8, 0xA08060, 0xB09070},
      {0x203060, 0x6A5A9A, 0x3A3A5A, 0x5A5060}, {0x6AB0E0, 0xE0F0FF, 0xA0B0C0, 0xD0D8E0},
      {0xD07040, 0xF0C080, 0x8A5030, 0x9A6A40}, {0x3A6A3A, 0x9AC88A, 0x2A5A2A, 0x5A7A3A},
      {0x502020, 0xC06040, 0x402020, 0x604030}, {0x101830, 0x404870, 0x202838, 0x404450},
      {0x6A6A7A, 0xB0B0C0, 0x50505A, 0x707078}, {0x200810, 0x802030, 0x301018, 0x402028},
      {0x080810, 0x402060, 0x180C28, 0x281838},
  };
  std::string_view label = momentOf(at.clip).label;
  int stage = label.size() > 2 ? std::atoi(std::string(label.substr(2)).c_str()) : 1;
  const Place& p = kPlaces[std::clamp(stage, 1, 11) - 1];
  Canvas& c = at.canvas;
  const double horizon = at.y + at.h * 0.62;
  const int bands = 16;
  for (int i = 0; i < bands; ++i) {
    double t = static_cast<double>(i) / (bands - 1);
    Rgba top = at.shade(p.skyTop), low = at.shade(p.skyLow);
    Rgba mixed{static_cast<std::uint8_t>(top.r + (low.r - top.r) * t), static_cast<std::uint8_t>(top.g + (low.g - top.g) * t),
               static_cast<std::uint8_t>(top.b + (low.b - top.b) * t), top.a};
    c.box(at.x, at.y + (horizon - at.y) * i / bands, at.w, (horizon - at.y) / bands + 1, mixed);
  }
  // Far hills, then the floor the fighters stand on.
  std::vector<Point> hills{{at.x, horizon}};
  for (int i = 0; i <= 12; ++i) {
    double x = at.x + at.w * i / 12;
    hills.push_back({x, horizon - 14 - 10 * std::sin(i * 1.7 + stage) - 6 * std::sin(i * 0.6)});
  }
  hills.push_back({at.x + at.w, horizon});
  c.polygon(hills, at.shade(p.far));
  c.box(at.x, horizon, at.w, 200, at.shade(p.floor));
  for (int i = 0; i < 6; ++i) c.box(at.x, horizon + 6 + i * i * 3.0, at.w, 1, at.shade(0x000000, 0.12));
  return {false, false};
}

Painted paintNothing(const Paint&) { return {false, false}; }

void coin(Canvas& c, const Paint& at, double cx, double cy, double r) {
  c.disc(cx, cy, r, at.shade(0x805010));
  c.disc(cx, cy, r * 0.82, at.shade(0xF0C030));
  c.disc(cx - r * 0.25, cy - r * 0.25, r * 0.25, at.shade(0xFFF0A0));
}

// The shortage a status panel is saying: the offset into its "no_coin" or
// "no_jem", or -1. The panel rests on the stretch's last frame, which says nothing.
int shortageSaid(const Clip& panel, std::string_view label) {
  Moment m = momentOf(panel);
  return m.label == label && m.offset < m.length - 1 ? m.offset : -1;
}

// The same for a part of the panel, on its coin ("i_g", "coinmc") or gem ("i_j", "jemmc") side.
int shortageShown(const Clip& part) {
  const Clip* panel = part.parent();
  if (!panel || panel->className() != "stw_st") return -1;
  const std::string& name = part.name();
  const bool coins = name == "i_g" || name == "coinmc", gems = name == "i_j" || name == "jemmc";
  return coins ? shortageSaid(*panel, "no_coin") : gems ? shortageSaid(*panel, "no_jem") : -1;
}

// Side to side, dying down over the first frames of a shortage.
double shortageShake(int offset) { return offset < 12 ? 3.0 * std::sin(offset * 1.9) * (12 - offset) / 12 : 0; }

Painted paintStatusCount(const Paint& at) {
  // A count turns red and shakes while its shortage is said.
  const int shown = shortageShown(at.clip);
  for (const auto& [name, field] : at.clip.texts()) {
    if (field.text.empty()) continue;
    const double dx = shown >= 0 ? shortageShake(shown) : 0;
    at.canvas.text(field.text, at.x + at.w / 2 + dx, at.y + at.h / 2, shown >= 0 ? 12 : 10,
                   at.shade(shown >= 0 ? 0xFF4040 : field.color));
  }
  return {false, false};
}

Painted paintStatusIcon(const Paint& at) {
  // One class for three icons, told apart by where they stand: coins, gems, stamina.
  Canvas& c = at.canvas;
  const std::string& name = at.clip.name();
  const int shortage = shortageShown(at.clip);
  double cx = at.x + at.w / 2 + (shortage >= 0 ? shortageShake(shortage) : 0), cy = at.y + at.h / 2, r = at.w / 2 + 1;
  bool short_ = momentOf(at.clip).label == "no";
  if (shortage >= 0) c.disc(cx, cy, r + 4, at.shade(0xE03030, 0.8));
  if (name == "i_j") {
    c.polygon({{cx, cy - r}, {cx + r, cy - r * 0.2}, {cx, cy + r}, {cx - r, cy - r * 0.2}}, at.shade(0x2060A0));
    c.polygon({{cx, cy - r * 0.7}, {cx + r * 0.65, cy - r * 0.15}, {cx, cy + r * 0.65}, {cx - r * 0.65, cy - r * 0.15}},
              at.shade(0x60D0FF));
  } else if (name == "i_s") {
    c.disc(cx, cy, r, at.shade(short_ ? 0x803030 : 0x205080));
    c.polygon({{cx + r * 0.2, cy - r * 0.8}, {cx - r * 0.45, cy + r * 0.1}, {cx, cy + r * 0.1},
               {cx - r * 0.2, cy + r * 0.8}, {cx + r * 0.45, cy - r * 0.1}, {cx, cy - r * 0.1}},
              at.shade(0xFFE060));
  } else {
    coin(c, at, cx, cy, r);
  }
  return {false, true};
}

Painted paintHeroFace(const Paint& at) {
  // The hero's face in the status panel; it winces on "dmg".
  if (inRootPanel(at.clip)) return {false, false};
  Canvas& c = at.canvas;
  bool hurt = momentOf(at.clip).label == "dmg";
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = at.w / 2;
  c.disc(cx, cy, r + 1, at.shade(0x141018));
  c.disc(cx, cy, r, at.shade(hurt ? 0xF09080 : 0xF0C090));
  c.pie(cx, cy, r, 180, 360, at.shade(0x302018));
  c.disc(cx + r * 0.35, cy + r * 0.1, 1.5, at.shade(0x141018));
  c.disc(cx - r * 0.25, cy + r * 0.1, 1.5, at.shade(0x141018));
  return {false, true};
}

Painted paintCoin(const Paint& at) {
  Moment m = momentOf(at.clip);
  double bounce = std::abs(std::sin(m.frame * 0.35)) * 6;
  coin(at.canvas, at, at.x + at.w / 2, at.y + at.h / 2 - bounce, at.w / 2);
  return {false, true};
}

Painted paintProgressBar(const Paint& at) {
  // A replay's bar holds two bare counts: this run's beaten opponents and the stage's record.
  Canvas& c = at.canvas;
  const Rgba edge = at.shade(at.clip.timeline().look.color);
  c.box(at.x, at.y, at.w, 1, edge);
  c.box(at.x, at.y + at.h - 1, at.w, 1, edge);
  c.box(at.x, at.y, 1, at.h, edge);
  c.box(at.x + at.w - 1, at.y, 1, at.h, edge);
  if (momentOf(at.clip).label == "st2") {
    c.roundBox(at.x, at.y - 9, 40, 9, 2, at.shade(0x000000, 0.45));
    c.roundBox(at.x + 60, at.y - 9, 40, 9, 2, at.shade(0x000000, 0.45));
    c.text("Beaten", at.x + 20, at.y - 4.5, 7, at.shade(0xFFFFFF));
    c.text("Record", at.x + 80, at.y - 4.5, 7, at.shade(0xFFFFFF));
  }
  return {false, false};
}

Painted paintProgressHero(const Paint& at) {
  // The hero's place on the run: a small head, bobbing while the run goes on.
  Canvas& c = at.canvas;
  Moment m = momentOf(at.clip);
  double bob = m.label == "run" ? std::abs(std::sin(m.offset * 0.8)) * 1.5 : 0;
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2 - bob, r = 5;
  c.disc(cx, cy, r + 1, at.shade(0x141018));
  c.disc(cx, cy, r, at.shade(0xF0C090));
  c.pie(cx, cy, r, 180, 360, at.shade(0x302018));
  return {false, false};
}

Painted paintProgressIcon(const Paint& at) {
  // The stops on the run: a treasure box (opened once taken) and the boss's
  // horned head (greyed and crossed once beaten), never the bare label.
  Canvas& c = at.canvas;
  bool done = momentOf(at.clip).label == "st2";
  double cx = at.x + at.w / 2, cy = at.y + at.h / 2;
  if (at.clip.className() == "nabi_icon_boss") {
    const Rgba horn = at.shade(done ? 0x909090 : 0xF0E8D0);
    c.polygon({{cx - 5, cy - 2}, {cx - 7, cy - 9}, {cx - 2, cy - 4}}, horn);
    c.polygon({{cx + 5, cy - 2}, {cx + 7, cy - 9}, {cx + 2, cy - 4}}, horn);
    c.disc(cx, cy, 6.5, at.shade(0x141018));
    c.disc(cx, cy, 5.5, at.shade(done ? 0x707070 : 0xB02828));
    c.disc(cx - 2, cy - 1, 1.2, at.shade(0xFFE060));
    c.disc(cx + 2, cy - 1, 1.2, at.shade(0xFFE060));
    if (done) {
      c.stroke({cx - 6, cy - 6}, {cx + 6, cy + 6}, 1.6, at.shade(0xF0F0F0));
      c.stroke({cx + 6, cy - 6}, {cx - 6, cy + 6}, 1.6, at.shade(0xF0F0F0));
    }
    return {false, false};
  }
  c.roundBox(cx - 6, cy - 2, 12, 7, 1, at.shade(0x141018));
  c.roundBox(cx - 5, cy - 1, 10, 5, 1, at.shade(done ? 0x806040 : 0xB07030));
  if (done) {
    c.polygon({{cx - 6, cy - 2}, {cx + 6, cy - 2}, {cx + 4, cy - 8}, {cx - 4, cy - 8}}, at.shade(0x604020));
    c.disc(cx, cy - 2, 1.6, at.shade(0xFFD040));
  } else {
    c.roundBox(cx - 6, cy - 6, 12, 5, 2, at.shade(0x141018));
    c.roundBox(cx - 5, cy - 5, 10, 3, 1, at.shade(0xC08038));
    c.box(cx - 1, cy - 3, 2, 3, at.shade(0xFFD040));
  }
  return {false, false};
}

Painted paintCommandStroke(const Paint& at) {
  // One press of a command, in the colours of the punch and kick buttons; the
  // command's last press, its finish, is the larger one ringed in gold.
  Canvas& c = at.canvas;
  std::string_view label = momentOf(at.clip).label;
  c.box(at.x, at.y, at.w, at.h, at.shade(at.clip.timeline().look.color));
  if (label.empty()) return {false, false};
  const bool punch = label[0] == 'p', finish = label.size() > 1;
  const double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = finish ? at.w / 2 - 1 : at.w / 2 - 3;
  if (finish) c.star(cx, cy, r + 2.5, r, 10, 0, at.shade(0xF0C030));
  c.disc(cx, cy, r, at.shade(0x101018));
  c.disc(cx, cy, r - 1, at.shade(punch ? 0xE04838 : 0x3C78E0));
  c.text(punch ? "P" : "K", cx, cy, finish ? 11 : 9, at.shade(0xFFFFFF));
  return {false, false};
}

Painted paintSkillTier(const Paint& at) {
  // The best learned level of a command family; none learned leaves it dim.
  Canvas& c = at.canvas;
  std::string_view label = momentOf(at.clip).label;
  const double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = at.w / 2;
  const bool learned = label.size() == 2 && label[0] == 't';
  c.disc(cx, cy, r, at.shade(learned ? 0xC8A040 : 0xB8A888));
  if (learned) c.text("Lv " + std::string(1, label[1]), cx, cy, 8, at.shade(0x3A2008));
  else c.text("-", cx, cy, 10, at.shade(0x6A5A40));
  return {false, false};
}

Painted paintSmashBoard(const Paint& at) {
  // The factory's scoreboard: its title on a lit strip, then a line each for
  // this smash and the best three, a medal by each place.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h, title = 20;
  c.roundBox(x - 2, y - 2, w + 4, h + 4, 5, at.shade(0x101014));
  c.roundBox(x, y, w, h, 4, at.shade(0x24242C));
  c.roundBox(x + 2, y + 2, w - 4, title - 3, 3, at.shade(0xC04038));
  for (int i = 0; i < 6; ++i) c.disc(x + 8 + i * (w - 16) / 5, y + title - 1, 1.5, at.shade(0xFFE890));
  c.text(at.clip.timeline().look.caption, x + w / 2, y + title / 2 + 0.5, 10, at.shade(0xFFFFFF));
  const std::uint32_t medals[] = {0xF0C030, 0xC8C8D0, 0xC07840};
  for (int i = 0; i < 4; ++i) {
    const double row = y + title + 10 + i * 15;
    if (i > 0) {
      c.box(x + 6, row - 0.5, w - 12, 1, at.shade(0x3A3A46));
      c.disc(x + 8, row + 7.5, 4, at.shade(medals[i - 1]));
    }
  }
  return {false, true};
}

namespace {

// The factory's car in its box: a body, its windows and wheels. A wreck keeps
// the same car, its roof caved, its glass starred, a wheel gone flat.
void drawCar(const Paint& at, bool wrecked) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const Rgba body = at.shade(wrecked ? 0x8A3A34 : 0xC04038), dark = at.shade(0x201818);
  const Rgba glass = at.shade(wrecked ? 0x4A5A66 : 0x9CC8E8);
  c.oval(x + w / 2, y + h * 0.95, w * 0.5, h * 0.07, withAlpha(at.shade(0x000000), 0.35));
  if (wrecked) {
    // The roof pressed in over the middle.
    const double top = y + h * 0.12, dip = y + h * 0.26, base = y + h * 0.5;
    c.polygon({{x + w * 0.22, base}, {x + w * 0.24, top}, {x + w * 0.44, dip}, {x + w * 0.72, top + 3},
               {x + w * 0.74, base}},
              dark);
    c.polygon({{x + w * 0.22 + 2, base}, {x + w * 0.24 + 2, top + 2}, {x + w * 0.44, dip + 2},
               {x + w * 0.72 - 2, top + 5}, {x + w * 0.74 - 2, base}},
              body);
  } else {
    c.roundBox(x + w * 0.22, y + h * 0.12, w * 0.52, h * 0.4, 8, dark);
    c.roundBox(x + w * 0.22 + 2, y + h * 0.12 + 2, w * 0.52 - 4, h * 0.4, 7, body);
  }
  const double glassTop = y + h * (wrecked ? 0.31 : 0.18);
  for (double gx : {x + w * 0.27, x + w * 0.5}) {
    c.roundBox(gx, glassTop, w * 0.2, y + h * 0.42 - glassTop, 3, glass);
    if (wrecked) {
      // Cracks running out from where the glass was struck.
      const Point hit{gx + w * 0.09, glassTop + 4};
      const Rgba crack = at.shade(0xE0E8F0);
      for (double dx : {-0.09, -0.03, 0.05, 0.1}) {
        c.stroke(hit, {hit.x + w * dx, y + h * 0.41}, 0.8, crack);
      }
    }
  }
  c.roundBox(x, y + h * 0.42, w, h * 0.36, 6, dark);
  c.roundBox(x + 2, y + h * 0.42 + 2, w - 4, h * 0.36 - 4, 5, body);
  if (wrecked) {
    // Dents, scrapes and the bonnet bent up; the lamp out.
    for (double dx : {0.18, 0.46, 0.7}) c.oval(x + w * dx, y + h * 0.6, w * 0.06, h * 0.07, lighten(body, -0.35));
    for (int i = 0; i < 3; ++i) {
      c.stroke({x + w * (0.28 + i * 0.05), y + h * 0.5}, {x + w * (0.36 + i * 0.05), y + h * 0.68}, 0.8,
               lighten(body, 0.35));
    }
    c.polygon({{x + w - 24, y + h * 0.44}, {x + w - 2, y + h * 0.3}, {x + w - 4, y + h * 0.46}}, body);
    c.roundBox(x + w - 10, y + h * 0.5, 7, 6, 2, at.shade(0x3A3020));
  } else {
    c.box(x + 6, y + h * 0.55, w - 12, 2, lighten(body, 0.3));
    c.roundBox(x + w - 10, y + h * 0.5, 7, 6, 2, at.shade(0xFFE890));
  }
  for (double wx : {x + w * 0.22, x + w * 0.78}) {
    const bool flat = wrecked && wx > x + w / 2;
    if (flat) {
      c.oval(wx, y + h * 0.86, h * 0.17, h * 0.09, dark);
    } else {
      c.disc(wx, y + h * 0.8, h * 0.15, dark);
      c.disc(wx, y + h * 0.8, h * 0.07, at.shade(0xB0B0B8));
    }
  }
}

// Grey smoke curling up from (cx, cy), drifting with the stage's clock.
void smoke(const Paint& at, double cx, double cy, int puffs) {
  const double t = std::fmod(at.beat(), 40) / 40;
  for (int i = 0; i < puffs; ++i) {
    const double rise = std::fmod(t + static_cast<double>(i) / puffs, 1.0);
    at.canvas.disc(cx + 6 * std::sin(rise * 2 * kPi + i), cy - rise * 30, 4 + rise * 6,
                   at.shade(0x707070, 0.6 * (1 - rise)));
  }
}

}  // namespace

Painted paintSmashCar(const Paint& at) {
  // A blow throws sparks off it ("dmg"), and the last car smokes as it goes.
  Canvas& c = at.canvas;
  Moment m = momentOf(at.clip);
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  // While the wreck stands over it, the whole car would show through its caved roof.
  const Clip* body = at.clip.parent();
  const Clip* smash = body ? body->parent() : nullptr;
  if (smash && childNamed(*smash, "wreck")) return {false, false};
  drawCar(at, false);
  if (m.label == "dmg") {
    const double t = static_cast<double>(m.offset) / std::max(1, m.length);
    c.star(x + w * (0.35 + 0.3 * t), y + h * 0.45, h * 0.3, h * 0.1, 8, m.frame, at.shade(0xFFD040, 1 - t * 0.5));
  }
  if (at.clip.className() == "car_body_725_end") {
    for (int i = 0; i < 3; ++i) c.disc(x + w * (0.3 + 0.2 * i), y - 4 - i * 3, 6 + i * 2, at.shade(0x606060, 0.5));
  }
  return {false, false};
}

Painted paintSmashWreck(const Paint& at) {
  // What is left after the clock, or on a visit to a wrecked car: the car
  // smashed and smoking (the car's own line above says "Wrecked").
  drawCar(at, true);
  smoke(at, at.x + at.w * 0.86, at.y + at.h * 0.4, 4);
  smoke(at, at.x + at.w * 0.4, at.y + at.h * 0.2, 3);
  return {false, false};
}

Painted paintSmashBurst(const Paint& at) {
  // A strike's comic burst: spikes that swell as it plays, its word on top.
  const Moment m = momentOf(at.clip);
  const double t = m.label == "st" ? static_cast<double>(m.offset) / std::max(1, m.length - 1) : 1;
  const double cx = at.x + at.w / 2, cy = at.y + at.h / 2, r = at.w / 2 * (0.7 + 0.4 * t);
  Canvas& c = at.canvas;
  c.star(cx, cy, r + 2, r * 0.66, 12, 0.2, at.shade(0xC02820));
  c.star(cx, cy, r, r * 0.66, 12, 0.2, at.shade(0xFFC020));
  c.disc(cx, cy, r * 0.62, at.shade(0xFFF0A0));
  c.text(at.clip.timeline().look.caption + "!", cx, cy, 8.5, at.shade(0xC02020));
  return {false, false};
}

Painted paintPickUp(const Paint& at) {
  // A material won, rising to its counter: a chip of its colour with the amount.
  Canvas& c = at.canvas;
  c.roundBox(at.x - 1, at.y - 1, at.w + 2, at.h + 2, 5, at.shade(0x101014));
  c.roundBox(at.x, at.y, at.w, at.h, 4, lookColour(at));
  c.roundBox(at.x + 2, at.y + 1.5, at.w - 4, at.h * 0.35, 3, at.shade(0xFFFFFF, 0.25));
  return {false, true};
}

Painted paintHaul(const Paint& at) {
  // The materials this smash won, one line each in its material's colour.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h, title = 16, row = (h - title - 4) / 3;
  c.roundBox(x - 2, y - 2, w + 4, h + 4, 5, at.shade(0x101014));
  c.roundBox(x, y, w, h, 4, at.shade(0x24242C));
  c.roundBox(x + 2, y + 2, w - 4, title - 3, 3, at.shade(0x3A7A40));
  c.text(at.clip.timeline().look.caption, x + w / 2, y + title / 2 + 0.5, 9, at.shade(0xFFFFFF));
  for (int m = 1; m <= 3; ++m) {
    const double top = y + title + 1 + (m - 1) * row;
    const Rgba fill = at.shade(materialColour(m));
    c.roundBox(x + 4, top + 1, 62, row - 2, 3, fill);
    const double luma = 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b;
    c.text("Material " + std::to_string(m), x + 35, top + row / 2, 8,
           at.shade(luma > 140 ? 0x1A1A1A : 0xFFFFFF));
    const TextField* n = at.clip.findText("mt" + std::to_string(m));
    if (n) c.text(n->text, x + 66 + (w - 66) / 2, top + row / 2, 10, at.shade(0xFFFFFF));
  }
  return {false, false};
}

Painted paintFuelGauge(const Paint& at) {
  // One cell per unit of the tank; the label "sN" holds N.
  std::string_view label = momentOf(at.clip).label;
  int units = label.size() == 2 && label[0] == 's' ? label[1] - '0' : 0;
  const int cells = 5;
  double step = at.w / cells;
  Canvas& c = at.canvas;
  for (int i = 0; i < cells; ++i) {
    c.roundBox(at.x + i * step, at.y, step - 1.5, at.h, 2, at.shade(0x101018));
    c.roundBox(at.x + i * step + 1, at.y + 1, step - 3.5, at.h - 2, 2,
               i < units ? lookColour(at) : at.shade(0x3A3430));
  }
  return {false, true};
}

Painted paintFuelPanel(const Paint& at) {
  // The caption stands at the left, clear of the cells and the clock.
  Canvas& c = at.canvas;
  c.roundBox(at.x, at.y, at.w, at.h, 6, at.shade(0x101418, 0.85));
  c.roundFrame(at.x, at.y, at.w, at.h, 6, at.shade(0x505860));
  double cx = at.x + 14, cy = at.y + at.h / 2;
  c.roundBox(cx - 6, cy - 8, 12, 16, 2, at.shade(0xC03020));
  c.box(cx - 3, cy - 11, 6, 3, at.shade(0xC03020));
  c.text(at.clip.timeline().look.caption, at.x + 35, cy, 10, at.shade(0xF0F0F0));
  return {false, true};
}

Painted paintFuelSpent(const Paint& at) {
  // One unit leaves the tank: a "-1" rises and fades; then nothing shows.
  Moment m = momentOf(at.clip);
  if (m.label.empty() || m.offset >= m.length - 1) return {false, false};
  double t = static_cast<double>(m.offset) / (m.length - 1);
  at.canvas.text("-1", at.x + at.w / 2, at.y + at.h / 2 - 12 * t, 12, at.shade(0xFF9040, 1 - t));
  return {false, false};
}

Painted paintNotice(const Paint& at) {
  // A plate that says what happened; the caption is set to fit it.
  Canvas& c = at.canvas;
  c.roundBox(at.x - 1.5, at.y - 1.5, at.w + 3, at.h + 3, 7, lighten(lookColour(at), -0.5));
  c.roundBox(at.x, at.y, at.w, at.h, 6, lookColour(at));
  return {true, true};
}

Painted paintTitle(const Paint& at) {
  // A ribbon across the screen with the caption on it.
  Canvas& c = at.canvas;
  c.polygon({{at.x - 14, at.y + 4}, {at.x + 6, at.y + 4}, {at.x + 6, at.y + at.h + 4}, {at.x - 14, at.y + at.h + 4},
             {at.x - 6, at.y + at.h / 2 + 4}},
            lighten(lookColour(at), -0.35));
  c.polygon({{at.x + at.w + 14, at.y + 4}, {at.x + at.w - 6, at.y + 4}, {at.x + at.w - 6, at.y + at.h + 4},
             {at.x + at.w + 14, at.y + at.h + 4}, {at.x + at.w + 6, at.y + at.h / 2 + 4}},
            lighten(lookColour(at), -0.35));
  c.roundBox(at.x, at.y, at.w, at.h, 4, lighten(lookColour(at), -0.2));
  c.roundBox(at.x + 2, at.y + 2, at.w - 4, at.h - 4, 3, lookColour(at));
  c.text(at.clip.timeline().look.caption, at.x + at.w / 2, at.y + at.h / 2, 16, at.shade(0x3A2008));
  return {false, true};
}


Painted paintMealMark(const Paint& at) {
  // Beside the face in the food shop: a meal taken ("eat") or a level gained
  // ("up"); at rest nothing shows.
  const Moment m = momentOf(at.clip);
  if (m.label != "eat" && m.label != "up") return {false, false};
  Canvas& c = at.canvas;
  const double cx = at.x + at.w / 2, cy = at.y + at.h / 2 - m.offset * 0.6, r = at.w / 2 + 1;
  if (m.label == "up") {
    c.star(cx, cy, r + 3, r * 0.55, 5, 0, at.shade(0xF0C030));
    c.text("Up", cx, cy + 0.5, 6, at.shade(0x3A2008));
  } else {
    c.disc(cx, cy, r, at.shade(0x40B060));
    c.text("+", cx, cy, 9, at.shade(0xFFFFFF));
  }
  return {false, false};
}

}  // namespace zuvo::look
