/*
 * Keeps one shared set of remote values and produces the text defaults for the remote service.
 * Both start from the field initializers plus the unit ids that a registered source supplies. The
 * source may arrive after the shared values were made; the next call of Current then fills in the
 * ids still empty, once.
 */
#include "game/services/FirebaseRemoteData.h"

#include <optional>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace Game {

namespace {

struct State {
    std::optional<FirebaseRemoteData> current;
    std::function<AdUnitIds()> adUnitIdSource;
    // The values in force took their unit ids from the facade.
    bool unitIdsTaken = false;
};

// A unit id nothing has given yet takes the facade's.
void TakeUnitIds(FirebaseRemoteData& values, AdUnitIds ids) {
    // `ids` is this function's own copy, so its strings can be moved out. A field that already has
    // text keeps it, which protects an id read from remote configuration.
    for (auto [field, id] : {std::pair{&FirebaseRemoteData::open_ad_id, &ids.open_ad_id},
                             std::pair{&FirebaseRemoteData::native_ad_id, &ids.native_ad_id},
                             std::pair{&FirebaseRemoteData::mrec_ad_id, &ids.mrec_ad_id}}) {
        if ((values.*field).empty()) values.*field = std::move(*id);
    }
}

State& TheState() {
    static State state;
    // Registered once, on first use; a reset drops the values, the source and the flag together,
    // and references from Current no longer hold after it.
    static const Engine::StaticState::Registration reset{[] { TheState() = State{}; }};
    return state;
}

}  // namespace

using R = FirebaseRemoteData;
// RegisteredDefaults walks this table, so its order is the order of the defaults.
const std::array<R::Key, 12> R::kKeys = {{
    {"inter_ad_capping_time", &R::inter_ad_capping_time},
    {"open_ad_capping_time", &R::open_ad_capping_time},
    {"open_ad_id", &R::open_ad_id},
    {"native_ad_id", &R::native_ad_id},
    {"mrec_ad_id", &R::mrec_ad_id},
    {"open_ad_on_off", &R::open_ad_on_off},
    {"banner_ad_on_off", &R::banner_ad_on_off},
    {"native_ad_on_off", &R::native_ad_on_off},
    {"mrec_ad_on_off", &R::mrec_ad_on_off},
    {"inter_ad_on_off", &R::inter_ad_on_off},
    {"level_show_rate", &R::level_show_rate},
    {"show_rate_off_country", &R::show_rate_off_country},
}};

FirebaseRemoteData& FirebaseRemoteData::Current() {
    State& state = TheState();
    if (!state.current) {
        state.current = BeforeAnyFetch();
        // Stays false without a source, which leaves the late filling below open.
        state.unitIdsTaken = static_cast<bool>(state.adUnitIdSource);
    } else if (!state.unitIdsTaken && state.adUnitIdSource) {
        // Made before the ad facade was there: the facade's ids still count as the values
        // before any fetch.
        TakeUnitIds(*state.current, state.adUnitIdSource());
        // Set even if the source gave empty ids: it is not asked again for these values.
        state.unitIdsTaken = true;
    }
    return *state.current;
}

// Works on a fresh copy, so the switches turned on here stay as they were in Current.
Engine::RemoteDefaults FirebaseRemoteData::RegisteredDefaults() {
    FirebaseRemoteData defaults = BeforeAnyFetch();
    // A server that does not know these switches turns them on.
    defaults.open_ad_on_off = true;
    defaults.show_rate_off_country = true;
    Engine::RemoteDefaults texts;
    for (const Key& key : kKeys) texts.emplace_back(key.name, defaults.Text(key));
    return texts;
}

void FirebaseRemoteData::SetAdUnitIdSource(std::function<AdUnitIds()> source) {
    TheState().adUnitIdSource = std::move(source);
}

std::string FirebaseRemoteData::Text(const Key& key) const {
    // The variant holds a member pointer, and its type picks the branch: inter_ad_capping_time at
    // 35 gives "35", inter_ad_on_off gives "true".
    return std::visit(
        [this](auto member) -> std::string {
            const auto& value = this->*member;
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<V, int>) {
                return std::to_string(value);
            } else {
                return value;
            }
        },
        key.field);
}

FirebaseRemoteData FirebaseRemoteData::BeforeAnyFetch() {
    FirebaseRemoteData values;
    const std::function<AdUnitIds()>& source = TheState().adUnitIdSource;
    if (!source) {
        Engine::Log::Warning("remote values: no ad facade to take the ad unit ids from");
        return values;
    }
    TakeUnitIds(values, source());
    return values;
}

}  // namespace Game
