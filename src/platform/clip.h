// The display tree: clips with timelines of numbered frames, labels, one
// script per frame and children placed on spans of frames.
//
// Rules every timeline of the game relies on:
// - A go-to takes effect at once: the destination frame's script runs inside
//   the call, and the frames that would have played next never run.
// - A child placed on a span is created fresh (at its own frame 1, whose
//   script runs at once) when its parent enters the span from outside it,
//   kept within the span and removed when the parent leaves it.
// - A clip handle is weak: a removed clip is never touched again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuvo::platform {

class Clip;
class Stage;

// Lets a map keyed by strings be asked with a string_view, building no string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

using Script = std::function<void(Clip& self)>;

struct Placement {
  std::string name;
  std::string className;
  int first = 1;
  int last = 1;
  double x = 0;
  double y = 0;
  // Frames of the span on which the instance stays in place, state and all,
  // but is not shown (a keyframe that hides it); none when hiddenLast < hiddenFirst.
  int hiddenFirst = 0;
  int hiddenLast = -1;

  bool hiddenOn(int frame) const { return frame >= hiddenFirst && frame <= hiddenLast; }
};

// How a clip class is drawn until it has artwork: a shape of a colour and
// size, with the caption a player reads on it ("Punch", "Taxi").
struct Look {
  enum class Shape { None, Rect, Frame, Circle, Bar };
  Shape shape = Shape::None;
  std::uint32_t color = 0x808080;
  double width = 0;
  double height = 0;
  std::string caption;
  bool showsLabel = false;  // draw the current label too (fighters)
  // A panel, bubble or dialog box: it stands in front of what it hides, so a
  // touch on its box reaches nothing beneath it (its own buttons lie above it).
  bool solid = false;
};

struct Timeline {
  std::string className;
  Look look;
  int frames = 1;
  std::vector<Script> scripts;                         // by frame; index 0 unused
  StringMap<int> labels;                               // label -> frame
  std::vector<std::pair<int, std::string>> labelOrder;  // by frame, for the current label
  std::vector<Placement> children;
  // The frames on which a blow lands, in order: the look times a strike's
  // reach and the guard's moment by them. No script depends on them.
  std::vector<int> blows;
  // A placeholder for a feature not built yet: what it lacks is expected, and
  // its traces say so.
  bool standIn = false;
  // Made by the builder. Frames with one number here have the same placements
  // standing (index 0, before the first frame, has none), so moving between
  // them makes and removes nothing; and the placements hidden on some frames.
  std::vector<int> spanSets;
  std::vector<std::size_t> hiding;

  int frameOf(std::string_view label) const;  // 0 when there is no such label
  // The label at or before `frame`, or empty.
  std::string_view labelAtOrBefore(int frame) const;
  // The label on exactly `frame`, or empty.
  std::string_view labelOn(int frame) const;
};

// Reads like the segment tables the timelines are designed with:
//   TimelineBuilder("s_b_17")
//     .segment("st", 1, 3).at(0, chooseLook).at(2, stop())
//     .segment("h_atk", 4, 8).at(0, heroTurn).at(7, stop())
//     .child("mc_h", "mc_h_class", 1, 21);
// Offsets are +n from the segment's first frame; frame() takes an absolute one.
class TimelineBuilder {
 public:
  explicit TimelineBuilder(std::string className);

  TimelineBuilder& frames(int count);
  TimelineBuilder& label(std::string name, int frame);
  TimelineBuilder& segment(std::string label, int first, int length);
  // A stretch without a label of its own; offsets count from `first`.
  TimelineBuilder& range(int first, int length);
  TimelineBuilder& at(int offset, Script script);
  TimelineBuilder& frame(int frame, Script script);
  TimelineBuilder& child(std::string name, std::string className, int first, int last, double x = 0, double y = 0);
  // A blow lands on this frame (+offset from the segment's first), for the look.
  TimelineBuilder& blow(int offset);
  TimelineBuilder& blowOn(int frame);
  // The child placed last is not shown on these frames of its span.
  TimelineBuilder& hidden(int first, int last);
  TimelineBuilder& look(Look l);
  TimelineBuilder& standIn();

  // Throws std::logic_error for a second script on one frame, a duplicate
  // label, or anything placed outside the timeline.
  std::shared_ptr<const Timeline> build();

 private:
  Timeline tl_;
  std::map<int, Script> scripts_;
  int base_ = 1;
  int minFrames_ = 1;
};

// Script helpers for the common frame actions.
namespace scripts {
Script stop();
Script play();
Script gotoAndPlay(std::string label);
Script gotoAndStop(std::string label);
Script gotoAndPlay(int frame);
Script gotoAndStop(int frame);
// Runs the parts in order; a part that moved the clip does not stop the rest.
Script seq(std::vector<Script> parts);
}  // namespace scripts

struct ColorOffset {
  double red = 0;
  double green = 0;
  double blue = 0;
  bool operator==(const ColorOffset&) const = default;
};

