#include "platform/store_records_file.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace zuvo::platform {

namespace {

namespace fs = std::filesystem;

// Twelve hex digits from the device's entropy: two launches share them only
// by a chance far below a lost file's.
std::string launchSeries() {
  std::random_device rd;
  const std::uint64_t bits = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  char out[13];
  std::snprintf(out, sizeof out, "%012llx", static_cast<unsigned long long>(bits & 0xFFFFFFFFFFFFULL));
  return out;
}

}  // namespace

StoreRecordsFile::StoreRecordsFile(fs::path file, SimulatedPurchases& store, Tell tell)
    : file_(std::move(file)), store_(store), tell_(std::move(tell)) {
  store_.setSeries(launchSeries());
  kept_ = store_.saveState();  // a store that sold nothing leaves no file
  std::error_code ec;
  const bool there = fs::exists(fs::symlink_status(file_, ec)) && !ec;
  if (there) {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    if (in && !fs::is_directory(file_, ec)) text << in.rdbuf();
    std::string why = in && !in.bad() && !fs::is_directory(file_, ec) ? store_.loadState(text.str()) : "cannot be read";
    if (why.empty()) {
      kept_ = store_.saveState();
    } else {
      in.close();
      // Never written over: what it held stays where the player can find it.
      fs::path aside;
      for (int n = 1;; ++n) {
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
      }
      fs::rename(file_, aside, ec);
      const std::size_t kept = store_.records().size();
      const std::string read = std::to_string(kept) + (kept == 1 ? " record" : " records") + " it could read";
      if (ec) {
        // What cannot be moved is never written over.
        tell_("the test store's records in " + file_.string() + " are damaged (" + why +
              ") and cannot be moved aside (" + ec.message() + "); the store goes on with the " + read +
              ", and this run keeps nothing it sells");
        file_.clear();
        return;
      }
      tell_("the test store's records in " + file_.string() + " are damaged (" + why + "); they were moved to " +
            aside.string() + ", and the store goes on with the " + read);
      kept_.clear();  // the records read are written anew at once
    }
  }
  store_.onChange([this] { keep(); });
  keep();
}

StoreRecordsFile::~StoreRecordsFile() {
  store_.onChange(nullptr);
  keep();
}

fs::path StoreRecordsFile::besideSave(const fs::path& save) {
  fs::path p = save;
  p += ".store-service";
  return p;
}

// Written whole beside, then moved over the old one: a run cut off at any
// moment leaves the last records whole.
bool StoreRecordsFile::keep() {
  if (file_.empty()) return false;
  std::string now = store_.saveState();
  if (now == kept_) return true;
  fs::path next = file_;
  next += ".new";
  bool ok = false;
  {
    std::ofstream out(next, std::ios::binary | std::ios::trunc);
    out << now;
    out.flush();
    ok = static_cast<bool>(out);
  }
  std::error_code ec;
  if (ok) fs::rename(next, file_, ec);
  if (ok && !ec) {
    kept_ = std::move(now);
    failing_ = false;
    return true;
  }
  fs::remove(next, ec);
  if (!failing_) tell_("cannot keep the test store's records in " + file_.string());
  failing_ = true;
  return false;
}

}  // namespace zuvo::platform
