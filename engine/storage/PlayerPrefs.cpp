/*
 * Keeps the settings in one process-wide map, filled from the JSON file by the first call that
 * needs them. Getters and setters go through Loaded(), which reads the file at most once until
 * Reset. Setters and deletions mark the store as changed only when something really differs, and
 * Save writes the whole map only when that mark is set. Nothing here locks the shared store, so
 * calls must not overlap on different threads.
 */
#include "engine/storage/PlayerPrefs.h"

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    bool loaded = false;
    // Set only after Loaded() has run, so a changed store holds the file's settings as well as the
    // new ones. Save relies on this when it writes the map without loading first.
    bool changed = false;
    Values values;
};

Store gStore;
const StaticState::Registration kReset{[] { PlayerPrefs::Reset(); }};

// In the file an int is a JSON integer, a float a JSON decimal number (written with a
// fraction, so 1.0f stays a float) and a string a string.
std::optional<Value> ValueFrom(const nlohmann::json& entry) {
    if (entry.is_number_integer()) return IntFromJson(entry);
    if (entry.is_number_float()) return FloatFromJson(entry);
    if (entry.is_string()) return entry.get<std::string>();
    return std::nullopt;
}

// The settings of a file's text, or why they could not be taken from it.
std::variant<Values, std::string> ValuesFrom(std::string_view text) {
    const JsonResult parsed = ParseJson(text, PlayerPrefs::kFileName);
    if (!parsed.Ok()) return parsed.error;
    if (!parsed.value.is_object()) {
        return fmt::format("{}: expected an object of settings", PlayerPrefs::kFileName);
    }
    Values values;
    for (const auto& [key, entry] : parsed.value.items()) {
        // One entry of another kind (true, null, an array, an object) rejects the whole file
        // rather than being skipped, so settings are taken in full or not at all.
        std::optional<Value> value = ValueFrom(entry);
        if (!value) {
            return fmt::format("{}: {}: expected an integer, a float or a string",
                               PlayerPrefs::kFileName, key);
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

// Failures end in an empty map, not an error. A missing file is the normal first start and gives
// no warning.
Values Load() {
    const ReadResult read = DataFolder::Read(PlayerPrefs::kFileName);
    if (read.status == ReadStatus::Missing) return {};
    if (!read.Ok()) {
        Log::Warning("settings start empty: {}", read.error);
        return {};
    }
    auto values = ValuesFrom(read.Text());
    if (auto* problem = std::get_if<std::string>(&values)) {
        Log::Warning("settings start empty: {}", *problem);
        return {};
    }
    return std::get<Values>(std::move(values));
}

Values& Loaded() {
    if (!gStore.loaded) {
        gStore.values = Load();
        // Set after a failed read too, so the warning comes once and not on each lookup.
        gStore.loaded = true;
    }
    return gStore.values;
}

// T must be exactly one of the types in Value. There is no conversion between them: after
// SetInt("volume", 3), GetFloat("volume", 0.5f) finds an int and gives 0.5.
template <class T>
T Get(std::string_view key, T defaultValue) {
    const Values& values = Loaded();
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Set(std::string_view key, Value value) {
    Values& values = Loaded();
    const auto it = values.find(key);
    // Variants are equal only if type and value both match. Storing int 1 over int 1 changes
    // nothing, while storing 1.0f over int 1 replaces it and marks the store.
    if (it != values.end() && it->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    gStore.changed = true;
}

std::string FileText(const Values& values) {
    nlohmann::json file = nlohmann::json::object();
    for (const auto& entry : values) {
        nlohmann::json& field = file[entry.first];
        std::visit([&](const auto& v) { field = v; }, entry.second);
    }
    // Text that is not UTF-8 is stored with U+FFFD in place of the bad bytes rather
    // than failing the save.
    return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The default becomes a std::string so that T is a type Value can hold; a string_view is not.
    return Get(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: such a value would spoil the whole file.
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("setting {}: a float must be finite", key));
    }
    Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Loaded().contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Values& values = Loaded();
    const auto it = values.find(key);
    // Deleting an unknown key is no change, so it does not cause a write.
    if (it == values.end()) return;
    values.erase(it);
    gStore.changed = true;
}

void PlayerPrefs::DeleteAll() {
    Values& values = Loaded();
    if (values.empty()) return;
    values.clear();
    // The next Save then writes an empty object; the file itself is not deleted.
    gStore.changed = true;
}

WriteResult PlayerPrefs::Save() {
    if (!gStore.changed) return WriteResult::Done();
    WriteResult result = DataFolder::Write(kFileName, FileText(gStore.values));
    // After a failed write the mark stays, so the next Save tries again with the same settings.
    if (result.Ok()) gStore.changed = false;
    return result;
}

void PlayerPrefs::SaveAtSavePoints(World& world) {
    auto save = [] {
        if (const WriteResult result = Save(); !result.Ok()) {
            Log::Error("settings not saved: {}", result.Error());
        }
    };
    // The event also reports the return from the background, with false; only the way out saves.
    world.applicationPaused.Subscribe([save](bool paused) {
        if (paused) save();
    });
    // A quit soon after a pause costs no second write, since Save does nothing while the store is
    // unchanged.
    world.applicationQuitting.Subscribe(save);
}

void PlayerPrefs::Reset() {
    // Also clears `loaded` and `changed`: edits not yet saved are lost, and a Save right after
    // this writes nothing.
    gStore = Store{};
}

}  // namespace Engine
