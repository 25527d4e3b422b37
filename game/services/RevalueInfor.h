#pragma once
// One ad revenue report: which SDK and network served which ad unit in which
// placement, for how much.
#include <string>

namespace Game {

class RevalueInfor {
public:
    RevalueInfor(std::string sdk, std::string network, std::string id, std::string placement,
                 double revenue, std::string currency)
        : sdk_(std::move(sdk)),
          network_(std::move(network)),
          id_(std::move(id)),
          placement_(std::move(placement)),
          revenue_(revenue),
          currency_(std::move(currency)) {}

    const std::string& SDK() const { return sdk_; }
    const std::string& Network() const { return network_; }
    // The ad unit.
    const std::string& ID() const { return id_; }
    const std::string& Placement() const { return placement_; }
    double Revenue() const { return revenue_; }
    const std::string& Currency() const { return currency_; }

private:
    std::string sdk_;
    std::string network_;
    std::string id_;
    std::string placement_;
    double revenue_;
    std::string currency_;
};

}  // namespace Game
