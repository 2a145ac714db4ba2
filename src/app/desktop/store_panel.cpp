/*
 * Draws the purchase panel over a game frame and turns mouse and key events into answers for the
 * TestStore. The store holds the state of the offer: buttonAt() asks it whether the pack is
 * delivered, and draw() makes the same choice from the Offer it is given, so the buttons shown are
 * the ones that react. A Viewport maps the fixed stage boxes to window pixels for drawing, and
 * clicks back to the stage.
 */
#include "app/desktop/store_panel.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>

namespace zuvo::desktop {

namespace {

using platform::sdl::Viewport;

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

SDL_Rect toWindow(const Viewport& v, const PanelBox& b) {
  return {static_cast<int>(std::lround(v.left + b.x * v.scale)), static_cast<int>(std::lround(v.top + b.y * v.scale)),
          static_cast<int>(std::lround(b.w * v.scale)), static_cast<int>(std::lround(b.h * v.scale))};
}

void fill(SDL_Renderer* r, const SDL_Rect& rect, unsigned rgb, Uint8 alpha = 255) {
  SDL_SetRenderDrawColor(r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
  SDL_RenderFillRect(r, &rect);
}

void outline(SDL_Renderer* r, const SDL_Rect& rect, unsigned rgb) {
  SDL_SetRenderDrawColor(r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
  SDL_RenderDrawRect(r, &rect);
}

}  // namespace

StorePanel::~StorePanel() {
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
}

// kOk spans x 185 to 295 and so overlaps kBuy (110 to 220) and kDecline (260 to 370); the state of
// the offer has to be settled before a box is tested.
std::optional<TestStore::Answer> StorePanel::buttonAt(const Viewport& v, const TestStore& store, int wx, int wy) const {
  const double x = v.toStageX(wx), y = v.toStageY(wy);
  const auto offer = store.offer();
  if (offer && offer->delivered) {
    if (kOk.contains(x, y)) return TestStore::Answer::Ok;
    return std::nullopt;
  }
  if (kBuy.contains(x, y)) return TestStore::Answer::Buy;
  if (kDecline.contains(x, y)) return TestStore::Answer::Decline;
  return std::nullopt;
}

std::string StorePanel::heading(const TestStore::Offer& o) {
  if (o.delivered) return o.pack + " delivered";
  return o.price.empty() ? o.pack : o.pack + ", " + o.price;
}

std::string StorePanel::subline(const TestStore::Offer& o) {
  return o.delivered ? "test store, no money was taken" : "test store, no money is taken";
}

bool StorePanel::handle(const SDL_Event& e, const Viewport& view, TestStore& store) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) pressed_ = buttonAt(view, store, e.button.x, e.button.y);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        auto at = buttonAt(view, store, e.button.x, e.button.y);
        // A press outside the buttons leaves pressed_ empty, and a release outside them gives an
        // empty at. Two empty optionals compare equal, so at is tested first.
        if (at && at == pressed_) store.answer(*at);
        pressed_.reset();
      }
      return true;
    case SDL_KEYDOWN:
      // Key repeats are swallowed, so holding Escape answers once. pressed_ is dropped as well, or
      // a mouse button still held could answer on its release.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
        pressed_.reset();
        store.answer(TestStore::Answer::Decline);
      }
      return true;
    case SDL_MOUSEMOTION:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return true;
    default: return false;
  }
}

// Opens each pixel size once and keeps it until the panel is destroyed; SDL_ttf is started on
// first use. After one failure fontFailed_ stops further attempts, so the message prints once and
// not every frame, while sizes already open still work.
TTF_Font* StorePanel::font(int px) {
  if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
  if (fontFailed_) return nullptr;
  TTF_Font* f = (TTF_WasInit() || TTF_Init() == 0) ? TTF_OpenFont(kFontPath, px) : nullptr;
  if (!f) {
    // The panel still works with its boxes alone.
    std::fprintf(stderr, "zuvo: the store panel draws no text: %s\n", TTF_GetError());
    fontFailed_ = true;
    return nullptr;
  }
  fonts_[px] = f;
  return f;
}

void StorePanel::text(SDL_Renderer* r, const std::string& s, int px, double cx, double cy, unsigned rgb) {
  TTF_Font* f = font(px);
  if (!f) return;
  SDL_Color c{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
              static_cast<Uint8>(rgb & 0xFF), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), c);
  if (!surface) return;
  if (SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface)) {
    // cx and cy are the middle of the text, so half its size is taken off: a 100 by 20 surface
    // centred on 240, 106 starts at 190, 96.
    SDL_Rect at{static_cast<int>(std::lround(cx - surface->w / 2.0)), static_cast<int>(std::lround(cy - surface->h / 2.0)),
                surface->w, surface->h};
    SDL_RenderCopy(r, t, nullptr, &at);
    SDL_DestroyTexture(t);
  }
  SDL_FreeSurface(surface);
}

void StorePanel::draw(SDL_Renderer* r, const Viewport& v, const TestStore::Offer& offer) {
  // Without blending the alpha of 150 would be ignored and the fill would black out the game; with
  // it about 41 percent (105 of 255) shows through.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // The game stays visible, dimmed, beneath: it is away, not gone.
  fill(r, SDL_Rect{0, 0, static_cast<int>(v.outWidth), static_cast<int>(v.outHeight)}, 0x000000, 150);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  const SDL_Rect box = toWindow(v, kPanel);
  fill(r, box, 0xF4F4F0);
  outline(r, box, 0x303030);
  const double cx = v.left + (kPanel.x + kPanel.w / 2) * v.scale;
  const int big = static_cast<int>(std::lround(18 * v.scale)), small = static_cast<int>(std::lround(12 * v.scale));
  const int button = static_cast<int>(std::lround(15 * v.scale));
  text(r, heading(offer), big, cx, v.top + (kPanel.y + 36) * v.scale, 0x202020);
  text(r, subline(offer), small, cx, v.top + (kPanel.y + 72) * v.scale, 0x505050);
  auto labelled = [&](const PanelBox& b, unsigned rgb, const char* label) {
    const SDL_Rect at = toWindow(v, b);
    fill(r, at, rgb);
    text(r, label, button, at.x + at.w / 2.0, at.y + at.h / 2.0, 0xFFFFFF);
  };
  if (offer.delivered) {
    labelled(kOk, 0x2E9E4F, "OK");
  } else {
    labelled(kBuy, 0x2E9E4F, "Buy");
    labelled(kDecline, 0x8A8A8A, "Decline");
  }
}

}  // namespace zuvo::desktop
