/*
 * Builds immutable timelines and runs the clips that play them. TimelineBuilder gathers labels,
 * scripts, child spans and blows, and build() checks the length, sorts, and prepares the tables
 * that clips read. A go-to passes through goTo and showFrame, which removes and creates placed
 * children, sets their visibility and then runs the frame's script, so the script finds its
 * children standing. A script may itself move the clip, so showFrame and syncChildren recheck the
 * frame afterwards. A parent owns its children through shared pointers, while placed_ and parent_
 * are raw links that removal clears.
 */
#include "platform/clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/stage.h"

namespace zuvo::platform {

// ---- Timeline ----------------------------------------------------------------

int Timeline::frameOf(std::string_view label) const {
  auto it = labels.find(label);
  return it == labels.end() ? 0 : it->second;
}

std::string_view Timeline::labelAtOrBefore(int frame) const {
  // upper_bound finds the first label past the frame, so the one before it is current. With labels
  // on frames 1 and 5, frame 4 gives the label of 1. Needs labelOrder sorted, which build() does.
  auto it = std::upper_bound(labelOrder.begin(), labelOrder.end(), frame,
                             [](int f, const auto& entry) { return f < entry.first; });
  if (it == labelOrder.begin()) return {};
  return std::prev(it)->second;
}

std::string_view Timeline::labelOn(int frame) const {
  std::string_view found;
  for (const auto& [f, name] : labelOrder) {
    // Runs on after a match, so of two labels on one frame the later declared wins, as in
    // labelAtOrBefore.
    if (f == frame) found = name;
    if (f > frame) break;
  }
  return found;
}

TimelineBuilder::TimelineBuilder(std::string className) { tl_.className = std::move(className); }

TimelineBuilder& TimelineBuilder::frames(int count) {
  tl_.frames = count;
  return *this;
}

TimelineBuilder& TimelineBuilder::label(std::string name, int frame) {
  if (frame < 1) throw std::logic_error(tl_.className + ": label " + name + " before frame 1");
  if (!tl_.labels.emplace(name, frame).second) throw std::logic_error(tl_.className + ": duplicate label " + name);
  tl_.labelOrder.emplace_back(frame, std::move(name));
  minFrames_ = std::max(minFrames_, frame);
  return *this;
}

TimelineBuilder& TimelineBuilder::segment(std::string name, int first, int length) {
  label(std::move(name), first);
  return range(first, length);
}

TimelineBuilder& TimelineBuilder::range(int first, int length) {
  if (first < 1 || length < 1) throw std::logic_error(tl_.className + ": empty segment");
  // Later at() and blow() calls count from here until the next segment or range. After a segment
  // starting at 4 with length 8, at(7) lands on frame 11, its last.
  base_ = first;
  minFrames_ = std::max(minFrames_, first + length - 1);
  return *this;
}

TimelineBuilder& TimelineBuilder::at(int offset, Script script) { return frame(base_ + offset, std::move(script)); }

TimelineBuilder& TimelineBuilder::blow(int offset) { return blowOn(base_ + offset); }

TimelineBuilder& TimelineBuilder::blowOn(int f) {
  if (f < 1) throw std::logic_error(tl_.className + ": blow before frame 1");
  tl_.blows.push_back(f);
  minFrames_ = std::max(minFrames_, f);
  return *this;
}

TimelineBuilder& TimelineBuilder::frame(int f, Script script) {
  if (f < 1) throw std::logic_error(tl_.className + ": script before frame 1");
  if (!scripts_.emplace(f, std::move(script)).second) {
    throw std::logic_error(tl_.className + ": second script on frame " + std::to_string(f));
  }
  minFrames_ = std::max(minFrames_, f);
  return *this;
}

TimelineBuilder& TimelineBuilder::child(std::string name, std::string className, int first, int last, double x,
                                        double y) {
  if (first < 1 || last < first) throw std::logic_error(tl_.className + ": bad span for child " + name);
  tl_.children.push_back(Placement{std::move(name), std::move(className), first, last, x, y});
  minFrames_ = std::max(minFrames_, last);
  return *this;
}

TimelineBuilder& TimelineBuilder::hidden(int first, int last) {
  if (tl_.children.empty()) throw std::logic_error(tl_.className + ": hidden frames before any child");
  // Applies to the child added last, so it must come before the next child() call. The frames are
  // absolute, and a second call replaces the first stretch.
  Placement& p = tl_.children.back();
  if (first < p.first || last > p.last || last < first) {
    throw std::logic_error(tl_.className + ": hidden frames outside the span of " + p.name);
  }
  p.hiddenFirst = first;
  p.hiddenLast = last;
  return *this;
}

TimelineBuilder& TimelineBuilder::look(Look l) {
  tl_.look = std::move(l);
  return *this;
}

TimelineBuilder& TimelineBuilder::standIn() {
  tl_.standIn = true;
  return *this;
}

std::shared_ptr<const Timeline> TimelineBuilder::build() {
  // A length left at 1 counts as not given and grows to the last frame used: a single segment of 8
  // frames from frame 4 makes 11. A longer length that is still too short is an error.
  if (tl_.frames < minFrames_) {
    if (tl_.frames > 1) throw std::logic_error(tl_.className + ": content past the last frame");
    tl_.frames = minFrames_;
  }
  tl_.scripts.assign(static_cast<std::size_t>(tl_.frames) + 1, Script{});
  for (auto& [f, s] : scripts_) tl_.scripts[static_cast<std::size_t>(f)] = std::move(s);
  // Labels may be declared in any frame order. The stable sort keeps declaration order among
  // labels sharing a frame, which decides the one that wins there.
  std::stable_sort(tl_.labelOrder.begin(), tl_.labelOrder.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  scripts_.clear();
  std::sort(tl_.blows.begin(), tl_.blows.end());
  tl_.blows.erase(std::unique(tl_.blows.begin(), tl_.blows.end()), tl_.blows.end());
  // Spans are stretches of frames: the placements standing change only where
  // one starts or the frame after one ends.
  std::vector<bool> edge(static_cast<std::size_t>(tl_.frames) + 2, false);
  tl_.hiding.clear();
  for (std::size_t i = 0; i < tl_.children.size(); ++i) {
    const Placement& p = tl_.children[i];
    if (p.first > p.last) continue;
    edge[static_cast<std::size_t>(p.first)] = true;
    // A span ending on the last frame marks the frame after it, which is why edge has two entries
    // more than there are frames.
    edge[static_cast<std::size_t>(p.last) + 1] = true;
    if (p.hiddenLast >= p.hiddenFirst) tl_.hiding.push_back(i);
  }
  tl_.spanSets.assign(static_cast<std::size_t>(tl_.frames) + 1, 0);
  // A running count of the edges. One child on frames 3 to 5 of 6 gives 0, 0, 0, 1, 1, 1, 2 from
  // index 0. Frames 2 and 6 differ although both are bare, which costs syncChildren a fruitless
  // scan but no wrong result.
  for (std::size_t f = 1; f < tl_.spanSets.size(); ++f) tl_.spanSets[f] = tl_.spanSets[f - 1] + (edge[f] ? 1 : 0);
  // The timeline is moved out, so a builder is good for one build() only.
  return std::make_shared<const Timeline>(std::move(tl_));
}

namespace scripts {
Script stop() {
  return [](Clip& c) { c.stop(); };
}
Script play() {
  return [](Clip& c) { c.play(); };
}
// The label is looked up when the script runs, not at build time, so a misspelt one shows up as a
// trace and leaves the clip where it was.
Script gotoAndPlay(std::string label) {
  return [label = std::move(label)](Clip& c) { c.gotoAndPlay(label); };
}
Script gotoAndStop(std::string label) {
  return [label = std::move(label)](Clip& c) { c.gotoAndStop(label); };
}
Script gotoAndPlay(int frame) {
  return [frame](Clip& c) { c.gotoAndPlay(frame); };
}
Script gotoAndStop(int frame) {
  return [frame](Clip& c) { c.gotoAndStop(frame); };
}
Script seq(std::vector<Script> parts) {
  return [parts = std::move(parts)](Clip& c) {
    for (const auto& p : parts) p(c);
  };
}
}  // namespace scripts

// ---- Clip --------------------------------------------------------------------

Clip::Clip(Stage& stage, std::shared_ptr<const Timeline> timeline)
    : width(timeline->look.width),
      height(timeline->look.height),
      stage_(&stage),
      timeline_(std::move(timeline)),
      placed_(timeline_->children.size(), nullptr) {}

Clip::~Clip() = default;

// Frame 0 means the first frame has not been entered. Go-tos are refused until then, including
// from placedChildMade, which runs before it.
bool Clip::live() const { return !removed_ && frame_ > 0; }

std::string Clip::path() const {
  if (!parent_) return stage_->root() == this ? "root" : name_;
  std::vector<const Clip*> chain;
  // Stops at the clip without a parent, so the root's own name is left out of its descendants'
  // paths.
  for (const Clip* c = this; c->parent_; c = c->parent_) chain.push_back(c);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += (*it)->name_;
  }
  return out;
}

void Clip::play() {
  if (!removed_) playing_ = true;
}

void Clip::stop() { playing_ = false; }

std::string Clip::standInNote() const { return timeline_->standIn ? " (a stand-in)" : ""; }

int Clip::resolve(std::string_view label) const {
  int f = timeline_->frameOf(label);
  // label() rejects frames below 1, so 0 can only mean a missing label, and the callers skip the
  // go-to on it.
  if (f == 0 && stage_->tracing()) stage_->trace(path() + ": no label \"" + std::string(label) + "\"" + standInNote());
  return f;
}

void Clip::gotoAndPlay(std::string_view label) {
  if (int f = resolve(label)) goTo(f, true);
}
void Clip::gotoAndStop(std::string_view label) {
  if (int f = resolve(label)) goTo(f, false);
}
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(int frame) { goTo(frame, false); }

void Clip::nextFrame() {
  if (frame_ < totalFrames()) {
    goTo(frame_ + 1, false);
  } else {
    // On the last frame the clip only stops; the frame's script is not run again.
    stop();
  }
}

void Clip::goTo(int frame, bool play) {
  if (!live()) {
    stage_->trace(path() + ": go-to on a clip that is not on stage");
    return;
  }
  if (frame < 1 || frame > totalFrames()) {
    stage_->trace(path() + ": no frame " + std::to_string(frame) + standInNote());
    return;
  }
  // The play state is set first, so a stop in the destination's script wins.
  playing_ = play;
  movedTick_ = stage_->tick_;
  showFrame(frame);
}

void Clip::enterFirstFrame() {
  createdTick_ = stage_->tick_;
  showFrame(1);
}

void Clip::showFrame(int frame) {
  int old = frame_;
  // Set before any child is made, so a child's first script that asks its parent for the current
  // frame already gets the new one. A go-to to the frame already shown keeps the children as they
  // are and just runs the script again.
  frame_ = frame;
  if (old != frame) {
    syncChildren(old, frame);
    // A child's first script may have moved or removed this clip: that move
    // already ran its own frame, so this one is over.
    if (removed_ || frame_ != frame) return;
    showPlaced(frame);
  }
  runScript(frame);
}

void Clip::runScript(int frame) {
  const Script& s = timeline_->scripts[static_cast<std::size_t>(frame)];
  if (!s) return;
  // The depth is counted on the stage, across all clips, so scripts that send each other back and
  // forth end in a trace instead of exhausting the call stack.
  if (stage_->scriptDepth_ >= Stage::kMaxScriptDepth) {
    stage_->trace(path() + ": go-to chain too deep at frame " + std::to_string(frame));
    return;
  }
  ++stage_->scriptDepth_;
  s(*this);
  --stage_->scriptDepth_;
}

void Clip::syncChildren(int oldFrame, int newFrame) {
  const auto& placements = timeline_->children;
  const auto& sets = timeline_->spanSets;
  // Equal numbers mean the same children stand on both frames. The size check sends a timeline
  // without this table through the full comparison below.
  if (sets.size() == static_cast<std::size_t>(totalFrames()) + 1 &&
      sets[static_cast<std::size_t>(oldFrame)] == sets[static_cast<std::size_t>(newFrame)])
    return;
  auto within = [](const Placement& p, int f) { return f >= p.first && f <= p.last; };
  // Leavers go before newcomers are made. For a span of 4 to 8, moving from 5 to 8 keeps the
  // instance, 8 to 9 removes it, and 9 to 4 makes a fresh one. On first entry oldFrame is 0, which
  // lies in no span.
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (within(placements[i], oldFrame) && !within(placements[i], newFrame) && placed_[i]) {
      removeChild(*placed_[i]);
    }
  }
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (within(placements[i], newFrame) && !within(placements[i], oldFrame)) {
      if (placed_[i]) removeChild(*placed_[i]);
      auto child = makePlaced(i);
      child->enterFirstFrame();
      if (removed_ || frame_ != newFrame) return;
    }
  }
}

