#include "engine/storage/CborShape.h"

#include <vector>

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::uint64_t kIndefinite = ~std::uint64_t{0};

class Walk {
public:
    Walk(std::span<const std::uint8_t> bytes, CborLimits limits) : bytes_(bytes), limits_(limits) {}

    std::string Run() {
        if (bytes_.empty()) return "no bytes";
        do {
            bool complete = false;
            if (std::string problem = Item(complete); !problem.empty()) {
                return fmt::format("byte {}: {}", at_, problem);
            }
            if (complete) CountEntry();
        } while (!open_.empty());
        if (at_ != bytes_.size()) return fmt::format("byte {}: bytes after the end", at_);
        return {};
    }

private:
    std::size_t Left() const { return bytes_.size() - at_; }

    // The argument after an initial byte; false when it runs past the end.
    bool Argument(int info, std::uint64_t& value) {
        if (info < 24) {
            value = static_cast<std::uint64_t>(info);
            return true;
        }
        const std::size_t size = std::size_t{1} << (info - 24);
        if (Left() < size) return false;
        value = 0;
        for (std::size_t i = 0; i < size; ++i) value = (value << 8) | bytes_[at_++];
        return true;
    }

    // Opens a container of `count` entries; one of none is complete at once. Each entry
    // takes at least one byte, so a count past the bytes left cannot be true.
    std::string Open(std::uint64_t count, bool& complete) {
        if (count != kIndefinite && count > Left()) {
            return fmt::format("declares {} entries but only {} bytes follow", count, Left());
        }
        if (open_.size() >= limits_.maxDepth) {
            return fmt::format("nested deeper than {} levels", limits_.maxDepth);
        }
        if (count == 0) {
            complete = true;
        } else {
            open_.push_back(count);
        }
        return {};
    }

    // Reads one item's head and whatever of it is not a nested item; `complete` tells
    // whether the item (or the container a break closed) is whole.
    std::string Item(bool& complete) {
        if (Left() == 0) return "the data ends inside an item";
        const std::uint8_t initial = bytes_[at_++];
        const int major = initial >> 5;
        const int info = initial & 31;
        if (info >= 28 && info <= 30) return fmt::format("reserved value {:#04x}", initial);
        if (info == 31) {
            if (major >= 2 && major <= 5) return Open(kIndefinite, complete);
            if (major != 7) return fmt::format("{:#04x} has no indefinite length", initial);
            if (open_.empty() || open_.back() != kIndefinite) return "a break outside a container";
            open_.pop_back();
            complete = true;
            return {};
        }
        std::uint64_t argument = 0;
        if (!Argument(info, argument)) return "the data ends inside an item's head";
        switch (major) {
            case 2:
            case 3:
                if (argument > Left()) {
                    return fmt::format("declares {} bytes but only {} follow", argument, Left());
                }
                at_ += static_cast<std::size_t>(argument);
                complete = true;
                return {};
            case 4:
                return Open(argument, complete);
            case 5:
                if (argument > Left() / 2) {
                    return fmt::format("declares {} pairs but only {} bytes follow", argument,
                                       Left());
                }
                return Open(argument * 2, complete);
            case 6:
                return Open(1, complete);  // a tag: the tagged item follows
            default:
                complete = true;
                return {};  // numbers and simple values
        }
    }

    // Counts a whole item against the containers it completes.
    void CountEntry() {
        while (!open_.empty() && open_.back() != kIndefinite) {
            if (--open_.back() != 0) return;
            open_.pop_back();
        }
    }

    std::span<const std::uint8_t> bytes_;
    CborLimits limits_;
    std::size_t at_ = 0;
    // The entries each open container still holds, or kIndefinite until its break.
    std::vector<std::uint64_t> open_;
};

}  // namespace

std::string CborShapeProblem(std::span<const std::uint8_t> bytes, CborLimits limits) {
    return Walk(bytes, limits).Run();
}

}  // namespace Engine
