#pragma once
// A configuration asset with one instance per type, loaded on first use from the
// resource "SingletonAssets/<full type name>" and kept for the rest of the process.
// T derives from SingletonAsset<T>, names itself with kFullTypeName and reads its
// fields in Load, throwing on bad content: either an Engine::ContentError whose lines
// are complete (`file: field: what is wrong`), or any other exception with a
// "field: what is wrong" message, which the log line prefixes with the file:
//
//   class GameConfigSO : public LFramework::SingletonAsset<GameConfigSO> {
//   public:
//       static constexpr std::string_view kFullTypeName = "Game.GameConfigSO";
//       static std::unique_ptr<GameConfigSO> Load(const nlohmann::json& document);
//   };
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "framework/lifecycle/AssetSource.h"

namespace LFramework {

template <class T>
class SingletonAsset {
public:
    static constexpr std::string_view SOSFolderName = "SingletonAssets";

    // The loaded asset; none (reported in the log) while it is missing or unreadable.
    static T* Instance() {
        std::unique_ptr<T>& instance = Remembered();
        if (!instance) instance = LoadAsset();
        return instance.get();
    }

    static std::string ResourcePath() {
        return fmt::format("{}/{}", SOSFolderName, T::kFullTypeName);
    }

protected:
    SingletonAsset() = default;

private:
    static std::unique_ptr<T>& Remembered() {
        static std::unique_ptr<T> instance;
        static const Engine::StaticState::Registration reset{[] { Remembered().reset(); }};
        return instance;
    }

    static std::unique_ptr<T> LoadAsset() {
        const std::string path = ResourcePath();
        const std::optional<nlohmann::json> document = AssetSource::LoadJson(path);
        if (!document) return nullptr;
        try {
            return T::Load(*document);
        } catch (const Engine::ContentError& error) {
            for (const std::string& line : error.Lines()) Engine::Log::Error("{}", line);
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: {}", AssetSource::FileFor(path), error.what());
        }
        return nullptr;
    }
};

}  // namespace LFramework
