#pragma once
// One parameter of an attribution event.
#include <string>

namespace Game {

struct AppsflyerParams {
    AppsflyerParams(std::string key, std::string value)
        : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    std::string value;
};

}  // namespace Game
