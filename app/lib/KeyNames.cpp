/*
 * Turns a key's name into its code by trying the fixed table, then single capital letters, then
 * the numbered runs. Matching is exact and case-sensitive, and a name that fits nowhere gives
 * nullopt.
 */
#include "app/lib/KeyNames.h"

#include <array>
#include <utility>

namespace Game::App {

namespace {

using Engine::KeyCode;

constexpr std::array<std::pair<std::string_view, KeyCode>, 16> kNamed{{
    {"Escape", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Space", KeyCode::Space},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Delete", KeyCode::Delete},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},
    {"RightAlt", KeyCode::RightAlt},
}};

// Runs of KeyCode values named by a prefix and a counter.
std::optional<KeyCode> FromRun(std::string_view name, std::string_view prefix, KeyCode first,
                               int firstNumber, int count) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view number = name.substr(prefix.size());
    // At most two digits are read, so n stays below 100 and cannot overflow.
    if (number.empty() || number.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : number) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // Keeps one spelling for each key: "F1" is accepted, "F01" is not.
    if (number.size() == 2 && number[0] == '0') return std::nullopt;
    if (n < firstNumber || n >= firstNumber + count) return std::nullopt;
    // Relies on the run's codes being consecutive: "F11" gives F1 + 11 - 1, ten places after F1.
    return static_cast<KeyCode>(static_cast<int>(first) + n - firstNumber);
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const auto& [text, key] : kNamed) {
        if (text == name) return key;
    }
    // Comes before the runs, so a lone "F" is the letter key.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    }
    if (auto key = FromRun(name, "Alpha", KeyCode::Alpha0, 0, 10)) return key;
    return FromRun(name, "F", KeyCode::F1, 1, 12);
}

}  // namespace Game::App
