#pragma once
// The store's in-app review: the game asks for review information, then launches the
// review flow with it. The world starts with the local stand-in, which prepares the
// store's review page for the application and opens it in the system browser (through
// Engine::Device, http and https only); a real store SDK can take its place.
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class World;

// What a launch needs, as the store handed it out.
struct ReviewInfo {
    std::string reviewPage;
};

class StoreReviewBackend {
public:
    virtual ~StoreReviewBackend() = default;
    // None when the store could not prepare a review of `packageIdentifier`.
    virtual std::optional<ReviewInfo> RequestReviewFlow(const std::string& packageIdentifier) = 0;
    // False when the launch reported an error.
    virtual bool LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class BrowserStoreReview : public StoreReviewBackend {
public:
    std::optional<ReviewInfo> RequestReviewFlow(const std::string& packageIdentifier) override;
    bool LaunchReviewFlow(const ReviewInfo& info) override;
};

class StoreReview {
public:
    explicit StoreReview(World& world);

    static StoreReview& Current();

    StoreReviewBackend& Backend() { return *backend_; }
    void SetBackend(std::unique_ptr<StoreReviewBackend> backend) { backend_ = std::move(backend); }

private:
    std::unique_ptr<StoreReviewBackend> backend_;
};

}  // namespace Engine