void Clip::showPlaced(int frame) {
  const auto& placements = timeline_->children;
  auto show = [&](std::size_t i) {
    // Only placements with a hidden stretch have their visibility rewritten on a frame change; for
    // the others, whatever a script set stays. The clip's own script runs after this and can still
    // override it.
    if (placed_[i] && placements[i].hiddenLast >= placements[i].hiddenFirst) {
      placed_[i]->visible = !placements[i].hiddenOn(frame);
    }
  };
  if (!timeline_->spanSets.empty()) {
    for (std::size_t i : timeline_->hiding) show(i);
  } else {
    for (std::size_t i = 0; i < placements.size(); ++i) show(i);
  }
}

std::shared_ptr<Clip> Clip::makePlaced(std::size_t index) {
  const Placement& p = timeline_->children[index];
  auto child = stage_->create(p.className);
  child->name_ = p.name;
  child->x = p.x;
  child->y = p.y;
  child->placement_ = static_cast<int>(index);
  // Name, position and parent are in place before placedChildMade and before the caller enters the
  // first frame, so both can rely on them.
  child->parent_ = this;
  placed_[index] = child.get();
  insertChild(child);
  placedChildMade(*child);
  return child;
}

void Clip::insertChild(std::shared_ptr<Clip> child) {
  child->insertedAt_ = ++stage_->inserts_;
  if (child->placement_ < 0) {
    children_.push_back(std::move(child));
    return;
  }
  // Placed children keep their editor depth, below anything added by code.
  auto pos = std::find_if(children_.begin(), children_.end(), [&](const auto& c) {
    return c->placement_ < 0 || c->placement_ > child->placement_;
  });
  children_.insert(pos, std::move(child));
}

