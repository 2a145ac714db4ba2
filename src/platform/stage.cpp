/*
 * Steps a tree of clips once per tick, then runs the per-frame callbacks, and turns pointer input
 * into listener calls on single clips. Both halves can run scripts that add or remove clips, so
 * clips handed to bury wait in a graveyard that is emptied only when no tick, dispatch or script
 * is running. Each input call follows one path: choose or check the target against the draw order,
 * deliver the event, then end with endDispatch, which lets the graveyard go. The press held now
 * and the clip last rolled over are weak references shared by the input calls, so they never keep
 * a clip alive.
 */
#include "platform/stage.h"

#include <algorithm>

namespace zuvo::platform {

void Library::define(std::shared_ptr<const Timeline> timeline) {
  // The name is copied because the timeline is const; the copy then becomes the map key. A second
  // timeline under the same name replaces the first.
  std::string name = timeline->className;
  classes_[std::move(name)] = std::move(timeline);
}

// The result points into the map itself, so copy the shared_ptr to keep a timeline across a later
// define.
const std::shared_ptr<const Timeline>* Library::find(std::string_view className) const {
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : &it->second;
}

Stage::Stage(Library& library) : library_(&library) {}

Stage::~Stage() {
  // Children hold raw back-pointers to their parents: take the tree down
  // before the graveyard and the root go.
  graveyard_.clear();
}

void Stage::trace(std::string_view msg) const {
  if (trace_) trace_(msg);
}

void Stage::setRoot(std::shared_ptr<Clip> root) {
  root_ = std::move(root);
  // Frame 0 marks a clip that has not entered its first frame. root_ is set first, so scripts run
  // by that frame can already reach the tree through the stage.
  if (root_ && root_->frame_ == 0) root_->enterFirstFrame();
}

ClipRef Stage::find(std::string_view dottedPath) const {
  if (!root_) return {};
  if (dottedPath == "root") return ClipRef(root_);
  return root_->find(dottedPath);
}

std::shared_ptr<Clip> Stage::create(std::string_view className) {
  if (const auto* tl = library_->find(className)) return std::make_shared<Clip>(*this, *tl);
  trace("no clip class \"" + std::string(className) + "\"");
  // The empty timeline is not added to the library, so has() stays false for the name and each
  // further create traces again.
  auto empty = std::make_shared<Timeline>();
  empty->className = std::string(className);
  empty->scripts.resize(2);
  return std::make_shared<Clip>(*this, std::move(empty));
}

ClipRef Stage::spawn(std::string_view className, Clip& parent, double px, double py) {
  auto ref = parent.addChild(create(className), px, py);
  // The child's first frame may bury clips. Called between ticks this frees them now; called from
  // a tick, listener or script it leaves them for the outer call.
  endDispatch();
  return ref;
}

// ---- Tick --------------------------------------------------------------------

void Stage::tick() {
  if (frameRate_ <= 0 || !root_) return;
  ++tick_;
  inTick_ = true;
  walk(*root_);
  // The count is taken after the walk: a callback added by a clip's script runs in this tick, one
  // added by another callback waits for the next. Removal only sets a flag meanwhile, so the
  // indices hold.
  for (std::size_t i = 0, n = callbacks_.size(); i < n; ++i) {
    if (!callbacks_[i].removed) callbacks_[i].fn();
  }
  inTick_ = false;
  if (callbacksDirty_) {
    std::erase_if(callbacks_, [](const Callback& c) { return c.removed; });
    callbacksDirty_ = false;
  }
  flushGraveyard();
}

void Stage::walk(Clip& c) {
  c.walkedTick_ = tick_;
  // A clip stamped as moved or created in this tick keeps its frame, so it does not step twice.
  // Otherwise it goes on by one and wraps: of 5 frames, 2 leads to 3 and 5 leads to 1.
  if (c.playing_ && c.movedTick_ != tick_ && c.createdTick_ != tick_ && c.totalFrames() > 1) {
    c.showFrame(c.frame_ == c.totalFrames() ? 1 : c.frame_ + 1);
  }
  // Showing the frame may have removed this very clip. The reference still holds, because nothing
  // is freed during a tick.
  if (c.removed_ || c.children_.empty()) return;
  // Scripts may add or remove children while we walk them. Each child that
  // was there when the walk reached this parent is walked once, in display
  // order; one added meanwhile waits for the next tick. Children keep their
  // order, so unless the list moved around the one just walked, the next in
  // line follows it; else the list is looked through again.
  const std::uint64_t seen = inserts_;
  const auto& kids = c.children_;
  for (std::size_t i = 0; i < kids.size();) {
    Clip* ch = kids[i].get();
    if (ch->walkedTick_ == tick_ || ch->insertedAt_ > seen) {
      ++i;
      continue;
    }
    walk(*ch);
    if (c.removed_) return;
    // With children A, B and C, if walking A removes it, slot 0 holds B; the scan restarts at 0
    // and takes B next. Clips already walked are skipped by their tick stamp, so a restart steps
    // none twice.
    i = i < kids.size() && kids[i].get() == ch ? i + 1 : 0;
  }
}

void Stage::bury(std::shared_ptr<Clip> c) { graveyard_.push_back(std::move(c)); }

// Clips buried by the destructors of this batch land in the emptied list and go in the next round
// of the loop.
void Stage::flushGraveyard() {
  if (inTick_ || dispatchDepth_ > 0 || scriptDepth_ > 0) return;
  // Destroying a clip can free others it held; swap first so that is safe.
  while (!graveyard_.empty()) {
    std::vector<std::shared_ptr<Clip>> dead;
    dead.swap(graveyard_);
  }
}

Stage::CallbackId Stage::addFrameCallback(std::function<void()> fn) {
  CallbackId id = nextCallback_++;
  callbacks_.push_back(Callback{id, std::move(fn), false});
  return id;
}

// During a tick the entry is only flagged, since a callback may remove itself and erasing it would
// destroy the function being run. The tick erases flagged entries at its end.
void Stage::removeFrameCallback(CallbackId id) {
  for (auto& c : callbacks_) {
    if (c.id == id && !c.removed) {
      c.removed = true;
      callbacksDirty_ = true;
    }
  }
  if (!inTick_ && callbacksDirty_) {
    std::erase_if(callbacks_, [](const Callback& c) { return c.removed; });
    callbacksDirty_ = false;
  }
}

// ---- Input -------------------------------------------------------------------

void Stage::drawOrder(std::vector<Placed>& out) const {
  out.clear();
  if (!root_) return;
  struct Frame {
    const Clip* clip;
    double gx, gy;
  };
  std::vector<Frame> stack{{root_.get(), root_->x, root_->y}};
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    // Skipping a hidden clip skips its whole subtree, as its children are never pushed.
    if (!f.clip->visible) continue;
    out.push_back(Placed{const_cast<Clip*>(f.clip), f.gx, f.gy});
    const auto& ch = f.clip->children_;
    // Pushed last to first, so the first child is popped first. A root with A (holding A1) and B
    // gives root, A, A1, B: later entries lie on top.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
      stack.push_back(Frame{it->get(), f.gx + (*it)->x, f.gy + (*it)->y});
    }
  }
}

