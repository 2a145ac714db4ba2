// Saved keys, their save routines and the start-up loads.
#include "core/save_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "core/save_keys.h"
#include "core/save_store_routines.h"

namespace zuvo {

namespace {

using platform::StoreValue;
using enum ValueType;

// Parentheses pick the count-and-value constructor, so ints(3, 0) is three zeros. Braces, as in
// the s_roomArr default, list the elements themselves.
IntList ints(std::size_t n, std::int32_t v) { return IntList(n, v); }

// The one name gives both the text that save() searches for and the member pointer, so the two
// cannot drift apart. A row with a single entry leaves its second SaveRoutine with an empty name
// and a null fn.
#define R(name) SaveRoutine{#name, &GameRoot::name, Write::Field}
#define RW(name, write) SaveRoutine{#name, &GameRoot::name, Write::write}

// clang-format off
const std::vector<SaveKey> kKeys = {
  // Frame 2.
  {"s_appOff",         &GameRoot::appOff,         Flag,   false,       {R(saveappOff)}},
  {"s_HpDe",           &GameRoot::HpDe,           Double, 0.0,         {R(saveHpDe)}, "s_timeSeen"},
  {"s_fuelNow",        &GameRoot::fuelNow,        Int,    GameRoot::fuelMax, {R(savefuelNow)}},
  {"s_timeLf",         &GameRoot::timeLf,         Double, 0.0,         {R(savetimeLf)}, "s_timeSeen"},
  {"s_timeSeen",       &GameRoot::timeSeen,       Double, 0.0,         {R(savetimeSeen)}},
  // Frame 7.
  {"s_tutorial",       &GameRoot::tutorialcheck,  Flag,   false,       {RW(saveTutorial, SetTrue)}},
  {"s_coin",           &GameRoot::coin,           Int,    2,           {R(saveCoin)}},
  {"s_jem",            &GameRoot::jem,            Int,    0,           {R(saveJem)}},
  {"s_p_car",          &GameRoot::p_car,          Int,    1,           {R(savePcar)}},
  {"s_p_taxi",         &GameRoot::p_taxi,         Int,    0,           {RW(savePtaxi, One)}},
  {"s_f_shopL",        &GameRoot::f_shopL,        Int,    1,           {R(savef_shopL)}},
  {"s_d_shopL",        &GameRoot::d_shopL,        Int,    1,           {R(saved_shopL)}},
  {"s_l_shopL",        &GameRoot::l_shopL,        Int,    1,           {R(savel_shopL)}},
  {"s_j_shopL",        &GameRoot::j_shopL,        Int,    1,           {R(savej_shopL)}},
  {"s_h_shopL",        &GameRoot::h_shopL,        Int,    1,           {R(saveh_shopL)}},
  {"s_m_shopL",        &GameRoot::m_shopL,        Int,    1,           {R(savem_shopL)}},
  {"s_mt1",            &GameRoot::mt1,            Int,    0,           {R(savemt1)}},
  {"s_mt2",            &GameRoot::mt2,            Int,    0,           {R(savemt2)}},
  {"s_mt3",            &GameRoot::mt3,            Int,    0,           {R(savemt3)}},
  {"s_nowStage",       &GameRoot::nowStage,       Int,    1,           {R(savenowStage)}},
  {"s_maxStage",       &GameRoot::maxStage,       Int,    2,           {R(savemaxStage)}},
  {"s_nowItem",        &GameRoot::nowItem,        Int,    100,         {R(savenowItem)}},
  {"s_gyNum",          &GameRoot::gyNum,          Int,    GameRoot::stgy, {R(savegyNum)}},
  {"s_gy2Num",         &GameRoot::gy2Num,         Int,    GameRoot::stfi, {R(savegy2Num)}},
  {"s_critical",       &GameRoot::critical,       Int,    GameRoot::stc,  {R(savecritical)}},
  {"s_itemOn",         &GameRoot::itemOn,         Flag,   false,       {RW(saveitemOn, True)}},
  {"s_itemDvd",        &GameRoot::itemDvd,        Flag,   false,       {RW(saveitemDvd, True)}},
  {"s_stamina",        &GameRoot::stamina,        Int,    3,           {R(savestamina)}},
  {"s_robotLv",        &GameRoot::robotLv,        Int,    0,           {R(saverobotLv)}},
  {"s_robotHave",      &GameRoot::robotHave,      Flag,   false,       {RW(saverobothaveTrue, True), RW(saverobothaveFalse, False)}},
  {"s_spPoss",         &GameRoot::spPoss,         Flag,   false,       {RW(savespPoss, True)}},
  {"s_skPoss",         &GameRoot::skPoss,         Flag,   false,       {RW(saveskPoss, True)}},
  {"s_dogP",           &GameRoot::dogP,           Int,    0,           {R(savedogP)}},
  {"s_food_p",         &GameRoot::food_p,         Double, 0.0,         {R(savefood_p)}},
  {"s_charaNum",       &GameRoot::charaNum,       Int,    0,           {R(savecharaNum)}},
  {"s_CheckReCarFast", &GameRoot::CheckReCarFast, Flag,   false,       {RW(saveCheckReCarFast, True)}},
  {"s_u_p",            &GameRoot::u_p,            Int,    static_cast<std::int32_t>(GameRoot::lNumP), {R(saveu_p)}},
  {"s_d_p",            &GameRoot::d_p,            Int,    static_cast<std::int32_t>(GameRoot::lNumK), {R(saved_p)}},
  {"s_carReNum",       &GameRoot::carReNum,       Int,    0,           {R(savecarReNum)}},
  {"s_abP",            &GameRoot::abP,            List,   ints(8, 0),  {R(saveabP)}},
  {"s_itemExp",        &GameRoot::itemExp,        List,   ints(16, 0), {R(saveitemExp)}},
  {"s_itemArr",        &GameRoot::itemArr,        List,   ints(16, 0), {R(saveitemArr)}},
  {"s_itemP",          &GameRoot::itemP,          List,   ints(16, 0), {R(saveitemP)}},
  {"s_itemLv",         &GameRoot::itemLv,         List,   ints(16, 0), {R(saveitemLv)}},
  {"s_BtnBt",          &GameRoot::BtnBt,          List,   ints(3, 0),  {R(saveBtnBt)}},
  {"s_laboProduct",    &GameRoot::laboProduct,    List,   ints(21, 0), {R(savelaboProduct)}},
  {"s_abLv",           &GameRoot::abLv,           List,   ints(8, 1),  {R(saveabLv)}},
  {"s_abUp",           &GameRoot::abUp,           List,   ints(8, 0),  {R(saveabUp)}},
  {"s_mapLv",          &GameRoot::mapLv,          List,   ints(12, 0), {R(savemapLv)}},
  {"s_dApp",           &GameRoot::dApp,           List,   ints(3, 0),  {R(savedApp)}},
  {"s_fStamina",       &GameRoot::fStamina,       List,   ints(10, 0), {R(savefStamina)}},
  {"s_sdr",            &GameRoot::sdr,            List,   ints(12, 0), {R(savesdr)}},
  {"s_roomArr",        &GameRoot::roomArr,        List,   IntList{1, 0, 0, 0, 0, 0, 0}, {R(saveroomArr)}},
  {"s_cR",             &GameRoot::cR,             List,   ints(4, 0),  {R(savecR)}},
  {"s_allP",           &GameRoot::allP,           List,   ints(16, 0), {R(saveallP)}},
  {"s_allK",           &GameRoot::allK,           List,   ints(16, 0), {R(saveallK)}},
  {"s_allSPp",         &GameRoot::allSPp,         List,   ints(4, 0),  {R(saveallSPp)}},
  {"s_allSPk",         &GameRoot::allSPk,         List,   ints(4, 0),  {R(saveallSPk)}},
  {"s_h_level",        &GameRoot::h_level,        Int,    1,           {R(saveh_level)}},
  {"s_carLv",          &GameRoot::carLv,          Int,    8,           {R(savecarLv)}},
  {"s_twP",            &GameRoot::twP,            Int,    GameRoot::twNum, {R(savetwP)}},
  {"s_kakin",          &GameRoot::kakin,          Flag,   false,       {RW(savekakin, SetTrue)}},
  {"s_CheckReCar",     &GameRoot::CheckReCar,     Flag,   false,       {R(saveCheckReCar)}},
  {"s_fdCt",           &GameRoot::fdCt,           List,   ints(3, GameRoot::refoodP), {R(savefdCt)}},
  {"s_nowSe",          &GameRoot::nowSe,          Uint,   2u,          {R(savenowSe)}},
  {"s_nowBgm",         &GameRoot::nowBgm,         Uint,   2u,          {R(savenowBgm)}},
  // Frame 8.
  {"s_nhp_h",          &GameRoot::nhp_h,          Double, std::monostate{}, {R(savenhp_h)}},
  // Frame 28.
  {"s_charaP",         &GameRoot::charaP,         List,   ints(6, 0),  {R(savecharaP)}},
};
// clang-format on

#undef R
#undef RW

const SaveKey& row(std::string_view key) { return saveKey(key); }

// Gives kKeys.size() when no row has the key; saveKey() and isSavedKey() test for that value
// before they use the position.
std::size_t indexOf(std::string_view key) {
  auto it = std::find_if(kKeys.begin(), kKeys.end(), [&](const SaveKey& k) { return k.key == key; });
  return static_cast<std::size_t>(it - kKeys.begin());
}

// The variant's member pointer decides which StoreValue alternative comes out, so a row's type
// must name the same type as its field. If they differed, a saved value would fail holdsType() at
// the next load and be replaced by the default.
StoreValue fieldValue(const GameRoot& root, const SaveKey& row) {
  return std::visit([&](auto p) { return StoreValue(root.*p); }, row.field);
}

// A save routine without a row is a slip in the table above, never a player's
// doing: it stops a debug build at once and is traced where players are.
void noSuchRoutine(const GameRoot& root, std::string_view routine) {
  const std::string what = root.path() + ": no saved key has the save routine \"" + std::string(routine) + "\"";
#ifdef NDEBUG
  root.stage().trace(what);
#else
  // Printed before the abort, since abort() ends the process without unwinding and the message
  // would otherwise be lost.
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
#endif
}

}  // namespace

std::span<const SaveKey> saveKeys() { return kKeys; }

// The reference points into the constant table and stays valid for the whole run. sharedLists_
// relies on this, as it keeps the addresses of rows.
const SaveKey& saveKey(std::string_view key) {
  std::size_t i = indexOf(key);
  if (i == kKeys.size()) throw std::out_of_range("no saved key " + std::string(key));
  return kKeys[i];
}

bool isSavedKey(std::string_view key) {
  // The ledger of credited purchases (store/purchases.cpp) lives outside the table.
  return indexOf(key) != kKeys.size() || key == "s_gemLedger";
}

// Asks for the exact alternative and converts nothing: a double under an Int key counts as the
// wrong type, and a null matches none of the five.
bool holdsType(ValueType type, const StoreValue& v) {
  switch (type) {
    case Flag: return std::holds_alternative<bool>(v);
    case Int: return std::holds_alternative<std::int32_t>(v);
    case Uint: return std::holds_alternative<std::uint32_t>(v);
    case Double: return std::holds_alternative<double>(v);
    case List: return std::holds_alternative<IntList>(v);
  }
  return false;
}

// ---- SaveStore --------------------------------------------------------------

std::optional<StoreValue> SaveStore::read(const SaveKey& row) const {
  std::optional<StoreValue> v;
  try {
    v = store_.get(std::string(row.key));
  } catch (...) {
    // An unreadable value is as good as a missing one.
    return std::nullopt;
  }
  // A value of the wrong type is reported just like a missing key, which is what makes ensure()
  // write the default over it.
  if (!v || !holdsType(row.type, *v)) return std::nullopt;
  return v;
}

// Compares addresses, not key names, so the row passed in must be the one in the table; a copy of
// a SaveKey would never be found.
bool SaveStore::shared(const SaveKey& row) const {
  return std::find(sharedLists_.begin(), sharedLists_.end(), &row) != sharedLists_.end();
}

void SaveStore::ensure(GameRoot& root, const SaveKey& row, const StoreValue& def) {
  if (read(row)) return;
  // From here on the field is what sync() writes, so it must hold the default before the row joins
  // sharedLists_. Otherwise the next flush would put the field's old content over the default.
  // Fields of other types stay untouched until take().
  if (auto* list = std::get_if<IntList GameRoot::*>(&row.field)) {
    root.*(*list) = std::get<IntList>(def);
    if (!shared(row)) sharedLists_.push_back(&row);
  }
  store_.set(std::string(row.key), def);
}

void SaveStore::take(GameRoot& root, const SaveKey& row) {
  auto v = read(row);
  if (!v) return;  // the default could not be kept either: the field keeps what it holds
  std::visit(
      [&](auto p) {
        using T = std::decay_t<decltype(root.*p)>;
        // For s_roomArr, whose default has seven entries, a stored {1, 1} becomes {1, 1, 0, 0, 0,
        // 0, 0}, while a stored list of nine is cut to its first seven. Code that indexes a loaded
        // list can therefore count on the default's length.
        if constexpr (std::is_same_v<T, IntList>) {
          IntList list = std::get<IntList>(*v);
          const auto& def = std::get<IntList>(row.def);
          // A list of the wrong length keeps its stored entries and is padded from the default.
          for (std::size_t i = list.size(); i < def.size(); ++i) list.push_back(def[i]);
          list.resize(def.size());
          root.*p = std::move(list);
          if (!shared(row)) sharedLists_.push_back(&row);
          // The mended list goes back under its key, so the store holds the same entries as the
          // field and later comparisons in sync() start from equal.
          store_.set(std::string(row.key), root.*p);
        } else {
          root.*p = std::get<T>(*v);
        }
      },
      row.field);
}

// The order matters: ensure() first leaves a value of the right type under the key, so that take()
// has something to read on a first start too.
void SaveStore::load(GameRoot& root, const SaveKey& row) {
  ensure(root, row, row.def);
  take(root, row);
}

// Only for list rows, since std::get throws for any other field type. sharedLists_ meets this
// because ensure() and take() add a row only when its field is an IntList.
void SaveStore::sync(GameRoot& root, const SaveKey& row) {
  const IntList& now = root.*std::get<IntList GameRoot::*>(row.field);
  const std::string key(row.key);
  if (!store_.holdsList(key, now)) store_.set(key, now);
}

void SaveStore::syncSharedLists(GameRoot& root) {
  for (const SaveKey* row : sharedLists_) sync(root, *row);
}

bool SaveStore::flush(GameRoot& root) {
  ++asked_;
  // While held, true means only that the flush is owed, not that anything has reached the device.
  // However many are asked for, held_ remembers a single one.
  if (holds_ > 0) {
    held_ = true;
    return true;
  }
  try {
    // Runs before the commit so that a list changed directly in its field, with no save routine
    // called, goes out with whatever key asked for the flush.
    syncSharedLists(root);
    store_.flush();
    return true;
  } catch (...) {
    // A failed flush keeps the values in memory for the next one; the player is never told.
    return false;
  }
}

void SaveStore::release(GameRoot& root) {
  // With two holds and three saves, the first release takes holds_ from 2 to 1 and returns, and
  // the second reaches 0 and flushes once. Each release needs its own hold: an extra one would
  // make the count negative, and the next hold would then defer nothing.
  if (--holds_ > 0 || !held_) return;
  // Cleared before the flush, so a hold that starts later owes nothing unless a new save asks for
  // it.
  held_ = false;
  flush(root);
}

// Unlike read(), this does not check the type, because a key outside the table has no row to check
// against; the caller has to look at which alternative it got.
std::optional<StoreValue> SaveStore::stored(const std::string& key) const {
  try {
    return store_.get(key);
  } catch (...) {
    return std::nullopt;
  }
}

void SaveStore::save(GameRoot& root, std::string_view routine) {
  for (const SaveKey& row : kKeys) {
    for (const SaveRoutine& r : row.routines) {
      if (r.name != routine) continue;
      // A list that has not been loaded yet is not shared, so it falls through to the general path
      // and is written from its field without a comparison.
      if (r.write == Write::Field && shared(row)) {
        // Only a change of a list is copied into the store.
        sync(root, row);
        // Under a hold this returns before syncing any list, so the sync() above is what puts this
        // list into the store right away.
        flush(root);
        return;
      }
      StoreValue v;
      switch (r.write) {
        case Write::Field: v = fieldValue(root, row); break;
        // The fixed values ignore the field: saverobothaveTrue writes true whatever robotHave
        // holds, and the field is not changed to match.
        case Write::True: v = true; break;
        case Write::False: v = false; break;
        case Write::One: v = std::int32_t{1}; break;
        case Write::SetTrue:
          // Needs a bool field, since std::get throws for any other; each row marked SetTrue has
          // one.
          root.*std::get<bool GameRoot::*>(row.field) = true;
          v = true;
          break;
      }
      store_.set(std::string(row.key), std::move(v));
      // saveHpDe, for example, sets s_HpDe and then s_timeSeen from its field, and the single
      // flush below commits both. Flushing between them could leave a stamp on the device without
      // its reading.
      if (!row.with.empty()) store_.set(std::string(row.with), fieldValue(root, saveKey(row.with)));
      flush(root);
      return;
    }
  }
  // Reached only when no row matched, as each match returns. In a release build the call then ends
  // with nothing written and no flush asked for.
  noSuchRoutine(root, routine);
}

// ---- Save routines ------------------------------------------------------------

#define ZUVO_SAVE_ROUTINE(name) \
  void GameRoot::name() { saveStore_.save(*this, #name); }
// Makes one body per name, so saveCoin() calls save(*this, "saveCoin"), which finds the row
// holding R(saveCoin). A name in this list without a row still compiles and shows up only when
// called, in noSuchRoutine().
ZUVO_SAVE_KEY_ROUTINES(ZUVO_SAVE_ROUTINE)
#undef ZUVO_SAVE_ROUTINE

void GameRoot::saveMt() {
  // Each of the three asks for its own flush; they become one commit only when the caller holds
  // the store.
  savemt1();
  savemt2();
  savemt3();
}

void GameRoot::syncSharedLists() { saveStore_.syncSharedLists(*this); }

// ---- Start-up loads --------------------------------------------------------------

void GameRoot::loadLifecycleKeys() {
  services_.system.excludeStoreFromBackup();
  // Loaded first because appOff decides below whether the stored s_HpDe is taken and whether it
  // counts as a stamp.
  saveStore_.load(*this, row("s_appOff"));
  // The time of leaving means something only once the app has been away.
  const SaveKey& hpDe = row("s_HpDe");
  // The key gets its default either way, but the field takes the stored value only when appOff is
  // set; otherwise HpDe keeps what it holds.
  saveStore_.ensure(*this, hpDe, hpDe.def);
  if (appOff) saveStore_.take(*this, hpDe);
  saveStore_.load(*this, row("s_fuelNow"));
  saveStore_.load(*this, row("s_timeLf"));
  saveStore_.load(*this, row("s_timeSeen"));
  // A reading that is no number says nothing; and a save made before this
  // key existed still knows its stamps were seen.
  if (!std::isfinite(timeSeen)) timeSeen = 0;
  // kNaN stands for "no stamp" and is dropped by the finite test. With timeSeen 0, timeLf 500 and
  // HpDe 700, the result is 700 when appOff is set and 500 when it is not. timeSeen is only ever
  // raised here.
  for (double stamp : {timeLf, appOff ? HpDe : kNaN}) {
    if (std::isfinite(stamp) && stamp > timeSeen) timeSeen = stamp;
  }
}

void GameRoot::loadSavedFields() {
  // The range goes by table position, both ends included, so the order of the rows matters. A key
  // added between these two is loaded here with no further change; one added outside needs a load
  // of its own.
  const std::size_t first = indexOf("s_tutorial");
  const std::size_t last = indexOf("s_nowBgm");
  const std::size_t coinAt = indexOf("s_coin");
  for (std::size_t i = first; i <= last; ++i) {
    if (i == coinAt) {
      // Both currencies get their defaults before either is taken.
      saveStore_.ensure(*this, kKeys[i], kKeys[i].def);
      // Relies on s_jem standing directly after s_coin in the table; a row put between them would
      // be treated as the second currency.
      saveStore_.ensure(*this, kKeys[i + 1], kKeys[i + 1].def);
      saveStore_.take(*this, kKeys[i]);
      saveStore_.take(*this, kKeys[i + 1]);
      // Together with the loop's own step this passes over s_jem, which has just been taken.
      ++i;
      continue;
    }
    saveStore_.load(*this, kKeys[i]);
  }
  // Has to follow the loop, since it tests the nowStage that the loop has loaded.
  fixFinalBossStage();
  savedFieldsLoaded_ = true;
}

void GameRoot::loadHeroHp() {
  const SaveKey& hp = row("s_nhp_h");
  // The row's own default is null, so load() would not do here. mhp_h must already be worked out,
  // because on a first start it is what gets stored as the current HP.
  saveStore_.ensure(*this, hp, mhp_h);
  saveStore_.take(*this, hp);
}

void GameRoot::loadCharaP() {
  charaP.clear();
  saveStore_.load(*this, row("s_charaP"));
  // The last load: the defaults of a first start reach the device together,
  // and a warm start, having written nothing, commits nothing.
  saveStore_.flush(*this);
}

void GameRoot::fixFinalBossStage() {
  // The final-boss fight cannot be resumed; the robot is kept for this run only.
  if (nowStage != 10) return;
  // Set before savenowStage(), which writes whatever the field holds. A save at stage 10 thus
  // resumes at 9, and any other stage returns above untouched.
  nowStage = 9;
  savenowStage();
  // Writes false under s_robotHave but leaves the robotHave field as loaded, which is how the
  // robot lasts for this run and is gone at the next load.
  saverobothaveFalse();
}

}  // namespace zuvo
