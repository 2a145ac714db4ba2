/*
 * Walks the clip tree from the root and draws each visible clip with position, alpha and colour
 * offset accumulated from its ancestors. draw() sets the viewport and frame number first, because
 * the walk converts stage units to pixels with the one and stamps cached text with the other. Each
 * clip goes to its painter or to a plain shape, then gets its text lines, then its children on
 * top. Fonts and text textures are cached between frames, and textures that go unused are dropped
 * once the walk is over.
 */
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace zuvo::platform::sdl {

namespace {

constexpr std::uint32_t kBackdrop = 0x1E2430;
constexpr int kTextKeepFrames = 30;

// Rounds and clamps after the offset is added, so a channel saturates instead of wrapping: 240 +
// 40 gives 255, not 24.
std::uint8_t channel(std::uint32_t rgb, int shift, double offset) {
  double v = static_cast<double>((rgb >> shift) & 0xFF) + offset;
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Leaves alpha out: the text cache keys on this value, so one texture serves a line at every stage
// of a fade.
std::uint32_t pack(Rgba c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// Dark text on light fills, light text elsewhere.
Rgba contrast(Rgba fill, bool filled, std::uint8_t alpha) {
  // Weighted brightness, 0 to 255: a fill of (200, 200, 200) gives 200 and gets dark ink, while
  // (200, 0, 0) gives about 60 and gets light ink.
  double luma = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
  bool dark = filled && luma > 150;
  std::uint8_t v = dark ? 16 : 245;
  return {v, v, v, alpha};
}

struct Line {
  std::string text;
  Rgba color;
};

}  // namespace

Rgba shade(std::uint32_t rgb, const ColorOffset& offset, double alpha) {
  // NaN passes through std::clamp unchanged and has no defined rounding, so it is turned into
  // fully transparent first.
  double a = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
  return {channel(rgb, 16, offset.red), channel(rgb, 8, offset.green), channel(rgb, 0, offset.blue),
          static_cast<std::uint8_t>(std::lround(a * 255))};
}

Renderer::Renderer(SDL_Renderer* sdl, std::string fontPath, double stageW, double stageH, PainterLookup painters)
    : sdl_(sdl), fontPath_(std::move(fontPath)), painters_(painters), stageW_(stageW), stageH_(stageH) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "zuvo: no text drawing (%s)\n", TTF_GetError());
    return;
  }
  // Set before the trial load, because font() returns null while this is false.
  fontOk_ = true;
  if (!font(12)) {
    std::fprintf(stderr, "zuvo: font %s unusable (%s); drawing without text\n", fontPath_.c_str(), TTF_GetError());
    fontOk_ = false;
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

// Textures belong to sdl_, so this must run while that renderer still exists; fonts must be closed
// before TTF_Quit. A size that failed to open is held as null, hence the check.
Renderer::~Renderer() {
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [px, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  if (TTF_WasInit()) TTF_Quit();
}

Viewport Renderer::viewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return fitStage(stageW_, stageH_, w, h);
}

// Opens each pixel size once and keeps the result, even a null one, so a size that fails is not
// tried again on every frame.
TTF_Font* Renderer::font(int px) {
  if (!fontOk_) return nullptr;
  auto it = fonts_.find(px);
  if (it == fonts_.end()) it = fonts_.emplace(px, TTF_OpenFont(fontPath_.c_str(), px)).first;
  return it->second;
}

// Returns the cached texture for this string, size and colour, or makes it; null means the line
// cannot be drawn. The pointer stays valid while other entries are added, as map nodes do not
// move, but not past dropUnusedText(). The texture is rendered opaque and shared between alphas,
// so callers must set its alpha before each copy.
const Renderer::Text* Renderer::text(const std::string& s, int px, Rgba col) {
  auto key = std::make_tuple(s, px, pack(col));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{col.r, col.g, col.b, 255});
    if (!surf) return nullptr;
    Text t;
    t.texture = SDL_CreateTextureFromSurface(sdl_, surf);
    t.w = surf->w;
    t.h = surf->h;
    SDL_FreeSurface(surf);
    if (!t.texture) return nullptr;
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.used = frame_;
  return &it->second;
}

// An entry last used in frame 100 survives through frame 130 and is destroyed at the end of frame
// 131. The texture is freed here because Text does not own it.
void Renderer::dropUnusedText() {
  std::erase_if(texts_, [this](auto& entry) {
    if (frame_ - entry.second.used <= kTextKeepFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void Renderer::draw(const Stage& stage) {
  ++frame_;
  // Fitted anew each frame so that a resize takes effect; the rest of the frame reads vp_.
  vp_ = viewport();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  SDL_Rect area{static_cast<int>(std::lround(vp_.left)), static_cast<int>(std::lround(vp_.top)),
                static_cast<int>(std::lround(vp_.width)), static_cast<int>(std::lround(vp_.height))};
  SDL_SetRenderDrawColor(sdl_, (kBackdrop >> 16) & 0xFF, (kBackdrop >> 8) & 0xFF, kBackdrop & 0xFF, 255);
  SDL_RenderFillRect(sdl_, &area);
  // Keeps clips that reach beyond the stage from painting over the black bars around it.
  SDL_RenderSetClipRect(sdl_, &area);
  if (const Clip* root = stage.root(); root && root->visible) {
    drawClip(*root, Walk{root->x, root->y, root->alpha, root->color});
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  dropUnusedText();
}

// Takes the top left corner and size in stage units; a circle becomes the ellipse that fills the
// box.
void Renderer::drawShape(const Look& look, double x, double y, double w, double h, Rgba col) {
  SDL_SetRenderDrawColor(sdl_, col.r, col.g, col.b, col.a);
  float X = static_cast<float>(vp_.left + x * vp_.scale), Y = static_cast<float>(vp_.top + y * vp_.scale);
  float W = static_cast<float>(w * vp_.scale), H = static_cast<float>(h * vp_.scale);
  switch (look.shape) {
    case Look::Shape::Rect:
    case Look::Shape::Bar: {
      SDL_FRect r{X, Y, W, H};
      SDL_RenderFillRectF(sdl_, &r);
      break;
    }
    case Look::Shape::Frame: {
      // One stage unit thick, but at least a pixel so that the frame does not vanish in a small
      // window.
      float t = std::max(1.0f, static_cast<float>(vp_.scale));
      SDL_FRect sides[4] = {{X, Y, W, t}, {X, Y + H - t, W, t}, {X, Y, t, H}, {X + W - t, Y, t, H}};
      SDL_RenderFillRectsF(sdl_, sides, 4);
      break;
    }
    case Look::Shape::Circle: {
      // Row by row, so the fill blends once per pixel under any alpha.
      std::vector<SDL_FRect> rows;
      double rx = W / 2.0, ry = H / 2.0, cy = Y + ry;
      for (int row = 0; row < static_cast<int>(std::ceil(H)); ++row) {
        // Samples at the middle of the pixel row: with W and H of 4, row 0 gives (0.5 - 2) / 2 =
        // -0.75, so half is 2 * sqrt(1 - 0.5625), about 1.32.
        double dy = (Y + static_cast<double>(row) + 0.5 - cy) / ry;
        // A fractional height can put the last row's middle outside the ellipse (H = 2.4, row 2:
        // dy is about 1.08), where the square root would be of a negative number.
        if (std::abs(dy) >= 1) continue;
        double half = rx * std::sqrt(1 - dy * dy);
        rows.push_back(SDL_FRect{static_cast<float>(X + rx - half), Y + static_cast<float>(row),
                                 static_cast<float>(2 * half), 1.0f});
      }
      SDL_RenderFillRectsF(sdl_, rows.data(), static_cast<int>(rows.size()));
      break;
    }
    case Look::Shape::None: break;
  }
}

void Renderer::drawText(const std::string& s, double x, double y, double size, Rgba col) {
  int px = std::max(6, static_cast<int>(std::lround(size * vp_.scale)));
  const Text* t = text(s, px, col);
  if (!t) return;
  SDL_FRect dst{static_cast<float>(vp_.left + x * vp_.scale - t->w / 2.0),
                static_cast<float>(vp_.top + y * vp_.scale - t->h / 2.0), static_cast<float>(t->w),
                static_cast<float>(t->h)};
  SDL_SetTextureAlphaMod(t->texture, col.a);
  SDL_RenderCopyF(sdl_, t->texture, nullptr, &dst);
}

// Position, alpha and colour in `at` already include this clip's own values, so only the
// children's are combined here.
void Renderer::drawClip(const Clip& c, const Walk& at) {
  const Look& look = c.timeline().look;
  bool sized = c.width > 0 && c.height > 0;
  Rgba fill = shade(look.color, at.color, at.alpha);
  bool filled = sized && look.shape != Look::Shape::None && look.shape != Look::Shape::Frame;
  // True means still to be drawn here; a painter clears a flag to keep the caption or the text
  // fields from being drawn below.
  Painted painted{true, true};
  bool placeholder = true;
  // A clip without a size of its own borrows its look's size, but only for a painter; the plain
  // shape needs the clip's own.
  double paintW = c.width > 0 ? c.width : look.width, paintH = c.height > 0 ? c.height : look.height;
  Painter painter = painters_ && paintW > 0 && paintH > 0 ? painters_(c) : nullptr;
  if (painter && fill.a > 0) {
    Canvas canvas(sdl_, vp_, [this](const std::string& s, double x, double y, double size, Rgba col) {
      drawText(s, x, y, size, col);
    });
    double w = paintW, h = paintH;
    painted = painter(Paint{canvas, c, at.x, at.y, w, h, at.alpha, at.color});
    placeholder = false;
  } else if (sized && look.shape != Look::Shape::None && fill.a > 0) {
    drawShape(look, at.x, at.y, c.width, c.height, fill);
  }

  if (fontOk_ && fill.a > 0) {
    std::vector<Line> lines;
    Rgba ink = contrast(fill, filled, fill.a);
    if (!look.caption.empty() && painted.caption) lines.push_back({look.caption, ink});
    for (const auto& [name, field] : c.texts()) {
      // Fields keep their own colour: they take the accumulated alpha but not the colour offset.
      if (!field.text.empty() && painted.texts) lines.push_back({field.text, shade(field.color, {}, at.alpha)});
    }
    if (look.showsLabel && placeholder) {
      std::string_view label = c.currentLabel();
      if (!label.empty()) lines.push_back({std::string(label), ink});
    }
    if (!lines.empty()) {
      // Lines fit the box where there is one, stacked and centred.
      double logical = sized ? std::clamp(c.height * 0.7 / static_cast<double>(lines.size()), 7.0, 13.0) : 11.0;
      // A box 30 high with two lines gives 30 * 0.7 / 2 = 10.5 stage units, or 21 pixels at scale
      // 2.
      int px = std::max(6, static_cast<int>(std::lround(logical * vp_.scale)));
      // A line wider than its box is set smaller until it fits: "Loud" on a narrow button.
      if (sized) {
        const double room = c.width * vp_.scale * 0.92;
        auto widest = [&](int size) {
          int most = 0;
          TTF_Font* f = font(size);
          for (const Line& l : lines) {
            int w = 0, h = 0;
            if (f && TTF_SizeUTF8(f, l.text.c_str(), &w, &h) == 0) most = std::max(most, w);
          }
          return most;
        };
        while (px > 6 && widest(px) > room) --px;
      }
      double lineH = px * 1.15;
      double boxX = vp_.left + at.x * vp_.scale, boxY = vp_.top + at.y * vp_.scale;
      double top = sized ? boxY + (c.height * vp_.scale - lineH * static_cast<double>(lines.size())) / 2 : boxY;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text* t = text(lines[i].text, px, lines[i].color);
        // A line that fails leaves its row empty; the others keep their places.
        if (!t) continue;
        double left = sized ? boxX + (c.width * vp_.scale - t->w) / 2 : boxX;
        SDL_FRect dst{static_cast<float>(left), static_cast<float>(top + lineH * static_cast<double>(i)),
                      static_cast<float>(t->w), static_cast<float>(t->h)};
        SDL_SetTextureAlphaMod(t->texture, lines[i].color.a);
        SDL_RenderCopyF(sdl_, t->texture, nullptr, &dst);
      }
    }
  }

  for (const auto& child : c.children()) {
    if (!child->visible) continue;
    // Sums stay unclamped on the way down, so +100 on a parent and -100 on its child cancel out;
    // shade() clamps only the final colour.
    ColorOffset off{at.color.red + child->color.red, at.color.green + child->color.green,
                    at.color.blue + child->color.blue};
    drawClip(*child, Walk{at.x + child->x, at.y + child->y, at.alpha * child->alpha, off});
  }
}

// Rows are packed at three bytes a pixel with no padding, so the buffer size and the pitch of
// width * 3 must change together.
std::optional<Picture> Renderer::capture() const {
  Picture pic;
  if (SDL_GetRendererOutputSize(sdl_, &pic.width, &pic.height) != 0 || pic.width <= 0 || pic.height <= 0) {
    return std::nullopt;
  }
  pic.rgb.resize(static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height) * 3);
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB24, pic.rgb.data(), pic.width * 3) != 0) {
    return std::nullopt;
  }
  return pic;
}

}  // namespace zuvo::platform::sdl