namespace {
bool isAncestor(const Clip* maybe, const Clip* of) {
  for (const Clip* c = of->parent(); c; c = c->parent()) {
    if (c == maybe) return true;
  }
  return false;
}

// A cover without a size covers the whole stage.
bool covers(const Clip& cover, double cx, double cy, double px, double py) {
  if (cover.width <= 0 || cover.height <= 0) return true;
  // The far edges are left out, so neighbours never share a point: at cx 10 with width 20, a cover
  // takes 10 up to but not including 30.
  return px >= cx && px < cx + cover.width && py >= cy && py < cy + cover.height;
}
}  // namespace

// Only the target's centre is tested, against clips drawn after it. Its own children are among
// those, so a blocking child over the centre blocks it too.
bool Stage::blocked(const Clip& target) const {
  std::vector<Placed> order;
  drawOrder(order);
  auto self = std::find_if(order.begin(), order.end(), [&](const Placed& p) { return p.clip == &target; });
  if (self == order.end()) return true;  // hidden or not on stage: nothing to touch
  double px = self->gx + target.width / 2;
  double py = self->gy + target.height / 2;
  for (auto it = self + 1; it != order.end(); ++it) {
    if (it->clip->coverBlocks() && !isAncestor(it->clip, &target) && covers(*it->clip, it->gx, it->gy, px, py)) {
      return true;
    }
  }
  return false;
}

