#pragma once
// Whether the device can reach the internet, as the game asks before anything that needs
// the network. The world starts with a fixed answer (reachable) so tests and scripted runs
// do not depend on the machine; the app installs the operating system's answer, or a
// fixed "not reachable" for --offline.
#include <memory>

namespace Engine {

class World;

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class NetworkBackend {
public:
    virtual ~NetworkBackend() = default;
    virtual NetworkReachability Reachability() const = 0;
};

// Always the same answer.
class FixedNetwork : public NetworkBackend {
public:
    explicit FixedNetwork(NetworkReachability reachability) : reachability_(reachability) {}
    NetworkReachability Reachability() const override { return reachability_; }

private:
    NetworkReachability reachability_;
};

class Network {
public:
    explicit Network(World& world);

    // The current world's answer.
    static NetworkReachability InternetReachability();

    void SetBackend(std::unique_ptr<NetworkBackend> backend) { backend_ = std::move(backend); }
    NetworkReachability Reachability() const { return backend_->Reachability(); }

private:
    std::unique_ptr<NetworkBackend> backend_;
};

}  // namespace Engine
