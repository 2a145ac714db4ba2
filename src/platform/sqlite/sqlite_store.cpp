#include "platform/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

#include <unistd.h>

#include "platform/store_value.h"

namespace zuvo::platform {

namespace {

// "ZUVO": marks a file as this game's store, so a foreign database at our
// path is told apart from a fresh one.
constexpr int kApplicationId = 0x5A55564F;
constexpr int kFormat = 1;

enum TypeCode : int { kNull = 0, kFlag = 1, kInt = 2, kUint = 3, kDouble = 4, kList = 5 };

bool damagedCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void tell(const std::string& msg) { std::cerr << "zuvo: " << msg << '\n'; }

// Lists are little-endian 32-bit words whatever the machine, so a store file
// moves between devices unchanged.
std::string encodeList(const std::vector<std::int32_t>& l) {
  std::string out(l.size() * 4, '\0');
  for (std::size_t i = 0; i < l.size(); ++i) {
    auto u = static_cast<std::uint32_t>(l[i]);
    for (int b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<char>((u >> (8 * b)) & 0xff);
  }
  return out;
}

std::optional<std::vector<std::int32_t>> decodeList(const void* data, int bytes) {
  if (bytes % 4 != 0) return std::nullopt;
  const auto* p = static_cast<const unsigned char*>(data);
  std::vector<std::int32_t> out(static_cast<std::size_t>(bytes / 4));
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>(p[i * 4 + b]) << (8 * b);
    out[i] = static_cast<std::int32_t>(u);
  }
  return out;
}

// Reads one row's value; nullopt when the type code and the stored value do
// not agree (a file edited by hand, or written by something else).
std::optional<StoreValue> decode(sqlite3_stmt* row) {
  int type = sqlite3_column_int(row, 1);
  int storage = sqlite3_column_type(row, 2);
  sqlite3_int64 i = sqlite3_column_int64(row, 2);
  switch (type) {
    case kNull:
      if (storage != SQLITE_NULL) return std::nullopt;
      return StoreValue{};
    case kFlag:
      if (storage != SQLITE_INTEGER || (i != 0 && i != 1)) return std::nullopt;
      return StoreValue{i == 1};
    case kInt:
      if (storage != SQLITE_INTEGER || i < std::numeric_limits<std::int32_t>::min() ||
          i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
      return StoreValue{static_cast<std::int32_t>(i)};
    case kUint:
      if (storage != SQLITE_INTEGER || i < 0 || i > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
      return StoreValue{static_cast<std::uint32_t>(i)};
    case kDouble:
      if (storage != SQLITE_INTEGER) return std::nullopt;
      return StoreValue{std::bit_cast<double>(static_cast<std::int64_t>(i))};
    case kList: {
      if (storage != SQLITE_BLOB) return std::nullopt;
      auto l = decodeList(sqlite3_column_blob(row, 2), sqlite3_column_bytes(row, 2));
      if (!l) return std::nullopt;
      return StoreValue{std::move(*l)};
    }
    default:
      return std::nullopt;
  }
}

int bindValue(sqlite3_stmt* st, const StoreValue& v) {
  int rc = sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
  if (rc != SQLITE_OK) return rc;
  switch (v.index()) {
    case kNull:
      return sqlite3_bind_null(st, 3);
    case kFlag:
      return sqlite3_bind_int(st, 3, std::get<bool>(v) ? 1 : 0);
    case kInt:
      return sqlite3_bind_int64(st, 3, std::get<std::int32_t>(v));
    case kUint:
      return sqlite3_bind_int64(st, 3, std::get<std::uint32_t>(v));
    case kDouble:
      // The bit pattern, not a REAL: exact for every double, NaN included,
      // which SQLite would otherwise store as NULL.
      return sqlite3_bind_int64(st, 3, std::bit_cast<std::int64_t>(std::get<double>(v)));
    default: {
      std::string bytes = encodeList(std::get<std::vector<std::int32_t>>(v));
      // A zero-length blob, not NULL, for an empty list.
      return sqlite3_bind_blob(st, 3, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()),
                               SQLITE_TRANSIENT);
    }
  }
}

// Doubles by their bits: NaN is the value it was, and -0 is not 0.
bool sameValue(const StoreValue& a, const StoreValue& b) {
  const double* x = std::get_if<double>(&a);
  const double* y = std::get_if<double>(&b);
  if (x && y) return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(*y);
  return a == b;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path, KeyCheck isKey) : path_(std::move(path)), isKey_(std::move(isKey)) {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);

  std::string why;
  Opened r = openFound(why);
  if (r == Opened::Damaged) {
    moveAside(why);
    if (movedAside_) r = openFound(why);
  }
  if (r == Opened::ReadOnly) {
    notSaved_ = why;
    tell("the save store " + path_.string() + " cannot be written: " + why +
         "; its progress is loaded, but nothing of this run will be saved");
  } else if (r != Opened::Ok) {
    notSaved_ = "the save file cannot be used (" + why + ")";
    tell("the save store " + path_.string() + " cannot be used (" + why +
         "); the game runs from defaults and this run's progress will not be kept");
  }
}

SqliteStore::~SqliteStore() { close(); }

void SqliteStore::close() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  // The last connection to close folds the log into the file and removes it,
  // unless the open found the file wanting (see open).
  sqlite3_close(db_);
  db_ = nullptr;
}

namespace {

namespace fs = std::filesystem;

fs::path beside(const fs::path& p, const char* suffix) {
  fs::path q = p;
  q += suffix;
  return q;
}

// Why a file that is there cannot be written, or the folder that must take
// its log beside it; nothing when both can.
std::optional<std::string> cannotWrite(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  if (::access(path.c_str(), W_OK) != 0) return "the save file is read-only (" + std::string(std::strerror(errno)) + ")";
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (::access(dir.c_str(), W_OK) != 0) {
    return "the save folder is read-only (" + std::string(std::strerror(errno)) + ")";
  }
  return std::nullopt;
}

// The path as a file: URI, for the open flags only a URI can carry.
std::string fileUri(const fs::path& p, const char* query) {
  std::string out = "file:";
  for (char c : p.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char hex[] = "0123456789ABCDEF";
      out += '%';
      out += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      out += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      out += c;
    }
  }
  return out + "?" + query;
}

}  // namespace

