#pragma once
// Stored key/value settings: integers, floats and strings under string keys, kept in
// one JSON file in the data folder. The file is read on first use; changes stay in
// memory until Save, which replaces the file atomically. A file that cannot be read
// or parsed counts as empty (one warning line) and is left alone until the next save.
#include <string>
#include <string_view>

#include "engine/storage/FileResults.h"

namespace Engine {

class World;

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "PlayerPrefs.json";

    // A value stored under another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    // Throws std::invalid_argument for NaN or infinity, which the file cannot hold.
    static void SetFloat(std::string_view key, float value);
    // Keys and strings are UTF-8; bad bytes are saved as U+FFFD.
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the settings if anything changed since they were loaded or last saved.
    static WriteResult Save();
    // Saves when the application goes to the background or quits, logging a failure.
    static void SaveAtSavePoints(World& world);

    // Forgets the settings in memory without saving; the next use reads the file again.
    static void Reset();
};

}  // namespace Engine
