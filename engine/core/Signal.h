#pragma once
// A list of listeners for one engine notification (scene loaded, paused, ...).
// Listeners may subscribe or unsubscribe while the signal is being raised: the raise
// works on the list as it was when it began, and skips listeners removed meanwhile.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using ConnectionId = std::uint64_t;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    ConnectionId Subscribe(Listener listener) {
        const ConnectionId id = ++lastId_;
        Entries().push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void Unsubscribe(ConnectionId id) {
        auto& entries = Entries();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id == id) {
                *it->listener = nullptr;  // a raise in progress sees it gone
                entries.erase(it);
                return;
            }
        }
    }

    void Clear() {
        for (auto& e : Entries()) *e.listener = nullptr;
        Entries().clear();
    }

    std::size_t Count() const { return entries_ ? entries_->size() : 0; }

    void Raise(Args... args) const {
        if (!entries_ || entries_->empty()) return;
        const std::vector<Entry> snapshot = *entries_;
        for (const Entry& e : snapshot) {
            if (*e.listener) (*e.listener)(args...);
        }
    }

private:
    struct Entry {
        ConnectionId id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry>& Entries() {
        if (!entries_) entries_ = std::make_unique<std::vector<Entry>>();
        return *entries_;
    }
    std::unique_ptr<std::vector<Entry>> entries_;
    ConnectionId lastId_ = 0;
};

}  // namespace Engine
