/*
 * Holds the one table behind the bus's templates: a type-erased handler list for each event
 * number. The templates read a slot, check its handler type, and store a newly built list back in
 * its place. Once RuntimeInit has subscribed, a finished scene load empties the slots not marked
 * permanent.
 */
#include "framework/events/Messenger.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace LFramework {

namespace {

struct Bus {
    std::array<detail::BusSlot, Game::kGameEventCount> eventTable;
    std::vector<int> permanentMessages;
    bool hooked = false;
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

// Replacing the whole bus drops the handlers, the permanent marks and the hooked flag together, so
// RuntimeInit can subscribe again afterwards.
const Engine::StaticState::Registration kReset{[] { TheBus() = Bus{}; }};

// An enum class can hold any int, so the range is checked before the table is indexed: 31 passes,
// -1 and 32 throw.
std::size_t SlotIndex(Game::GameEvent gameEvent) {
    const int number = static_cast<int>(gameEvent);
    if (number < 0 || number >= Game::kGameEventCount) {
        throw std::out_of_range(fmt::format("{} is not a game event", number));
    }
    return static_cast<std::size_t>(number);
}

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void SceneLoadedCallback(Engine::Scene*, Engine::LoadSceneMode) {
    Messenger::Cleanup();
}

}  // namespace

const detail::BusSlot& Messenger::SlotOf(Game::GameEvent gameEvent) {
    return TheBus().eventTable[SlotIndex(gameEvent)];
}

void Messenger::SetSlot(Game::GameEvent gameEvent, detail::BusSlot slot) {
    // A broadcast under way holds its own reference to the old list, so replacing the slot does
    // not disturb it.
    TheBus().eventTable[SlotIndex(gameEvent)] = std::move(slot);
}

void Messenger::ThrowTypeMismatch(Game::GameEvent gameEvent, const std::type_info& stored,
                                  const std::type_info& used) {
    throw HandlerTypeMismatch(fmt::format("event {} ({}) has handlers of type {}, not {}",
                                          Game::ToString(gameEvent), static_cast<int>(gameEvent),
                                          ReadableName(stored), ReadableName(used)));
}

void Messenger::MarkAsPermanent(Game::GameEvent gameEvent) {
    TheBus().permanentMessages.push_back(static_cast<int>(SlotIndex(gameEvent)));
}

void Messenger::Cleanup() {
    Bus& bus = TheBus();
    for (int number = 0; number < Game::kGameEventCount; ++number) {
        if (std::ranges::find(bus.permanentMessages, number) != bus.permanentMessages.end())
            continue;
        // The stored type goes with the list, so the next handler added may fix a different form.
        bus.eventTable[static_cast<std::size_t>(number)] = {};
    }
}

void Messenger::RuntimeInit() {
    Bus& bus = TheBus();
    // A second subscription would run Cleanup twice for each load.
    if (bus.hooked) return;
    bus.hooked = true;
    Engine::World::Current().scenes().sceneLoaded.Subscribe(&SceneLoadedCallback);
}

}  // namespace LFramework
