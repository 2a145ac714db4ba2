#include "look/gem_shop_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "look/fighter_look.h"

namespace zuvo::look {

namespace {

constexpr double kPi = std::numbers::pi;

double ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double widthOf(const Clip& c) { return c.width > 0 ? c.width : c.timeline().look.width; }

// The pack a box or its tap area stands for: the digit after "jemBox", or 0.
int packOf(const Clip& c) {
  std::string_view name = c.className();
  constexpr std::string_view kFamily = "jemBox";
  if (name.substr(0, kFamily.size()) != kFamily || name.size() <= kFamily.size()) return 0;
  int pack = name[kFamily.size()] - '0';
  return pack >= 1 && pack <= 3 ? pack : 0;
}

// One cut gem: a crown over a point, a lighter table facet and a glint.
void gem(const Paint& at, double cx, double cy, double r, std::uint32_t rgb, double extraAlpha = 1) {
  Canvas& c = at.canvas;
  Rgba body = at.shade(rgb, extraAlpha);
  c.polygon({{cx - r, cy - r * 0.25}, {cx - r * 0.55, cy - r * 0.8}, {cx + r * 0.55, cy - r * 0.8}, {cx + r, cy - r * 0.25},
             {cx, cy + r}},
            lighten(body, -0.35));
  c.polygon({{cx - r * 0.82, cy - r * 0.25}, {cx - r * 0.45, cy - r * 0.66}, {cx + r * 0.45, cy - r * 0.66},
             {cx + r * 0.82, cy - r * 0.25}, {cx, cy + r * 0.78}},
            body);
  c.polygon({{cx - r * 0.45, cy - r * 0.66}, {cx + r * 0.45, cy - r * 0.66}, {cx + r * 0.25, cy - r * 0.25},
             {cx - r * 0.25, cy - r * 0.25}},
            lighten(body, 0.45));
  c.disc(cx - r * 0.3, cy - r * 0.45, std::max(0.8, r * 0.12), at.shade(0xFFFFFF, 0.9 * extraAlpha));
}

constexpr std::uint32_t kGemColours[] = {0x3A9AF0, 0xF05AA8, 0x3AC878, 0x9A6AF0, 0x40D8E0, 0xF0B030};

// ---- The chests ---------------------------------------------------------------------

struct Chest {
  double width, body, lid;        // sizes
  std::uint32_t wood, band, trim;  // colours
  int rows[4];                     // gems per row of the heap, bottom first
  double gemR;
};

// Larger packs, larger and richer chests with a higher heap.
// clang-format off
constexpr Chest kChests[] = {
    {64,  30, 16, 0xA06830, 0x6A4020, 0xC89040, {3, 2, 0, 0}, 6},
    {86,  36, 19, 0x8A5028, 0x5A6068, 0xD8B050, {5, 4, 2, 0}, 6.5},
    {108, 42, 22, 0xD8A830, 0xA06818, 0xF8E080, {7, 6, 4, 2}, 7},
};
// clang-format on
constexpr double kFloor = 88;  // the chests stand on this line of their box; the buttons go under it

struct ChestPlace {
  double left, right, rim, bottom, cx;
};
ChestPlace placeOf(const Chest& k, double x, double y, double w) {
  double cx = x + w / 2, bottom = y + kFloor;
  return {cx - k.width / 2, cx + k.width / 2, bottom - k.body, bottom, cx};
}

void drawChest(const Paint& at, int pack, double open, bool inactive, int frame, bool spilled) {
  Canvas& c = at.canvas;
  const Chest& k = kChests[pack - 1];
  const ChestPlace p = placeOf(k, at.x, at.y, at.w);
  auto col = [&](std::uint32_t rgb) { return inactive ? lighten(at.shade(rgb), -0.45) : at.shade(rgb); };
  const double w = k.width, t = ease(open);

  c.oval(p.cx, p.bottom, w * 0.6, 5, at.shade(0x000000, 0.3));
  // The lid swings up about its back edge: its face rises and turns to show its dark inside.
  const double lidBottom = p.rim - k.lid * 0.9 * t, lidTop = p.rim - k.lid - k.lid * 0.8 * t;
  const double inset = w * 0.06 * std::sin(t * kPi);
  Rgba lidFace = t < 0.5 ? col(k.wood) : lighten(col(k.wood), -0.55);
  c.roundBox(p.left + inset, lidTop, w - 2 * inset, lidBottom - lidTop + 4, 7, col(k.band));
  c.roundBox(p.left + inset + 2, lidTop + 2, w - 2 * inset - 4, lidBottom - lidTop, 6, lidFace);
  if (t < 0.5) {
    c.box(p.left + w * 0.2, lidTop + 2, 4, lidBottom - lidTop, col(k.trim));
    c.box(p.right - w * 0.2 - 4, lidTop + 2, 4, lidBottom - lidTop, col(k.trim));
  }
  if (t > 0) {
    // The inside, and the heap rising out of it as the lid clears.
    c.box(p.left + 3, p.rim - 6, w - 6, 8, lighten(col(k.band), -0.6));
    double glow = t * (inactive ? 0.3 : 0.8);
    c.oval(p.cx, p.rim - 4, w * 0.45, 8, at.shade(0xFFF0A0, 0.5 * glow));
    double sink = (1 - t) * (k.gemR * 4);
    int n = 0;
    for (int row = 0; row < 4 && k.rows[row] > 0; ++row) {
      double across = k.rows[row], gy = p.rim - 2 - row * k.gemR * 1.05 + sink;
      for (int i = 0; i < k.rows[row]; ++i) {
        double gx = p.cx + (i - (across - 1) / 2) * k.gemR * 1.6 + (row % 2) * 1.5;
        gem(at, gx, gy, k.gemR, kGemColours[(n++ * 5 + pack) % std::size(kGemColours)], inactive ? 0.6 : 1);
      }
    }
  }
  // The front of the chest over the heap's foot.
  c.roundBox(p.left, p.rim, w, k.body, 3, col(k.band));
  c.roundBox(p.left + 2, p.rim + 2, w - 4, k.body - 4, 2, col(k.wood));
  c.box(p.left + 2, p.rim + k.body * 0.45, w - 4, 3, lighten(col(k.wood), -0.25));
  c.box(p.left + w * 0.2, p.rim, 4, k.body, col(k.trim));
  c.box(p.right - w * 0.2 - 4, p.rim, 4, k.body, col(k.trim));
  if (pack == 3) {
    for (double sx : {p.left + w * 0.1, p.right - w * 0.1}) gem(at, sx, p.rim + k.body * 0.5, 3.5, 0xE04050);
  }
  c.roundBox(p.cx - 6, p.rim - 3, 12, 13, 2, col(k.trim));
  c.disc(p.cx, p.rim + 3, 2, lighten(col(k.band), -0.5));
  if (spilled) {
    // The big heap overflows: a few gems roll out on the floor.
    const double floorY = p.bottom - 3;
    const double spots[][2] = {{-0.62, 0}, {-0.5, 2}, {0.56, 1}, {0.68, -1}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
      gem(at, p.cx + spots[i][0] * w, floorY + spots[i][1], 4.5, kGemColours[(i * 2) % std::size(kGemColours)]);
    }
  }
  if (!inactive && t > 0.95) {
    // Sparkles over the open heap.
    for (int i = 0; i < 3; ++i) {
      double phase = std::fmod(frame * 0.12 + at.beat() * 0.05 + i * 0.33, 1.0);
      double sx = p.cx + (i - 1) * w * 0.3, sy = p.rim - k.gemR * 3 - 6 - phase * 8;
      c.star(sx, sy, 4 * std::sin(phase * kPi) + 1, 1.2, 4, 0, at.shade(0xFFFFFF, 0.9 * std::sin(phase * kPi)));
    }
  }
}

// The board's price field of each box, pack 1 first.
struct Tag {
  const char* field;
  const char* box;
};
constexpr Tag kTags[] = {{"gem100", "box1"}, {"gem600", "box2"}, {"gem6000", "box3"}};

bool hasText(const Clip& c, const std::string& field) {
  const auto it = c.texts().find(field);
  return it != c.texts().end() && !it->second.text.empty();
}

}  // namespace

double lidOpening(const Clip& box) {
  const Timeline& tl = box.timeline();
  const int f = box.currentFrame(), st = tl.frameOf("st"), end = tl.frameOf("end");
  const Placement* buy = placementOf(box, "btn");
  if (st <= 0 || end <= st || !buy || buy->first <= st || f < st) return 0;
  const int open = buy->first, closed = end - 1;
  if (f <= open) return static_cast<double>(f - st + 1) / (open - st + 1);
  if (f <= closed) return 1 - static_cast<double>(f - open) / std::max(1, closed - open);
  return 1 - static_cast<double>(f - end + 1) / std::max(1, tl.frames - end + 1);
}

Painted paintGemRoom(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  const double floorY = y + 150;
  // A plum wall with panels, a plank floor, and gem lamps on the right wall.
  c.box(x, y, w, floorY - y, at.shade(0x3A2248));
  for (int i = 0; i < 8; ++i) c.box(x + 8 + i * 60, y + 4, 52, floorY - y - 12, at.shade(0x442A54));
  c.box(x, floorY - 8, w, 8, at.shade(0x5A3A2A));
  c.box(x, floorY, w, y + h - floorY, at.shade(0x6A4A30));
  for (int i = 0; i < 6; ++i) c.box(x, floorY + 10 + i * 22, w, 1.5, at.shade(0x523822));
  for (int i = 0; i < 10; ++i) c.box(x + 20 + i * 48 + (i % 2) * 20, floorY, 1.5, y + h - floorY, at.shade(0x523822, 0.6));
  for (double lx : {x + w - 50, x + w - 18}) {
    c.box(lx - 1, y + 8, 2, 18, at.shade(0x2A1A10));
    c.disc(lx, y + 36, 11, at.shade(0xF0D080, 0.18));
    gem(at, lx, y + 34, 8, lx < x + w - 30 ? 0x3A9AF0 : 0xF05AA8);
  }
  return {false, true};
}

Painted paintGemBoard(const Paint& at) {
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x, y + 1.5, w, h, 5, at.shade(0x000000, 0.35));
  c.roundBox(x, y, w, h, 5, at.shade(0x5A3418));
  c.roundBox(x + 3, y + 3, w - 6, h - 6, 3, at.shade(0x4A2A5A));
  gem(at, x + 16, y + h / 2 + 1, 7, 0x3A9AF0);
  gem(at, x + w - 16, y + h / 2 + 1, 7, 0xF05AA8);
  c.text(at.clip.timeline().look.caption, x + w / 2, y + h / 2, 14, at.shade(0xF8D870));
  if (at.clip.currentFrame() <= 1) {
    // Closed: the prices are still on their way from the store.
    c.text("Asking the store for prices...", x + w / 2, y + h + 14, 10, at.shade(0xE8D8F8, 0.85));
  }
  return {false, false};
}