Clip* Stage::hitTest(double px, double py) const {
  std::vector<Placed> order;
  drawOrder(order);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Clip& c = *it->clip;
    bool cover = c.coverBlocks();
    bool sized = c.width > 0 && c.height > 0;
    // Clips that neither block nor can be touched let the point through to what lies below.
    if (!cover && !(sized && c.interactive())) continue;
    if (!covers(c, it->gx, it->gy, px, py) || (!sized && !cover)) continue;
    if (c.interactive()) return it->clip;
    return nullptr;  // a blocking cover takes the touch
  }
  return nullptr;
}

void Stage::endDispatch() {
  if (dispatchDepth_ == 0) flushGraveyard();
}

// Listeners are copied first, as one may change the list while it runs; one detached meanwhile is
// still called. True means the target was live, even if nothing listened. The graveyard is left to
// the caller, which may still need the target.
bool Stage::deliver(Clip& target, PointerEvent ev) {
  if (!target.live()) return false;
  std::vector<Listener> fns;
  for (const auto& e : target.listeners_) {
    if (e.ev == ev) fns.push_back(e.fn);
  }
  ++dispatchDepth_;
  for (auto& fn : fns) {
    if (target.removed_) break;  // an earlier listener took the clip away
    fn(target);
  }
  --dispatchDepth_;
  return true;
}

bool Stage::press(Clip& target) {
  if (blocked(target)) return false;
  pressed_ = target.weak_from_this();
  bool ok = deliver(target, PointerEvent::Press);
  endDispatch();
  return ok;
}

bool Stage::release(Clip& target) {
  // The press is read and cleared before the blocked check, so even a refused release ends it.
  bool wasPressed = pressed_.lock().get() == &target;
  pressed_.reset();
  over_.reset();
  if (blocked(target)) return false;
  bool ok = deliver(target, PointerEvent::Release);
  if (ok && wasPressed && !target.removed_) deliver(target, PointerEvent::Click);
  endDispatch();
  return ok;
}

bool Stage::tap(Clip& target) {
  if (!press(target)) return false;
  return release(target);
}

bool Stage::slide(Clip& target) {
  if (pressed_.expired()) {
    trace(target.path() + ": slide without a press held");
    return false;
  }
  if (blocked(target)) return false;
  over_ = target.weak_from_this();
  bool ok = deliver(target, PointerEvent::RollOver);
  endDispatch();
  return ok;
}

// A touch-begin sets no press, so it opens the way to neither a slide nor a click.
bool Stage::touch(Clip& target) {
  if (!multiTouch_) return press(target);
  if (blocked(target)) return false;
  bool ok = deliver(target, PointerEvent::TouchBegin);
  endDispatch();
  return ok;
}

void Stage::pointerDown(double px, double py) {
  Clip* target = hitTest(px, py);
  if (!target) return;
  if (multiTouch_) {
    deliver(*target, PointerEvent::TouchBegin);
  } else {
    pressed_ = target->weak_from_this();
    // Starting over_ at the pressed clip keeps moves inside it from sending a roll-over.
    over_ = pressed_;
    deliver(*target, PointerEvent::Press);
  }
  endDispatch();
}

void Stage::pointerUp(double px, double py) {
  auto pressed = pressed_.lock();
  pressed_.reset();
  over_.reset();
  Clip* target = hitTest(px, py);
  if (!target) return;
  deliver(*target, PointerEvent::Release);
  // A click needs down and up on the same clip; a release alone goes to whatever lies under the
  // point.
  if (pressed.get() == target && !target->removed_) deliver(*target, PointerEvent::Click);
  endDispatch();
}

void Stage::pointerMove(double px, double py) {
  if (pressed_.expired()) return;
  Clip* target = hitTest(px, py);
  // Empty space leaves over_ as it was: A, nothing, A sends no second roll-over, while A, B, A
  // sends one to B and one to A.
  if (!target || over_.lock().get() == target) return;
  over_ = target->weak_from_this();
  deliver(*target, PointerEvent::RollOver);
  endDispatch();
}

}  // namespace zuvo::platform
