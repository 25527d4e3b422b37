#pragma once
// A test world with the framework started (so the lifecycle hub raises save points),
// one empty scene to change to, and looks into the data folder's save files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "engine/storage/WholeFile.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "tests/support/TestWorld.h"

namespace Testing {

class DataBlockWorld : public TestWorld {
protected:
    DataBlockWorld() {
        world().scenes().Register(0, "Home", [](Engine::Scene&) {});
        LFramework::RuntimeInitializeOnLoad();
    }

    void ChangeScene() {
        world().scenes().LoadScene(0);
        StepFrames(1);
    }

    // The decoded save file, or none when there is no file.
    static std::optional<nlohmann::json> Stored(std::string_view fileName) {
        const Engine::ReadResult file = Engine::DataFolder::Read(fileName);
        if (!file.Ok()) return std::nullopt;
        return nlohmann::json::from_cbor(file.bytes);
    }

    // Stores `document` the way the game writes it.
    void Store(std::string_view fileName, const nlohmann::json& document) const {
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(document);
        dataFolder().Put(std::string(fileName), std::string(bytes.begin(), bytes.end()));
    }

    // Counts whole-file writes from here on and fails them while `failure` is set.
    void WatchWrites() {
        Engine::WholeFile::SetWriteFault([this](const std::filesystem::path&) {
            ++writes;
            return failure;
        });
    }
    int writes = 0;
    std::string failure;
};

}  // namespace Testing
