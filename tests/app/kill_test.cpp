// Orders killed at every write and every sync of the save file: after the
// restart each order is there whole or not at all. A shim under SQLite
// copies the files as they stand before each write or sync of the order,
// which is what a kill at that moment leaves on the disk; each copy is then
// opened as the next launch opens it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/sim/driver.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/store_value.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;
using platform::StoreValue;

// ---- The shim: the default file system, with a copy of the save taken
// before each write and sync while armed.

struct Shim {
  // Starts as a copy of the default VFS. SQLite keeps a pointer to it while it is registered, so
  // it must stay in place for that long.
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  sqlite3_io_methods methods{};
  fs::path save;              // the save file whose moments are copied
  fs::path copies;            // where they go
  // Set only while the order itself runs, so that writes of the start-up, the road and the later
  // checks leave no copies.
  bool armed = false;
  // The copies in the order they were made; a copy's index is also the name of its directory.
  std::vector<fs::path> taken;
};
Shim shim;

// The file object SQLite sees, with the default VFS's own object behind it. The base must stay the
// first member: SQLite handles the block as a sqlite3_file, and realOf casts it back.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Runs before the real call, so copy n holds the effect of the calls before it and not of the one
// about to happen. With three calls, copy 0 is the untouched save and copy 2 has the first two;
// the state after the third is read from the save itself.
void copyMoment() {
  if (!shim.armed) return;
  const fs::path dir = shim.copies / std::to_string(shim.taken.size());
  fs::create_directories(dir);
  // Committed pages may still be only in the write-ahead log, so the two files are copied together
  // under matching names. The shared-memory index is left out, as SQLite rebuilds it from the log.
  for (const char* side : {"", "-wal"}) {
    fs::path from = shim.save;
    from += side;
    fs::path to = dir / "my_data.db";
    to += side;
    if (fs::exists(from)) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  }
  shim.taken.push_back(dir / "my_data.db");
}

