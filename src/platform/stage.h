// The runtime that owns the display tree: the library of clip classes, the
// tick that advances every timeline, input delivery and per-frame callbacks.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/clip.h"

namespace zuvo::platform {

class Library {
 public:
  void define(std::shared_ptr<const Timeline> timeline);
  const std::shared_ptr<const Timeline>* find(std::string_view className) const;
  bool has(std::string_view className) const { return find(className) != nullptr; }

 private:
  StringMap<std::shared_ptr<const Timeline>> classes_;
};

class Stage {
 public:
  static constexpr int kMaxScriptDepth = 64;

  explicit Stage(Library& library);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Library& library() { return *library_; }

  // The root enters its first frame here (its placed children first).
  void setRoot(std::shared_ptr<Clip> root);
  Clip* root() const { return root_.get(); }
  ClipRef find(std::string_view dottedPath) const;

  // A new instance of a library class, not yet on stage (frame 1 runs when it
  // is added). An unknown class gives an empty one-frame clip and a trace.
  std::shared_ptr<Clip> create(std::string_view className);
  // create + addChild at (x, y): on top of the parent's children.
  ClipRef spawn(std::string_view className, Clip& parent, double x, double y);

  // One step of every live timeline: depth first, a parent before its
  // children, children in display order. Nothing runs at frame rate 0.
  void tick();
  std::uint64_t ticks() const { return tick_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  double frameRate() const { return frameRate_; }

  // Per-frame callbacks run after the tree each tick, in the order added.
  using CallbackId = std::uint32_t;
  CallbackId addFrameCallback(std::function<void()> fn);
  void removeFrameCallback(CallbackId id);

  // Input, delivered between ticks. Each returns whether the target took it
  // (false when a cover above it blocks, or it is not on stage).
  bool press(Clip& target);
  bool release(Clip& target);
  bool tap(Clip& target);    // press then release on the same clip: a click
  bool slide(Clip& target);  // roll-over while a press is held
  bool touch(Clip& target);  // one touch-begin (multi-touch mode), else a press
  // Pointer input by stage coordinates, for a real screen.
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerMove(double x, double y);
  // The topmost interactive clip under a point, or null when a cover holds it.
  Clip* hitTest(double x, double y) const;
  bool blocked(const Clip& target) const;
  void setMultiTouch(bool on) { multiTouch_ = on; }
  bool multiTouch() const { return multiTouch_; }

  // Debug-level traces of safe no-ops (missing labels, children, classes).
  void setTraceSink(std::function<void(std::string_view)> sink) { trace_ = std::move(sink); }
  void trace(std::string_view msg) const;
  bool tracing() const { return static_cast<bool>(trace_); }

 private:
  friend class Clip;

  void walk(Clip& c);
  void bury(std::shared_ptr<Clip> c);
  void flushGraveyard();
  bool deliver(Clip& target, PointerEvent ev);
  struct Placed {
    Clip* clip;
    double gx;
    double gy;
  };
  // Every visible clip in drawing order, with its position on the stage.
  void drawOrder(std::vector<Placed>& out) const;
  void endDispatch();

  Library* library_;
  std::shared_ptr<Clip> root_;
  std::uint64_t tick_ = 0;
  bool inTick_ = false;
  double frameRate_ = 26;
  int scriptDepth_ = 0;
  bool multiTouch_ = false;
  std::weak_ptr<Clip> pressed_;
  std::weak_ptr<Clip> over_;
  int dispatchDepth_ = 0;
  bool callbacksDirty_ = false;
  std::uint64_t inserts_ = 0;  // children added so far, anywhere
  std::vector<std::shared_ptr<Clip>> graveyard_;
  struct Callback {
    CallbackId id;
    std::function<void()> fn;
    bool removed;
  };
  std::deque<Callback> callbacks_;  // a deque: a callback may add another while it runs
  CallbackId nextCallback_ = 1;
  ListenerId nextListener_ = 1;
  std::function<void(std::string_view)> trace_;
};

}  // namespace zuvo::platform
