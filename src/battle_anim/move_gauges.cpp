// The punch and kick special gauges: one point a tap while a special of
// that side is owned, up to full.
#include "core/game_root.h"

namespace zuvo {

namespace {

void setHeight(const platform::ClipRef& bar, std::int32_t points, std::uint32_t full) {
  if (platform::Clip* c = bar.get()) c->height = static_cast<double>(points) / full * GameRoot::bar_size_pk;
}

}  // namespace

void GameRoot::countU() {
  if (static_cast<double>(u_p) < lNumP && spPoss) {
    u_p += 1;
    setP();
  }
}

void GameRoot::countD() {
  if (static_cast<double>(d_p) < lNumK && skPoss) {
    d_p += 1;
    setK();
  }
}

void GameRoot::setP() { setHeight(pBar, u_p, lNumP); }

void GameRoot::setK() { setHeight(kBar, d_p, lNumK); }

}  // namespace zuvo
