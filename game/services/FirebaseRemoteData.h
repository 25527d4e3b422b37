#pragma once
// The values read from remote configuration: ad switches, capping times and ad unit
// ids. Until a fetch succeeds the values before any fetch are in force; the remote
// service answers the registered defaults for keys its server does not define. The
// field names are the remote keys.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/RemoteConfigSource.h"

namespace Game {

// The ad facade's unit id settings, which the three remote ids start from.
struct AdUnitIds {
    std::string open_ad_id;
    std::string native_ad_id;
    std::string mrec_ad_id;
};

class FirebaseRemoteData {
public:
    int inter_ad_capping_time = 35;  // seconds
    int open_ad_capping_time = 35;   // seconds
    std::string open_ad_id;
    std::string native_ad_id;
    std::string mrec_ad_id;
    bool open_ad_on_off = false;
    bool banner_ad_on_off = true;
    bool native_ad_on_off = true;
    bool mrec_ad_on_off = true;
    bool inter_ad_on_off = true;
    int level_show_rate = 1;
    bool show_rate_off_country = false;

    using Field = std::variant<int FirebaseRemoteData::*, std::string FirebaseRemoteData::*,
                               bool FirebaseRemoteData::*>;
    struct Key {
        std::string_view name;
        Field field;
    };
    // Every remote key, in the order they are read.
    static const std::array<Key, 12> kKeys;

    // The values in force, made on first use with the values before any fetch (the
    // ad facade must have said where its unit ids are by then).
    static FirebaseRemoteData& Current();
    // The defaults registered with the remote service, as text in key order.
    static Engine::RemoteDefaults RegisteredDefaults();
    // Where the values before any fetch take the unit ids from; set by the ad facade.
    static void SetAdUnitIdSource(std::function<AdUnitIds()> source);

    // The text form of one field: decimal, "true"/"false", or the text itself.
    std::string Text(const Key& key) const;

private:
    static FirebaseRemoteData BeforeAnyFetch();
};

}  // namespace Game