namespace {

// The first of `p` + `mark` + 1, 2, … that names nothing yet.
fs::path freeName(const fs::path& p, const std::string& mark) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    fs::path q = p;
    q += mark + std::to_string(n);
    if (!fs::exists(fs::symlink_status(q, ec))) return q;
  }
}

// A key as a player could read it: bytes that are no printable ASCII as \xNN.
std::string shownKey(std::string_view key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char ch : key) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7f) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> SqliteStore::clearLogPlaces() {
  std::optional<std::string> blocked;
  for (const char* side : {"-wal", "-shm"}) {
    const fs::path place = beside(path_, side);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(place, ec);
    if (ec || !fs::exists(st) || fs::is_regular_file(st)) continue;
    const fs::path aside = freeName(place, ".aside-");
    fs::rename(place, aside, ec);
    if (ec) {
      blocked = "something that is no file stands at " + place.string() + " and cannot be moved (" + ec.message() + ")";
      continue;
    }
    tell("something that is no file stood at " + place.string() + ", where the save store's log goes; it was moved to " +
         aside.string());
  }
  return blocked;
}

SqliteStore::Opened SqliteStore::openFound(std::string& why) {
  // With the place of its log taken, the file can still be read as it is.
  auto blocked = clearLogPlaces();
  auto readOnly = blocked ? blocked : cannotWrite(path_);
  if (!readOnly) return open(path_, Mode::Write, why);
  // Read without writing a byte beside it. With no log the file is all there
  // is, read as a frozen file. A log left by a run cut off holds its last
  // saves, and reading it needs an index made beside it: the pair is read
  // from a private copy instead.
  std::string detail;
  Opened r = Opened::Unreachable;
  if (!blocked && fs::exists(beside(path_, "-wal"))) {
    std::error_code ec;
    std::string folder = (fs::temp_directory_path(ec) / "zuvo-store-XXXXXX").string();
    if (!ec && ::mkdtemp(folder.data())) {
      const fs::path file = fs::path(folder) / "my_data.db";
      if (fs::copy_file(path_, file, ec) && fs::copy_file(beside(path_, "-wal"), beside(file, "-wal"), ec)) {
        r = open(file, Mode::Read, detail);
      }
      fs::remove_all(folder, ec);
    }
    if (r == Opened::Unreachable) *readOnly += ", and the newest saves in its log cannot be read";
  }
  if (r == Opened::Unreachable) r = open(path_, Mode::Frozen, detail);
  why = r == Opened::ReadOnly ? *readOnly : detail;
  return r;
}