ClipRef Clip::addChild(std::shared_ptr<Clip> child, double px, double py) {
  if (!child) return {};
  // Set before the add, because adding runs the clip's first frame, whose script may read the
  // position.
  child->x = px;
  child->y = py;
  return addChild(std::move(child));
}

ClipRef Clip::addChild(std::shared_ptr<Clip> child) {
  if (!child) return {};
  // A clip that has a parent is refused, not moved over, and a removed clip can never be added
  // again, since nothing resets removed_.
  if (removed_ || child->removed_ || child->parent_ || child.get() == stage_->root()) {
    stage_->trace(path() + ": cannot add " + child->className());
    return {};
  }
  child->parent_ = this;
  child->placement_ = -1;
  // The handle and reference are taken before the pointer is moved away. If the first script
  // removes the clip, the returned handle is already empty.
  ClipRef ref(child);
  Clip& c = *child;
  insertChild(std::move(child));
  if (c.frame_ == 0) c.enterFirstFrame();
  return ref;
}

void Clip::removeChild(Clip& child) {
  if (child.parent_ != this) {
    stage_->trace(path() + ": remove of a clip that is not its child");
    return;
  }
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  // Holds the clip while its entry is erased, so the child reference stays valid for the steps
  // below.
  std::shared_ptr<Clip> keep = std::move(*it);
  children_.erase(it);
  if (child.placement_ >= 0 && placed_[static_cast<std::size_t>(child.placement_)] == &child) {
    // Clearing the slot keeps showPlaced and syncChildren off a dead pointer. A placed child
    // removed by code comes back only when the parent re-enters its span.
    placed_[static_cast<std::size_t>(child.placement_)] = nullptr;
  }
  child.detach();
  // Kept alive until the tick or touch in progress is over: a script of the
  // removed clip may still be running.
  stage_->bury(std::move(keep));
}

