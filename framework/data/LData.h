#pragma once
// A stored value that reports its changes. Writing a value equal to the current one
// does nothing; any other value is stored first and then handed to every
// OnDataChanged handler, in the order they were added. Only the value goes into a save
// file; the handlers belong to this run of the game.
//
//   LData<bool> music(true);
//   music.OnDataChanged.Add({this, &MusicPlayer::OnMusicSwitched});
//   music.SetData(false);  // OnMusicSwitched(false)
//
// A holder has an identity (its handlers), so it moves but is never copied.
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/events/Event.h"

namespace LFramework {

template <class T>
class LData {
public:
    LData() = default;
    explicit LData(T defaultValue) : _data(std::move(defaultValue)) {}
    LData(LData&&) = default;
    LData& operator=(LData&&) = default;
    LData(const LData&) = delete;
    LData& operator=(const LData&) = delete;

    const T& Data() const { return _data; }

    void SetData(T value) {
        if (value == _data) return;
        _data = std::move(value);
        OnDataChanged.Raise(_data);
    }

    Event<LData, T> OnDataChanged;

private:
    // Reading a save file fills a holder that nobody watches yet, without a report.
    friend void to_json(nlohmann::json& json, const LData& holder) { json = holder._data; }
    friend void from_json(const nlohmann::json& json, LData& holder) { json.get_to(holder._data); }

    T _data{};
};

}  // namespace LFramework
