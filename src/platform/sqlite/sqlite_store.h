// The save store on the device: one SQLite file, read whole when it opens,
// written in one transaction per flush.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zuvo::platform {

class SqliteStore : public KeyValueStore {
 public:
  // Opens the file at `path`, creating it and its folder when missing. A file
  // that is damaged or not a store of this game is moved aside (never deleted)
  // and the store starts empty, so the game loads its defaults. A file that
  // can be read but not written (nor its folder) is read and left as it is:
  // the store holds its progress, and every flush fails. A file that cannot
  // be reached at all (a lock) is left alone: the store then starts empty and
  // every flush fails. Each is told on stderr. Something that is no file
  // where the log or its index goes (a folder) is moved aside, and the file
  // opens as it is.
  //
  // `isKey` names the keys a save of the game may hold: a row under any other
  // key (a name cut short, say) makes the file damaged. Without it any key is
  // taken.
  using KeyCheck = std::function<bool(std::string_view)>;
  explicit SqliteStore(std::filesystem::path path, KeyCheck isKey = {});
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<StoreValue> get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override;
  bool holdsList(const std::string& key, const std::vector<std::int32_t>& list) const override;
  void flush() override;
  std::vector<std::string> keys() const override;

  const std::filesystem::path& path() const { return path_; }
  // Where a damaged file went when this store opened.
  const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
  bool persistent() const { return db_ != nullptr; }
  // Why nothing of this run reaches the file, in a player's words; nothing
  // while saves are kept.
  const std::optional<std::string>& notSaved() const { return notSaved_; }
  // Why the last flush failed, from the first failure until a flush goes
  // through again (it then writes everything held); told on stderr once.
  const std::optional<std::string>& failing() const { return failing_; }

  // $XDG_DATA_HOME/zuvo/my_data.db, else ~/.local/share/zuvo/my_data.db.
  static std::filesystem::path defaultPath();
  static std::filesystem::path defaultPath(const char* xdgDataHome, const char* home);

 private:
  enum class Opened { Ok, ReadOnly, Damaged, Unreachable };
  // Write: the store as it is used. Read and Frozen only read, the second
  // ignoring any log beside the file.
  enum class Mode { Write, Read, Frozen };
  Opened openFound(std::string& why);
  Opened open(const std::filesystem::path& file, Mode mode, std::string& why);
  void close();
  void moveAside(const std::string& why);
  // Why something that is no file stands where the log or its index goes
  // and could not be moved aside; nothing when the way is clear.
  std::optional<std::string> clearLogPlaces();

  std::filesystem::path path_;
  KeyCheck isKey_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::map<std::string, StoreValue> values_;
  std::set<std::string> dirty_;  // set since the last successful flush
  std::optional<std::filesystem::path> movedAside_;
  std::optional<std::string> notSaved_;
  std::optional<std::string> failing_;
};

}  // namespace zuvo::platform
