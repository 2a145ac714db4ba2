// The desktop's purchase service: the test store, as an "Android" one, with
// a purchase screen of its own that the player answers with Buy or Decline.
// No money is taken and nothing goes over the network. What it sold is kept
// in a file beside the save, so a restart finds the records it left.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/stand_ins.h"
#include "platform/store_records_file.h"

namespace zuvo::platform::sdl {
class EventRouter;
}

namespace zuvo::desktop {

class TestStore : public platform::Purchases {
 public:
  // Buy and Decline answer the offer; Ok (or Decline, the back key) closes
  // the screen once it says the pack was delivered.
  enum class Answer { Buy, Decline, Ok };

  // What the purchase screen shows of its pack.
  struct Offer {
    std::string productId;
    std::string pack;   // "100 gems", or the product id for a product of no pack
    std::string price;  // as the store priced it for the game; empty before it did
    bool delivered = false;  // bought, and its record handed to the game
  };

  // An empty path keeps the records in memory only; else they are kept as
  // platform::StoreRecordsFile keeps them, its messages going to stderr.
  explicit TestStore(const std::filesystem::path& stateFile);
  ~TestStore() override;
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  bool supported() const override { return true; }
  std::string implementationName() const override { return "Android"; }
  void attach(platform::PurchaseEvent ev, std::string_view handler, Handler fn) override;
  void detach(platform::PurchaseEvent ev, std::string_view handler) override;
  void setup(const std::string& publicKey) override;
  void loadProducts(const std::vector<std::string>& productIds,
                    const std::vector<std::string>& subscriptionIds) override;
  // Opens the purchase screen; the store answers once the player has.
  void makePurchase(const std::string& productId, int quantity) override;
  void finishPurchase(const platform::Purchase& p) override;
  void consumePurchase(const platform::Purchase& p) override;
  std::vector<platform::Purchase> pendingPurchases() override;
  bool supportsOwnedPurchases() const override { return true; }
  void queryOwnedPurchases() override;

  // The product the purchase screen offers, while it shows.
  std::optional<std::string> screen() const;
  // What it shows, while it does.
  std::optional<Offer> offer() const;
  // The player's answer. The store's answer to the purchase reaches the game
  // at once, before the game comes back; a pack bought and delivered keeps
  // the screen up to say so until Ok, else the screen closes.
  void answer(Answer a);
  // Between two frames: the store's waiting answers reach the game, the game
  // is away exactly while the purchase screen shows, and the records are kept.
  void betweenFrames(platform::sdl::EventRouter& router);

  // The store beneath, for the driver's store-service commands.
  platform::SimulatedPurchases& simulated() { return store_; }

 private:
  platform::SimulatedPurchases store_;
  std::optional<platform::StoreRecordsFile> file_;
  std::optional<std::string> screen_;
  bool delivered_ = false;
};

}  // namespace zuvo::desktop