struct TextField {
  std::string text;
  std::uint32_t color = 0xFFFFFF;
};

enum class PointerEvent { Press, Release, Click, RollOver, TouchBegin };

using Listener = std::function<void(Clip& target)>;
using ListenerId = std::uint32_t;

class ClipRef;

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Stage& stage, std::shared_ptr<const Timeline> timeline);
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Identity and tree.
  Stage& stage() const { return *stage_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& className() const { return timeline_->className; }
  const Timeline& timeline() const { return *timeline_; }
  Clip* parent() const { return parent_; }
  bool removed() const { return removed_; }
  // The dot-separated path from the root ("s_b.mc_e.e"); "root" for the root.
  std::string path() const;

  // Timeline.
  int currentFrame() const { return frame_; }
  int totalFrames() const { return timeline_->frames; }
  std::string_view currentLabel() const { return timeline_->labelAtOrBefore(frame_); }
  std::string_view currentFrameLabel() const { return timeline_->labelOn(frame_); }
  bool playing() const { return playing_; }
  void play();
  void stop();
  void gotoAndPlay(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndStop(int frame);
  // Shows the next frame and stops there (no wrap past the last frame).
  void nextFrame();

  // Children. Lookups of a missing child give an empty handle.
  ClipRef child(std::string_view name) const;
  ClipRef find(std::string_view dottedPath) const;
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  // Adds on top of every other child and runs the clip's frame 1 at once.
  ClipRef addChild(std::shared_ptr<Clip> child, double x, double y);
  ClipRef addChild(std::shared_ptr<Clip> child);
  void removeChild(Clip& child);
  void removeFromParent();
  ClipRef ref();

  // Display state.
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double alpha = 1;
  bool visible = true;
  ColorOffset color;
  TextField& text(std::string_view field);
  const TextField* findText(std::string_view field) const;
  const std::map<std::string, TextField, std::less<>>& texts() const { return texts_; }

  // Input. Listeners live as long as the clip.
  ListenerId on(PointerEvent ev, Listener l);
  void off(ListenerId id);
  void offAll(PointerEvent ev);
  bool hasListener(PointerEvent ev) const;
  bool interactive() const { return !listeners_.empty(); }
  // A cover keeps touches from what lies beneath it while `blocking` says so;
  // it is asked at every touch.
  void setCover(std::function<bool(const Clip&)> blocking) { cover_ = std::move(blocking); }
  bool coverBlocks() const { return (cover_ && cover_(*this)) || timeline_->look.solid; }

 protected:
  // A child placed on a span of this clip's frames has just been made, before
  // its first frame (or any of its own children) runs: a parent that keeps a
  // handle to a placed child by its instance name ties it here.
  virtual void placedChildMade(Clip& /*child*/) {}

 private:
  friend class Stage;

  void enterFirstFrame();
  void showFrame(int frame);
  void goTo(int frame, bool play);
  int resolve(std::string_view label) const;
  // " (a stand-in)" on the traces of a placeholder clip, else nothing.
  std::string standInNote() const;
  void syncChildren(int oldFrame, int newFrame);
  void showPlaced(int frame);
  std::shared_ptr<Clip> makePlaced(std::size_t index);
  void insertChild(std::shared_ptr<Clip> child);
  void detach();
  void runScript(int frame);
  bool live() const;

  Stage* stage_;
  std::shared_ptr<const Timeline> timeline_;
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<std::shared_ptr<Clip>> children_;
  std::vector<Clip*> placed_;  // the live instance of each placement, or null
  int placement_ = -1;         // which placement of the parent made this clip
  int frame_ = 0;              // 0 until the clip enters its first frame
  bool playing_ = true;
  bool removed_ = false;
  std::uint64_t movedTick_ = ~0ull;
  std::uint64_t createdTick_ = ~0ull;
  std::uint64_t walkedTick_ = ~0ull;
  std::uint64_t insertedAt_ = 0;  // the stage's count of insertions when this one came
  std::map<std::string, TextField, std::less<>> texts_;
  struct Entry {
    ListenerId id;
    PointerEvent ev;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  std::function<bool(const Clip&)> cover_;
};

// A weak handle: every call on a removed or missing clip is a safe no-op.
class ClipRef {
 public:
  ClipRef() = default;
  explicit ClipRef(const std::shared_ptr<Clip>& c) : clip_(c) {}

  Clip* get() const;
  explicit operator bool() const { return get() != nullptr; }
  Clip* operator->() const { return get(); }

  void play() const;
  void stop() const;
  void gotoAndPlay(std::string_view label) const;
  void gotoAndPlay(int frame) const;
  void gotoAndStop(std::string_view label) const;
  void gotoAndStop(int frame) const;
  ClipRef child(std::string_view name) const;
  ClipRef find(std::string_view dottedPath) const;
  int currentFrame() const;
  std::string currentLabel() const;

 private:
  std::weak_ptr<Clip> clip_;
};

}  // namespace zuvo::platform