Painted paintPriceTags(const Paint& at) {
  // One tag over each box: its gems and, once the store has priced it, its
  // price. The tags hang from the board and drop in as it opens.
  const Clip& strip = at.clip;
  const Clip* board = strip.parent();
  const Clip* shop = board ? board->parent() : nullptr;
  if (!shop) return {false, true};
  const int boardFrame = board->currentFrame(), boardFrames = board->timeline().frames;
  const double drop = boardFrames > 2 ? ease((boardFrame - 1.0) / (boardFrames - 1.0)) : 1;
  Canvas& c = at.canvas;
  for (const Tag& tag : kTags) {
    const Clip* box = childNamed(*shop, tag.box);
    if (!box) continue;
    const double cx = at.x - strip.x - board->x + box->x + widthOf(*box) / 2;
    const bool hasPrice = hasText(strip, tag.field);
    // The tag unrolls down from its strings; its words come once it is down.
    const double tw = 96, full = at.h - 4, th = std::max(4.0, full * drop), top = at.y + 2;
    for (double sx : {cx - tw * 0.3, cx + tw * 0.3}) c.box(sx - 1, at.y - 4, 2, 8, at.shade(0x2A1A10));
    c.roundBox(cx - tw / 2, top, tw, th, 5, at.shade(0x2A1A10));
    c.roundBox(cx - tw / 2 + 1.5, top + 1.5, tw - 3, th - 3, 4, at.shade(hasPrice ? 0xF8ECC8 : 0xB8B0A8));
    if (drop < 0.8) continue;
    const std::string& amount = box->timeline().look.caption;
    if (hasPrice) {
      c.text(amount, cx, top + full * 0.3, 9, at.shade(0x5A3A6A));
      c.text(strip.texts().at(tag.field).text, cx, top + full * 0.68, 14, at.shade(0x8A1A20));
    } else {
      c.text(amount, cx, top + full / 2, 10, at.shade(0x5A5050));
    }
  }
  return {false, false};
}