// SQLite frees only the File block; the object behind it was allocated in shimOpen and has to be
// freed here, after its own close.
int shimClose(sqlite3_file* f) {
  sqlite3_file* r = realOf(f);
  int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
  sqlite3_free(r);
  return rc;
}
int shimRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), b, n, o); }
// Any file opened through the shim leads here, so a write to the log is a moment just as one to
// the save is.
int shimWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  copyMoment();
  return realOf(f)->pMethods->xWrite(realOf(f), b, n, o);
}
// Cutting a file also changes what a kill leaves behind, so it counts as a moment too.
int shimTruncate(sqlite3_file* f, sqlite3_int64 n) {
  copyMoment();
  return realOf(f)->pMethods->xTruncate(realOf(f), n);
}
int shimSync(sqlite3_file* f, int flags) {
  copyMoment();
  return realOf(f)->pMethods->xSync(realOf(f), flags);
}
// From here to shimShmUnmap the calls pass straight through. Each hands over the real object,
// because the real methods expect their own structure and not a File.
int shimSize(sqlite3_file* f, sqlite3_int64* n) { return realOf(f)->pMethods->xFileSize(realOf(f), n); }
int shimLock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); }
int shimUnlock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); }
int shimReserved(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int shimControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int shimSector(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int shimDevice(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int shimShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
  return realOf(f)->pMethods->xShmMap(realOf(f), pg, sz, extend, p);
}
int shimShmLock(sqlite3_file* f, int off, int n, int flags) { return realOf(f)->pMethods->xShmLock(realOf(f), off, n, flags); }
void shimShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shimShmUnmap(sqlite3_file* f, int del) { return realOf(f)->pMethods->xShmUnmap(realOf(f), del); }

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
  // file is open.
  file->base.pMethods = nullptr;
  // The real VFS states how much room its file object needs, which is more than a bare
  // sqlite3_file may have.
  file->real = static_cast<sqlite3_file*>(sqlite3_malloc(shim.real->szOsFile));
  if (!file->real) return SQLITE_NOMEM;
  std::memset(file->real, 0, static_cast<std::size_t>(shim.real->szOsFile));
  int rc = shim.real->xOpen(shim.real, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    sqlite3_free(file->real);
    return rc;
  }
  file->base.pMethods = &shim.methods;
  return SQLITE_OK;
}

void installShim() {
  // Must come before the registration below: afterwards the default would be the shim itself, and
  // shimOpen would call itself without end.
  shim.real = sqlite3_vfs_find(nullptr);
  // Copying the whole structure keeps the real functions for what is not replaced, such as
  // deleting files and checking that they exist.
  shim.vfs = *shim.real;
  shim.vfs.zName = "kill-shim";
  // SQLite allocates this many bytes for each file it opens, so it has to be the wrapper's size
  // and not the real one's.
  shim.vfs.szOsFile = static_cast<int>(sizeof(File));
  shim.vfs.xOpen = shimOpen;
  shim.vfs.pNext = nullptr;
  sqlite3_io_methods& m = shim.methods;
  m.iVersion = 3;
  m.xClose = shimClose;
  m.xRead = shimRead;
  m.xWrite = shimWrite;
  m.xTruncate = shimTruncate;
  m.xSync = shimSync;
  m.xFileSize = shimSize;
  m.xLock = shimLock;
  m.xUnlock = shimUnlock;
  m.xCheckReservedLock = shimReserved;
  m.xFileControl = shimControl;
  m.xSectorSize = shimSector;
  m.xDeviceCharacteristics = shimDevice;
  // Write-ahead logging shares its index through these four methods, so they have to be forwarded
  // as well.
  m.xShmMap = shimShmMap;
  m.xShmLock = shimShmLock;
  m.xShmBarrier = shimShmBarrier;
  m.xShmUnmap = shimShmUnmap;
  // The 1 makes the shim the default, so a store that names no VFS goes through it.
  sqlite3_vfs_register(&shim.vfs, 1);
}

// ---- The orders.

struct Order {
  const char* name;
  const char* seed;   // the save before the launch
  const char* road;   // from the launch to the moment of the order
  const char* order;  // the order, and the ticks that finish it
  // The keys that must change together. Each has to differ before and after the order, or the test
  // fails.
  std::vector<std::string> keys;
};

// A road has to stop short of the order's first write, since whatever is written on the road is
// not copied and so goes unchecked.
const Order kOrders[] = {
    {"meal",
     "store s_tutorial flag true\nstore s_f_shopL int 2\nstore s_nhp_h double 10\nstore s_food_p double 0\n"
     "store s_coin int 600\n",
     "until root 286 max 400\ntap stage_t.bg.s_f.btn_s1.btn\nuntil stage_t 21 max 40\nuntil fm 9 max 10\n",
     "tap stage_t.shop.f2.btn1\ntick 30\n",
     {"s_coin", "s_nhp_h", "s_food_p"}},
    {"drink",
     "store s_tutorial flag true\nstore s_f_shopL int 2\nstore s_stamina int 4\nstore s_coin int 500\n",
     "until root 286 max 400\ntap stage_t.bg.s_f.btn_s1.btn\nuntil stage_t 21 max 40\nuntil fm 9 max 10\n",
     "tap stage_t.shop.s.btn1\ntick 30\n",
     {"s_coin", "s_stamina", "s_fStamina"}},
    {"dojo scroll",
     "store s_tutorial flag true\nstore s_d_shopL int 2\n"
     "store s_allP list [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]\nstore s_coin int 700\n",
     "until root 286 max 400\ntap stage_t.bg.s_d.btn_s2.btn\nuntil stage_t 47 max 40\ntap stage_t.shop.m2.btn1\n"
     "until stage_t.shop.m2 6 max 20\n",
     "tap stage_t.shop.m2.btn3\ntick 30\n",
     {"s_coin", "s_allK"}},
    {"super move",
     "store s_tutorial flag true\nstore s_d_shopL int 2\nstore s_j_shopL int 2\nstore s_jem int 150\n",
     "until root 286 max 400\ntap stage_t.bg.s_d.btn_s2.btn\nuntil stage_t 47 max 40\n"
     "tap stage_t.shop.sp_panel_btn.btn1\nuntil sp 25 max 40\ntap sp.spp.sp7.btn1\nuntil sp.spp.sp7 6 max 10\n",
     "tap sp.spp.sp7.btn3\ntick 30\n",
     {"s_jem", "s_allSPk", "s_skPoss"}},
    {"character",
     "store s_tutorial flag true\nstore s_m_shopL int 2\nstore s_jem int 500\n",
     "until root 286 max 400\ntap stage_t.bg.s_m.btn_ap1.btn\nuntil stage_t 190 max 40\ntap stage_t.shop.f4.btn\n"
     "until stage_t.shop.f4 15 max 20\n",
     "tap stage_t.shop.f4.btnBuy\ntick 30\n",
     {"s_jem", "s_charaNum", "s_roomArr", "s_charaP"}},
    {"mixer",
     "store s_tutorial flag true\nstore s_mt1 int 25\nstore s_mt2 int 3\n",
     "until root 286 max 400\n",
     "call mix1\ntick 30\n",
     {"s_mt1", "s_mt2"}},
    {"gem pack",
     "store s_tutorial flag true\nstore s_j_shopL int 2\nstore s_h_shopL int 2\n",
     "store-service on\nuntil root 286 max 400\nstore-service deliver\ntap stage_t.bg.s_j.btn_s5.btn\n"
     "until stage_t 132 max 40\nuntil stage_t.shop.btngem 15 max 30\ntap stage_t.shop.box3.btn2\n"
     "until stage_t.shop.box3 25 max 40\ntap stage_t.shop.box3.btn\nevent deactivate\n",
     "store-service deliver\nevent activate\ntick 30\n",
     {"s_jem", "s_gemLedger", "s_kakin"}},
};

// A failed ASSERT here returns from this function only; the calling test is marked as failed but
// runs on.
void run(sim::Driver& d, const char* script) {
  std::istringstream in(script);
  std::ostringstream err;
  ASSERT_EQ(d.runScript(in, "order", err), 0) << err.str();
}

// Opening the copy lets SQLite recover from its log, as a launch after the kill would. An absent
// key stays an empty optional, which differs from any stored value.
std::map<std::string, std::optional<StoreValue>> keysOf(const fs::path& file, const std::vector<std::string>& keys) {
  platform::SqliteStore store(file);
  std::map<std::string, std::optional<StoreValue>> out;
  for (const auto& k : keys) out[k] = store.get(k);
  return out;
}

std::string text(const std::map<std::string, std::optional<StoreValue>>& v) {
  std::string out;
  for (const auto& [k, val] : v) out += k + " " + (val ? platform::storeValueText(*val) : "missing") + "; ";
  return out;
}

TEST(Kill, EveryOrderIsSavedWholeOrNotAtAll) {
  installShim();
  const fs::path root = fs::temp_directory_path() / ("zuvo-kill-" + std::to_string(::getpid()));
  for (const Order& o : kOrders) {
    SCOPED_TRACE(o.name);
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path save = root / "my_data.db";
    sim::Options opt;
    opt.storePath = save.string();
    std::ostringstream out;
    {
      // The seed gets a driver of its own, closed at the end of the block, so the game below loads
      // these values at its launch.
      sim::Driver seed(opt, out);
      run(seed, o.seed);
    }
    shim.save = save;
    shim.copies = root / "moments";
    shim.taken.clear();
    {
      sim::Driver game(opt, out);
      run(game, o.road);
      shim.armed = true;
      run(game, o.order);
      // Disarmed before the driver is destroyed, so writes made while closing are not counted as
      // part of the order.
      shim.armed = false;
    }
    ASSERT_FALSE(shim.taken.empty()) << "the order wrote nothing";
    // The first copy precedes the order's first write and therefore holds the state before it.
    const auto before = keysOf(shim.taken.front(), o.keys);
    const auto after = keysOf(save, o.keys);
    for (const auto& [k, v] : before) EXPECT_NE(v, after.at(k)) << k << " is not changed by the order";
    // Opening a copy also goes through the shim. Were it still armed, new entries could be added
    // to the list while this loop walks it.
    for (const fs::path& moment : shim.taken) {
      const auto found = keysOf(moment, o.keys);
      // The maps are compared whole. For the meal, a copy with the coins already paid but s_nhp_h
      // still at 10 equals neither side and fails.
      EXPECT_TRUE(found == before || found == after)
          << "killed before write or sync " << moment.parent_path().filename() << ": " << text(found)
          << "is part of the order";
    }
  }
  fs::remove_all(root);
  // Makes the real VFS the default again for later tests in this process; the drivers and stores
  // opened through the shim are closed by now.
  sqlite3_vfs_unregister(&shim.vfs);
}

}  // namespace
}  // namespace zuvo
