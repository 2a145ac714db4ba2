// The test store's records kept in a file beside the save, so the next launch
// finds what this one sold: both programs keep them this way.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/stand_ins.h"

namespace zuvo::platform {

class StoreRecordsFile {
 public:
  using Tell = std::function<void(const std::string&)>;

  // Reads the file into the store. A file that is not whole is moved aside
  // (FILE.corrupt-N) and said on `tell`; the records it held that can still
  // be read are kept. The store's tokens get a part of this launch's own,
  // and from now on every change is written beside the file and moved over it.
  StoreRecordsFile(std::filesystem::path file, SimulatedPurchases& store, Tell tell);
  // Keeps the last state, as every change did.
  ~StoreRecordsFile();
  StoreRecordsFile(const StoreRecordsFile&) = delete;
  StoreRecordsFile& operator=(const StoreRecordsFile&) = delete;

  // Writes the store's state if it changed since it was last kept; false
  // while the file cannot be written (said once on `tell`).
  bool keep();

  // The file beside a save file.
  static std::filesystem::path besideSave(const std::filesystem::path& save);

 private:
  std::filesystem::path file_;
  SimulatedPurchases& store_;
  Tell tell_;
  std::string kept_;
  bool failing_ = false;
};

}  // namespace zuvo::platform