SqliteStore::Opened SqliteStore::open(const std::filesystem::path& file, Mode mode, std::string& why) {
  values_.clear();
  const bool write = mode == Mode::Write;
  const std::string name = write ? file.string() : fileUri(file, mode == Mode::Read ? "mode=ro" : "immutable=1");
  const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  auto failed = [&](int code) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    close();
    values_.clear();
    return damagedCode(code) ? Opened::Damaged : Opened::Unreachable;
  };
  auto damaged = [&](std::string reason) {
    why = std::move(reason);
    close();
    values_.clear();
    return Opened::Damaged;
  };
  if (rc != SQLITE_OK) return failed(rc);
  // A file found wanting is set aside as it was found: closing must not fold
  // a log (perhaps another database's) into it. Once the file has shown
  // itself to be a sound store, closing folds its own log in again.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // One game at a time owns its store: held for the life of the store, the
  // lock also spares every flush its lock and unlock calls.
  if (write && (rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return failed(rc);

  auto intPragma = [&](const char* sql, int& out) {
    sqlite3_stmt* st = nullptr;
    int code = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (code == SQLITE_OK) {
      code = sqlite3_step(st);
      if (code == SQLITE_ROW) {
        out = sqlite3_column_int(st, 0);
        code = SQLITE_OK;
      }
    }
    sqlite3_finalize(st);
    return code;
  };
  auto textPragma = [&](const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int code = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (code == SQLITE_OK) {
      code = sqlite3_step(st);
      if (code == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "";
        code = SQLITE_OK;
      }
    }
    sqlite3_finalize(st);
    return code;
  };
  const char* const upsert =
      "INSERT INTO store(key, type, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

  // Nothing is written to the file before it has shown itself to be ours.
  int appId = 0, format = 0, objects = 0;
  if ((rc = intPragma("PRAGMA application_id", appId)) != SQLITE_OK) return failed(rc);
  if ((rc = intPragma("PRAGMA user_version", format)) != SQLITE_OK) return failed(rc);
  if ((rc = intPragma("SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) return failed(rc);

  const bool fresh = objects == 0 && appId == 0 && format == 0;
  if (!fresh && appId != kApplicationId) return damaged("not a save store of this game");
  if (!fresh && format != kFormat) return damaged("a save store of an unknown format " + std::to_string(format));

  // The whole check: a save is small, and a file cut short can pass the quick one.
  std::string check;
  if ((rc = textPragma("PRAGMA integrity_check", check)) != SQLITE_OK) return failed(rc);
  if (check != "ok") return damaged("damaged file: " + check);
  int pageSize = 0;
  if ((rc = intPragma("PRAGMA page_size", pageSize)) != SQLITE_OK) return failed(rc);
  std::error_code sizeError;
  const std::uintmax_t bytes = fs::file_size(file, sizeError);
  if (!sizeError && pageSize > 0 && bytes % static_cast<std::uintmax_t>(pageSize) != 0)
    return damaged("the file is cut short (" + std::to_string(bytes) + " bytes, not whole pages of " +
                   std::to_string(pageSize) + ")");

  if (!fresh) {
    sqlite3_stmt* rows = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM store", -1, &rows, nullptr);
    if (rc != SQLITE_OK) {
      // Our marks on a table of the wrong shape: the file is not ours to read.
      std::string msg = sqlite3_errmsg(db_);
      return damagedCode(rc) || (rc & 0xff) == SQLITE_ERROR ? damaged("unexpected layout: " + msg) : failed(rc);
    }
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
      const unsigned char* k = sqlite3_column_text(rows, 0);
      std::string key = k ? std::string(reinterpret_cast<const char*>(k), static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)))
                          : std::string();
      if (isKey_ && !isKey_(key)) {
        sqlite3_finalize(rows);
        return damaged("a row under \"" + shownKey(key) + "\", which is no key of the game");
      }
      if (auto v = decode(rows)) {
        values_[key] = std::move(*v);
      } else {
        tell("the save store key \"" + key + "\" holds a value that cannot be read; it loads as missing");
      }
    }
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE) return failed(rc);

    // A layout that reads but cannot take a save (a view, a table without
    // its key) would drop every save of every run: it is no store of ours.
    rc = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr);
    if (rc != SQLITE_OK) {
      std::string msg = sqlite3_errmsg(db_);
      return damagedCode(rc) || (rc & 0xff) == SQLITE_ERROR ? damaged("unexpected layout: " + msg) : failed(rc);
    }
  }
  if (!write) {
    // Everything is in memory; the file is left as it was.
    close();
    return Opened::ReadOnly;
  }

  // Write-ahead log with a full sync at every commit: a flush is one append
  // to the log and one fsync, where the rollback journal would write a
  // journal, sync twice and delete it. A commit is on the disk when the flush
  // returns; one cut off by a crash is dropped on the next open, so the file
  // always holds a whole flush.
  std::string journal;
  if ((rc = textPragma("PRAGMA journal_mode=WAL", journal)) != SQLITE_OK) return failed(rc);
  if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);

  if (fresh) {
    const std::string create = "BEGIN; PRAGMA application_id=" + std::to_string(kApplicationId) +
                               "; PRAGMA user_version=" + std::to_string(kFormat) +
                               "; CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                               " WITHOUT ROWID; COMMIT;";
    if ((rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
    if ((rc = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr)) != SQLITE_OK) return failed(rc);
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Opened::Ok;
}

void SqliteStore::moveAside(const std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path aside = freeName(path_, ".corrupt-");
  fs::rename(path_, aside, ec);
  if (ec) {
    tell("the save store " + path_.string() + " cannot be read (" + why + ") and could not be moved aside (" +
         ec.message() + ")");
    return;
  }
  // Its log goes with it: replayed into a fresh file it would bring the damage back.
  for (const char* side : {"-wal", "-shm"}) {
    fs::path from = path_, to = aside;
    from += side;
    to += side;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  movedAside_ = aside;
  tell("the save store " + path_.string() + " cannot be read (" + why + "); it was moved to " + aside.string() +
       " and the game starts from defaults");
}

std::optional<StoreValue> SqliteStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool SqliteStore::holdsList(const std::string& key, const std::vector<std::int32_t>& list) const {
  auto it = values_.find(key);
  return it != values_.end() && isList(it->second, list);
}

void SqliteStore::set(const std::string& key, StoreValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (sameValue(it->second, value)) {
    // A key saved again with the value the file holds costs nothing.
    return;
  } else {
    it->second = std::move(value);
  }
  dirty_.insert(key);
}

void SqliteStore::flush() {
  if (!db_) throw StoreError("the save store " + path_.string() + " is not open: " + notSaved_.value_or("closed"));
  // The file already holds every key that has not changed since the last
  // flush, so writing the changed ones leaves it holding all of them.
  if (dirty_.empty()) return;

  auto fail = [&](const char* what) {
    std::string msg = std::string(what) + ": " + sqlite3_errmsg(db_);
    sqlite3_reset(upsert_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!failing_) {
      tell("the save store " + path_.string() + " could not be written (" + msg +
           "); progress is not being saved until a save goes through");
    }
    failing_ = "the save file could not be written (" + msg + ")";
    throw StoreError("the save store could not be written (" + msg + ")");
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) fail("begin");
  for (const auto& key : dirty_) {
    if (sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) != SQLITE_OK ||
        bindValue(upsert_, values_.at(key)) != SQLITE_OK)
      fail("bind");
    if (sqlite3_step(upsert_) != SQLITE_DONE) fail("write");
    sqlite3_reset(upsert_);
  }
  sqlite3_clear_bindings(upsert_);
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail("commit");
  dirty_.clear();
  if (failing_) {
    failing_.reset();
    tell("the save store " + path_.string() + " is written again; the progress held meanwhile is saved");
  }
}

std::vector<std::string> SqliteStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

std::filesystem::path SqliteStore::defaultPath(const char* xdgDataHome, const char* home) {
  std::filesystem::path base;
  // As the XDG rules say, a relative or empty setting is ignored.
  if (xdgDataHome && *xdgDataHome == '/') {
    base = xdgDataHome;
  } else if (home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = ".";
  }
  return base / "zuvo" / "my_data.db";
}

std::filesystem::path SqliteStore::defaultPath() {
  return defaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace zuvo::platform