Painted paintGemBox(const Paint& at) {
  const int pack = packOf(at.clip);
  if (pack == 0) return {true, true};
  const int frame = at.clip.currentFrame();
  const double open = lidOpening(at.clip);
  // Frame 1 is the box waiting for the board: dim and shut. The big heap
  // spills from its collapse on.
  constexpr int kCollapse = 9;
  drawChest(at, pack, open, frame <= 1, frame, pack == 3 && frame >= kCollapse && open > 0);
  return {false, false};
}

Painted paintGemBoxLid(const Paint& at) {
  const int pack = packOf(at.clip);
  if (pack == 0) return {false, false};
  // A pack the store has not priced cannot be opened: its lock stays dull.
  const Clip* box = at.clip.parent();
  const Clip* strip = box && box->parent() ? pathFrom(*box->parent(), "btngem.gemtext") : nullptr;
  if (strip && !hasText(*strip, kTags[pack - 1].field)) return {false, false};
  const Chest& k = kChests[pack - 1];
  const ChestPlace p = placeOf(k, at.x, at.y, at.w);
  // The lock glints now and then: the chest asks to be opened.
  const double phase = std::fmod(at.beat() * 0.04 + pack * 0.3, 1.0);
  const double s = std::sin(phase * kPi);
  at.canvas.star(p.cx + 5, p.rim - 1, 2 + 6 * s, 1.2, 4, phase * 45, at.shade(0xFFFFFF, 0.9 * s));
  return {false, false};
}

