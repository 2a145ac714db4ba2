/*
 * Collects the traces a stage emits and matches them against a test's declarations. The sink only
 * appends to one list; take() and check() each walk it with their own index, so a trace a test has
 * taken can still count towards an expected declaration. The lookup and click helpers read the
 * clip tree directly.
 */
#include "world/traces.h"

#include <gtest/gtest.h>

namespace zuvo::test {

Traces::Traces(platform::Stage& stage) : stage_(stage) {
  stage_.setTraceSink([this](std::string_view m) { seen_.push_back({std::string(m), false}); });
}

// check() comes first because it does the counting that the loop then reads. The sink captures
// this, so it must be cleared before the object goes.
Traces::~Traces() {
  check();
  for (const Declared& d : declared_) {
    if (d.required && d.seen == 0) ADD_FAILURE() << "an expected trace never came: " << d.text;
  }
  stage_.setTraceSink(nullptr);
}

void Traces::expect(std::string text) { declared_.push_back({std::move(text), true, 0}); }

void Traces::allow(std::string text) { declared_.push_back({std::move(text), false, 0}); }

std::vector<std::string> Traces::take() {
  std::vector<std::string> out;
  for (; takeFrom_ < seen_.size(); ++takeFrom_) {
    seen_[takeFrom_].taken = true;
    out.push_back(seen_[takeFrom_].text);
  }
  return out;
}

void Traces::check() {
  for (; checkFrom_ < seen_.size(); ++checkFrom_) {
    const Seen& t = seen_[checkFrom_];
    bool claimed = t.taken;
    for (Declared& d : declared_) {
      // A declaration is a prefix and the loop does not break, so "pending: ab" counts for both
      // "pending: a" and "pending: ab".
      if (t.text.compare(0, d.text.size(), d.text) == 0) {
        ++d.seen;
        claimed = true;
      }
    }
    if (!claimed) ADD_FAILURE() << "a trace no one declared: " << t.text;
  }
}

void StageWorld::ticks(int n) {
  for (int i = 0; i < n; ++i) stage.tick();
}

bool StageWorld::tap(platform::ClipRef c) { return c && stage.tap(*c.get()); }

platform::ClipRef peek(const platform::Clip& from, std::string_view dottedPath) {
  const platform::Clip* at = &from;
  platform::ClipRef found;
  while (!dottedPath.empty()) {
    const auto dot = dottedPath.find('.');
    const std::string_view part = dottedPath.substr(0, dot);
    found = {};
    for (const auto& c : at->children()) {
      if (c->name() == part && !c->removed()) {
        found = platform::ClipRef(c);
        break;
      }
    }
    if (!found) return {};
    at = found.get();
    dottedPath = dot == std::string_view::npos ? std::string_view{} : dottedPath.substr(dot + 1);
  }
  return found;
}

std::pair<double, double> middleOf(const platform::Clip& c) {
  double x = c.width / 2, y = c.height / 2;
  // Only positions are added: a 40 by 20 clip at (10, 5) in a parent at (100, 50) gives (130, 65).
  for (const platform::Clip* at = &c; at; at = at->parent()) {
    x += at->x;
    y += at->y;
  }
  return {x, y};
}

bool StageWorld::clickReaches(platform::ClipRef c) const {
  if (!c) return false;
  auto [x, y] = middleOf(*c.get());
  // The hit must be this very clip; a hit on one of its children gives false.
  return stage.hitTest(x, y) == c.get();
}

platform::ClipRef peek(const platform::ClipRef& from, std::string_view dottedPath) {
  const platform::Clip* c = from.get();
  return c ? peek(*c, dottedPath) : platform::ClipRef{};
}

}  // namespace zuvo::test