void Clip::detach() {
  removed_ = true;
  playing_ = false;
  parent_ = nullptr;
  // The whole subtree is marked, so handles to grandchildren turn empty too.
  for (auto& c : children_) c->detach();
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

ClipRef Clip::ref() { return ClipRef(shared_from_this()); }

ClipRef Clip::child(std::string_view name) const {
  for (const auto& c : children_) {
    // Looks at direct children only, from the bottom up, so the lowest of several with one name is
    // found.
    if (c->name_ == name) return ClipRef(c);
  }
  if (stage_->tracing()) stage_->trace(path() + ": no child \"" + std::string(name) + "\"" + standInNote());
  return {};
}

ClipRef Clip::find(std::string_view dottedPath) const {
  ClipRef cur;
  const Clip* at = this;
  // Takes one name per turn: "a.b" asks this clip for a, then a for b. An empty path gives an
  // empty handle, not this clip.
  while (!dottedPath.empty()) {
    auto dot = dottedPath.find('.');
    auto part = dottedPath.substr(0, dot);
    cur = at->child(part);
    if (!cur) return {};
    at = cur.get();
    dottedPath = dot == std::string_view::npos ? std::string_view{} : dottedPath.substr(dot + 1);
  }
  return cur;
}

TextField& Clip::text(std::string_view field) {
  auto it = texts_.find(field);
  // Asking for an unknown field creates it, while findText returns null. Map nodes do not move, so
  // the reference outlives later additions.
  if (it == texts_.end()) it = texts_.emplace(std::string(field), TextField{}).first;
  return it->second;
}

const TextField* Clip::findText(std::string_view field) const {
  auto it = texts_.find(field);
  return it == texts_.end() ? nullptr : &it->second;
}

ListenerId Clip::on(PointerEvent ev, Listener l) {
  // Ids come from one counter on the stage, so another clip's id given to off() does not hit a
  // listener here by chance.
  ListenerId id = stage_->nextListener_++;
  listeners_.push_back(Entry{id, ev, std::move(l)});
  return id;
}

void Clip::off(ListenerId id) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
}

