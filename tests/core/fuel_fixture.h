// The game with its fuel meter on the root, the clock at a fixed moment and
// the root held still, so only the meter, the pop-up and the timer move.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/fuel_clips.h"
#include "game_fixture.h"

namespace zuvo::test {

struct FuelGame : Game {
  static constexpr double T0 = 1.7e12;

  FuelGame() {
    defineFuelClips(library);
    stage.setTraceSink([this](std::string_view m) { traces.emplace_back(m); });
    stage.setRoot(root);
    root->stop();
    startUp();
    root->supplyMax = GameRoot::fuelMax * GameRoot::supplyT;
    root->start_point = 240;
    root->makeFuelTimer();
    si.clock.setTo(T0);
    platform::ClipRef placed = root->child("fmc");
    if (!placed || placed->className() != "fMC_956") placed = stage.spawn("fMC_956", *root, 10, 10);
    if (platform::Clip* c = placed.get()) c->setName("fmc");
    root->fmc = placed;
  }

  double now() const { return si.clock.nowMs(); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }
  // The tank as it was left at `when`: timeLf saved there, `units` saved.
  void tankAt(int units, double when) {
    root->fuelNow = units;
    root->savefuelNow();
    root->timeLf = when;
    root->savetimeLf();
  }

  platform::ClipRef panel() const { return root->fmc.child("fmc"); }
  platform::ClipRef gauge() const { return root->fmc.find("fmc.fmc"); }
  platform::ClipRef popup() const { return root->child("refl"); }
  // The countdown as shown; "" when the panel shows none.
  std::string countdown() const {
    platform::Clip* ft = root->fmc.find("fmc.ft").get();
    const platform::TextField* t = ft ? ft->findText("t") : nullptr;
    return t ? t->text : "";
  }
  double diskNumber(const std::string& key) {
    const platform::StoreValue& v = disk(key);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    return kNaN;
  }
  // The root went to a scene: there, or tried to while the scene is not laid out yet.
  bool wentTo(const std::string& scene) const {
    if (root->timeline().frameOf(scene)) return root->currentLabel() == scene;
    return std::find(traces.begin(), traces.end(), "root: no label \"" + scene + "\"") != traces.end();
  }
  bool tap(platform::ClipRef c) { return c && stage.tap(*c.get()); }

  std::vector<std::string> traces;
};

}  // namespace zuvo::test
