#pragma once
// Handlers of the event bus and of the framework's events. A Callback is an immutable,
// ordered list of entries, each a method bound to a target object or a free function.
// Two entries are equal when they call the same method on the same target, so a
// handler built again from the same object and method removes the entry added
// earlier. Combining or removing makes a new list; copying and calling never allocate.
//
//   Callback<int> handler(this, &Nail::OnSelectPattern);
//   handler(3);
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace LFramework {

class Messenger;

template <class... Args>
class Callback {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "every handler receives the same argument values, so none may be moved from");

public:
    Callback() = default;

    template <class Target, class Owner>
    requires std::derived_from<Target, Owner> Callback(Target* target,
                                                       void (Owner::*method)(Args...)) {
        if (!target || !method)
            throw std::invalid_argument("a handler needs a target and a method");
        Entry entry;
        entry.target = static_cast<Owner*>(target);
        StoreBits(entry.method, method);
        entry.invoke = &CallMethod<Owner>;
        // A handler of a scene object is skipped once the object is destroyed.
        if constexpr (std::derived_from<Target, Engine::Object>) entry.life = target->Life();
        list_ = std::make_shared<const List>(List{std::move(entry)});
    }

    Callback(void (*function)(Args...)) {
        if (!function) return;
        Entry entry;
        StoreBits(entry.method, function);
        entry.invoke = &CallFunction;
        list_ = std::make_shared<const List>(List{std::move(entry)});
    }

    explicit operator bool() const { return list_ != nullptr; }
    std::size_t Count() const { return list_ ? list_->size() : 0; }

    // Runs the entries in order with the same argument values. The list is held for
    // the whole call, so handlers that add or remove handlers change later calls only.
    void operator()(Args... args) const {
        const std::shared_ptr<const List> list = list_;
        if (!list) return;
        for (const Entry& entry : *list) {
            if (entry.TargetAlive()) entry.invoke(entry, args...);
        }
    }

    // a's entries followed by b's.
    friend Callback operator+(const Callback& a, const Callback& b) {
        if (!a) return b;
        if (!b) return a;
        List joined = *a.list_;
        joined.insert(joined.end(), b.list_->begin(), b.list_->end());
        return Callback(std::make_shared<const List>(std::move(joined)));
    }

    // a without the last run of entries equal to b's entries; a itself when there is
    // no such run.
    friend Callback operator-(const Callback& a, const Callback& b) {
        if (!a || !b || b.Count() > a.Count()) return a;
        const List& from = *a.list_;
        const List& what = *b.list_;
        for (std::size_t start = from.size() - what.size() + 1; start-- > 0;) {
            if (!RunMatches(from, start, what)) continue;
            List rest(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), from.begin() + static_cast<std::ptrdiff_t>(start + what.size()),
                        from.end());
            if (rest.empty()) return {};
            return Callback(std::make_shared<const List>(std::move(rest)));
        }
        return a;
    }

    Callback& operator+=(const Callback& b) { return *this = *this + b; }
    Callback& operator-=(const Callback& b) { return *this = *this - b; }

    // The same entries in the same order.
    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.Count() != b.Count()) return false;
        return a.Count() == 0 || RunMatches(*a.list_, 0, *b.list_);
    }

private:
    friend class Messenger;

    // Member-function pointers are two words on the ABIs we build for.
    using MethodBits = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        void* target = nullptr;  // none for a free function
        MethodBits method{};
        void (*invoke)(const Entry&, Args...) = nullptr;
        std::shared_ptr<const Engine::LifeToken> life;  // set for scene objects

        bool SameAs(const Entry& other) const {
            return target == other.target && invoke == other.invoke && method == other.method;
        }
        bool TargetAlive() const { return !life || life->alive; }
    };
    using List = std::vector<Entry>;

    explicit Callback(std::shared_ptr<const List> list) : list_(std::move(list)) {}

    template <class Pointer>
    static void StoreBits(MethodBits& bits, Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(MethodBits));
        static_assert(std::is_trivially_copyable_v<Pointer>);
        std::memcpy(bits.data(), &pointer, sizeof(Pointer));
    }
    template <class Pointer>
    static Pointer LoadBits(const MethodBits& bits) {
        Pointer pointer;
        std::memcpy(&pointer, bits.data(), sizeof(Pointer));
        return pointer;
    }

    template <class Owner>
    static void CallMethod(const Entry& entry, Args... args) {
        auto method = LoadBits<void (Owner::*)(Args...)>(entry.method);
        (static_cast<Owner*>(entry.target)->*method)(args...);
    }
    static void CallFunction(const Entry& entry, Args... args) {
        LoadBits<void (*)(Args...)>(entry.method)(args...);
    }

    static bool RunMatches(const List& list, std::size_t start, const List& run) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (!list[start + i].SameAs(run[i])) return false;
        }
        return true;
    }

    std::shared_ptr<const List> list_;  // none or non-empty
};

}  // namespace LFramework