void Clip::offAll(PointerEvent ev) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.ev == ev; });
}

bool Clip::hasListener(PointerEvent ev) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.ev == ev; });
}

// ---- ClipRef -----------------------------------------------------------------

Clip* ClipRef::get() const {
  auto c = clip_.lock();
  // A removed clip can still be locked while the stage keeps it buried, so the flag is checked as
  // well. The pointer owns nothing; keep the handle, not the pointer.
  return (c && !c->removed()) ? c.get() : nullptr;
}

void ClipRef::play() const {
  if (auto* c = get()) c->play();
}
void ClipRef::stop() const {
  if (auto* c = get()) c->stop();
}
void ClipRef::gotoAndPlay(std::string_view label) const {
  if (auto* c = get()) c->gotoAndPlay(label);
}
void ClipRef::gotoAndPlay(int frame) const {
  if (auto* c = get()) c->gotoAndPlay(frame);
}
void ClipRef::gotoAndStop(std::string_view label) const {
  if (auto* c = get()) c->gotoAndStop(label);
}
void ClipRef::gotoAndStop(int frame) const {
  if (auto* c = get()) c->gotoAndStop(frame);
}
ClipRef ClipRef::child(std::string_view name) const {
  auto* c = get();
  return c ? c->child(name) : ClipRef{};
}
ClipRef ClipRef::find(std::string_view dottedPath) const {
  auto* c = get();
  return c ? c->find(dottedPath) : ClipRef{};
}
int ClipRef::currentFrame() const {
  auto* c = get();
  return c ? c->currentFrame() : 0;
}
std::string ClipRef::currentLabel() const {
  auto* c = get();
  return c ? std::string(c->currentLabel()) : std::string();
}

}  // namespace zuvo::platform