Painted paintPurchaseMask(const Paint& at) {
  // The town stays in sight under the mask, so a credited pack's cheer shows
  // through; the words stand above the close button.
  Canvas& c = at.canvas;
  const Moment m = at.moment();
  c.box(at.x, at.y, at.w, at.h, at.shade(0x000000, 0.55));
  const double cx = at.x + at.w / 2, top = at.y + at.h / 2 - 76;
  c.roundBox(cx - 90, top, 180, 96, 8, at.shade(0x1A1024));
  c.roundFrame(cx - 90, top, 180, 96, 8, at.shade(0xB090D0));
  if (m.label == "wifi") {
    c.text("No network", cx, top + 20, 14, at.shade(0xF8D870));
    c.text("Connect and try again", cx, top + 38, 10, at.shade(0xE8E0F0));
  } else {
    c.text(at.clip.timeline().look.caption, cx, top + 20, 14, at.shade(0xF8D870));
    // Dots running round while the store works.
    const double spin = at.beat() * 0.15;
    for (int i = 0; i < 8; ++i) {
      double a = spin + 2 * kPi * i / 8;
      c.disc(cx + 9 * std::cos(a), top + 40 + 9 * std::sin(a), 1.8, at.shade(0xE8E0F0, (i + 1) / 8.0));
    }
  }
  return {false, false};
}

Painted paintPendingPack(const Paint& at) {
  // A pack bought in an earlier run: its gems on a panel, the amount beside them.
  Canvas& c = at.canvas;
  const double x = at.x, y = at.y, w = at.w, h = at.h;
  c.roundBox(x, y + 2, w, h, 8, at.shade(0x000000, 0.4));
  c.roundBox(x - 2, y - 2, w + 4, h + 4, 9, at.shade(0xE0B040));
  c.roundBox(x, y, w, h, 8, at.shade(0x2A1A3A));
  c.text(at.clip.timeline().look.caption, x + w / 2, y + 14, 12, at.shade(0xF8D870));
  const double gy = y + 46;
  gem(at, x + 36, gy + 4, 9, 0x3A9AF0);
  gem(at, x + 26, gy + 8, 6, 0xF05AA8);
  gem(at, x + 46, gy + 9, 6, 0x3AC878);
  return {false, true};
}

Painted paintGemCheer(const Paint& at) {
  // The bought pack's gem, raised over the hero's head: it hops with each
  // cheer of the character's stretch, in sparkles of the character's colour.
  Canvas& c = at.canvas;
  const Moment m = at.moment();
  const Clip* hero = at.clip.parent();
  const double cx = at.x + (hero ? widthOf(*hero) : at.w) / 2;
  const bool cheering = !m.label.empty();
  const double hop = cheering ? 10 * std::max(0.0, std::sin(kPi * ((m.offset + 16) % 18) / 18.0)) : 0;
  const double gy = at.y + at.h / 2 - hop;
  const Rgba spark = at.shade(heroBuild(characterOf(at)).top);
  c.disc(cx, gy, 15, withAlpha(at.shade(0xFFF0A0), 0.25));
  gem(at, cx, gy, 11, 0x3A9AF0);
  if (cheering) {
    for (int i = 0; i < 5; ++i) {
      double a = 2 * kPi * i / 5 + m.offset * 0.15, r = 18 + 3 * std::sin(m.offset * 0.5 + i);
      c.star(cx + r * std::cos(a), gy + r * std::sin(a), 3.5, 1.2, 4, m.offset * 4.0, spark);
    }
  }
  return {false, false};
}

}  // namespace zuvo::look
