// The save store: every saved field under its own key in the one store
// "my_data". Saved lists are shared with the store: whatever a loaded list
// field holds is what the next flush of any key writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace zuvo {

class GameRoot;
struct SaveKey;

class SaveStore {
 public:
  explicit SaveStore(platform::KeyValueStore& store) : store_(store) {}

  // Writes the default under a key that is missing, null, of the wrong type
  // or unreadable; a list default also becomes the field. The defaults reach
  // the device with the next flush: one that is lost is written again at the
  // next start.
  void ensure(GameRoot& root, const SaveKey& row, const platform::StoreValue& def);
  // Sets the field from the stored value; a list is mended to its length.
  void take(GameRoot& root, const SaveKey& row);
  void load(GameRoot& root, const SaveKey& row);

  // Runs the save routine of that name: writes its key, then flushes (at the
  // end of the hold, while one is held). A name
  // that no row has aborts a debug build and is only traced in a release one.
  void save(GameRoot& root, std::string_view routine);
  // Every loaded list that changed into the store, then the flush; a flush
  // error is swallowed and told by the result alone.
  bool flush(GameRoot& root);
  // A key that is kept outside the table, written for the next flush.
  void put(const std::string& key, platform::StoreValue value) { store_.set(key, std::move(value)); }
  std::optional<platform::StoreValue> stored(const std::string& key) const;
  void syncSharedLists(GameRoot& root);

  bool shared(const SaveKey& row) const;

  // While held, the flushes of every save wait for the last release and reach
  // the device as one. The programs hold the store around each tick and each
  // event they dispatch, so one action is one commit.
  void hold() { ++holds_; }
  void release(GameRoot& root);
  // How many flushes were asked for so far, held or not.
  std::uint64_t flushesAsked() const { return asked_; }
  // The hold of the start-up frames; each counts once however often called.
  void holdStartUp() {
    if (!startUp_) hold();
    startUp_ = true;
  }
  void endStartUp(GameRoot& root) {
    if (startUp_) release(root);
    startUp_ = false;
  }

  // A hold for a scope: the writes of one order are all there or none.
  class OneFlush {
   public:
    OneFlush(SaveStore& store, GameRoot& root) : store_(store), root_(root) { store_.hold(); }
    ~OneFlush() { store_.release(root_); }
    OneFlush(const OneFlush&) = delete;
    OneFlush& operator=(const OneFlush&) = delete;

   private:
    SaveStore& store_;
    GameRoot& root_;
  };

 private:
  // The stored value when it has the key's type, else nothing.
  std::optional<platform::StoreValue> read(const SaveKey& row) const;

  platform::KeyValueStore& store_;
  // Writes a shared list when the store holds something else under its key:
  // an unchanged list costs a comparison, no copy.
  void sync(GameRoot& root, const SaveKey& row);
  std::vector<const SaveKey*> sharedLists_;
  int holds_ = 0;
  bool held_ = false;
  bool startUp_ = false;
  std::uint64_t asked_ = 0;
};

}  // namespace zuvo
