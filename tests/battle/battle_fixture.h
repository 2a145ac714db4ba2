// A game on the stage with its root held still, an opponent clip and the coin
// panel, so the pop-ups it makes can be ticked and read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../core/game_fixture.h"

namespace zuvo::test {

struct Battle : Game {
  Battle() {
    stage.setRoot(root);
    root->stop();
    startUp();
    root->makeSounds();
    root->start_point = 160;
    opponent = holder(*holder(*holder(*root, "s_b"), "mc_e"), "e");
    holder(*holder(*holder(*root, "stw"), "st"), "coinmc");
    root->connectContainers();
  }

  platform::QueuedRandom& random() { return si.random; }

  // Pop-ups on the root of one class, oldest first.
  std::vector<platform::Clip*> popups(std::string_view className) const {
    std::vector<platform::Clip*> out;
    for (const auto& c : root->children()) {
      if (c->className() == className) out.push_back(c.get());
    }
    return out;
  }
  platform::Clip* last(std::string_view className) const {
    auto all = popups(className);
    return all.empty() ? nullptr : all.back();
  }
  // What the five digit clips of a number pop-up show, left to right.
  static std::string shown(platform::Clip& popup) {
    std::string out;
    for (const char* d : {"d5", "d4", "d3", "d2", "d1"}) {
      std::string_view label = popup.find(std::string("dNum.") + d)->currentFrameLabel();
      out += label.size() == 2 ? label[1] : '?';
    }
    return out;
  }
  std::string coinText() { return root->find("stw.st.coinmc")->text("coinT").text; }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }

  platform::Clip* opponent = nullptr;

 private:
  // The container of that name on `parent`, made when the root has none.
  platform::Clip* holder(platform::Clip& parent, const std::string& name) {
    for (const auto& c : parent.children()) {
      if (c->name() == name) return c.get();
    }
    auto c = stage.create(name + "_fixture");
    c->setName(name);
    return parent.addChild(c).get();
  }
};

}  // namespace zuvo::test
