/*
 * Sends game events to the analytics sink and brings remote values into FirebaseRemoteData. Start
 * waits, then runs a coroutine chain in which each asynchronous service call is awaited before the
 * next begins. A missing dependency or a failed fetch ends the chain early. The level events build
 * on LogEventWithParameter, and the reading goes through the three FirebaseTo converters, which
 * share the trimming. Both services are looked up in the current world at each use.
 */
#include "game/services/HandleFireBase.h"

#include <charconv>
#include <chrono>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/ServiceBackends.h"
#include "game/services/FirebaseRemoteData.h"

namespace Game {

namespace {

// The analytics service's standard user property for how the player signed up.
constexpr std::string_view kSignUpMethod = "sign_up_method";

// The result is a view into text, so it must not outlive those characters. For " 42 " first is 1
// and the last kept index is 2, giving a length of 2 - 1 + 1 = 2; blank or empty text gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// A decimal integer with an optional sign, nothing else, within range.
std::optional<int> ParseInt(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped here. The inner
    // check keeps "+-5" from then passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end refuses trailing characters: "12px" stops after 12 and gives none. Empty text
    // and values outside the range of int come back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// lowerCase must already be in lower case, since only text is folded, and only for the letters A
// to Z.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerCase[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void HandleFireBase::Start() {
    StartCoroutine(IEInitializeAfterDelay());
}

Engine::Routine HandleFireBase::IEInitializeAfterDelay() {
    co_await Engine::WaitForSeconds{kInitializeDelaySeconds};
    Initialize();
}

void HandleFireBase::Initialize() {
    StartCoroutine(IEInitialize());
}

Engine::Routine HandleFireBase::IEInitialize() {
    Engine::ServiceCall<Engine::DependencyStatus> check = Analytics().CheckDependencies();
    co_await check.Done();
    // On this exit collection is not switched on and no remote value is read, so
    // FirebaseRemoteData keeps what it held.
    if (check.Result() != Engine::DependencyStatus::Available) {
        Engine::Log::Error("Could not resolve all Firebase dependencies: {}",
                           Engine::ToString(check.Result()));
        co_return;
    }
    Analytics().SetCollectionEnabled(true);
    Analytics().SetUserProperty(kSignUpMethod, "Google");

    // The defaults go in before the fetch so that a key without a server value still has one to
    // read.
    Engine::ServiceCall<bool> defaults =
        RemoteConfig().SetDefaults(FirebaseRemoteData::RegisteredDefaults());
    co_await defaults.Done();

    Engine::ServiceCall<bool> fetch = RemoteConfig().Fetch(std::chrono::seconds{0});
    co_await fetch.Done();
    if (!fetch.Result()) {
        Engine::Log::Message("remote values: the fetch failed; the values before any fetch hold");
        co_return;
    }
    // Fetched values become readable only once activated, so the reading has to come after this.
    // The result is not consulted: the values are read either way.
    Engine::ServiceCall<bool> activation = RemoteConfig().Activate();
    co_await activation.Done();
    ReadRemoteValues();
}

void HandleFireBase::ReadRemoteValues() const {
    FirebaseRemoteData& data = FirebaseRemoteData::Current();
    for (const FirebaseRemoteData::Key& key : FirebaseRemoteData::kKeys) {
        // key.field is a variant of member pointers. The visitor takes the field's type from it
        // and picks the matching converter at compile time; a type other than int or bool must
        // accept a string.
        const bool read = std::visit(
            [&](auto member) {
                using V = std::decay_t<decltype(data.*member)>;
                std::optional<V> value;
                if constexpr (std::is_same_v<V, int>) {
                    value = FirebaseToInt(key.name);
                } else if constexpr (std::is_same_v<V, bool>) {
                    value = FirebaseToBool(key.name);
                } else {
                    value = FirebaseToString(key.name);
                }
                // The field is written only after a successful parse, so a bad value leaves the
                // previous one in place.
                if (value) data.*member = std::move(*value);
                return value.has_value();
            },
            key.field);
        // Keys before this one keep their newly read values and later ones keep their old values,
        // so the order of kKeys matters. Text keys cannot stop the loop, because FirebaseToString
        // returns a string even for blank input.
        if (!read) {
            Engine::Log::Warning("remote values: {} = \"{}\" does not parse; reading stops here",
                                 key.name, RemoteConfig().GetValue(key.name));
            return;
        }
        Engine::Log::Message("remote values: {} = {}", key.name, data.Text(key));
    }
}

void HandleFireBase::LogEventWithParameter(const std::string& eventName,
                                           const std::vector<FirebaseParam>& args) {
    std::vector<Engine::AnalyticsParameter> parameters;
    parameters.reserve(args.size());
    for (const FirebaseParam& arg : args) parameters.push_back({arg.Key(), arg.Value()});
    Analytics().LogEvent(eventName, parameters);

    // The match is anywhere in the name and is case-sensitive: "my_tutorial_2" is echoed to the
    // log, "Tutorial" is not.
    if (eventName.find("tutorial") != std::string::npos) {
        // A default FirebaseParam stands in when there are no args, because front on an empty
        // vector is undefined.
        const FirebaseParam first = args.empty() ? FirebaseParam() : args.front();
        Engine::Log::Message("eventName {} | Key: {} | Value: {}", eventName, first.Key(),
                             first.Value());
    }
}

void HandleFireBase::LogEventWithString(const std::string& eventName) {
    Analytics().LogEvent(eventName, {});
}

void HandleFireBase::LogEventStart(int level) {
    LogEventWithParameter("level_start", {{"level", level}});
}

void HandleFireBase::LogEventStart(int level, int currentGold, const std::string& playType) {
    LogEventWithParameter(
        "level_start", {{"level", level}, {"current_gold", currentGold}, {"play_type", playType}});
}

void HandleFireBase::LogEventComplete(int level, int timeplayed) {
    LogEventWithParameter("level_complete", {{"level", level}, {"timeplayed", timeplayed}});
}

void HandleFireBase::LogEventComplete(int level, int timeplayed, const std::string& playType) {
    LogEventWithParameter("level_complete",
                          {{"level", level}, {"timeplayed", timeplayed}, {"play_type", playType}});
}

void HandleFireBase::LogEventFail(int level, int failcount) {
    LogEventWithParameter("level_fail", {{"level", level}, {"failcount", failcount}});
}

void HandleFireBase::LogEventFail(int level, int failcount, const std::string& playType) {
    LogEventWithParameter("level_fail",
                          {{"level", level}, {"failcount", failcount}, {"play_type", playType}});
}

// Goes to the sink directly, because LogEventWithParameter would turn the revenue into text like
// the other parameters.
void HandleFireBase::LogAdImpression(const RevalueInfor& infor) {
    Analytics().LogEvent("ad_impression", {{"ad_platform", infor.SDK()},
                                           {"ad_source", infor.Network()},
                                           {"ad_unit_name", infor.ID()},
                                           {"ad_format", infor.Placement()},
                                           {"value", infor.Revenue()},
                                           {"currency", infor.Currency()}});
}

std::optional<int> HandleFireBase::FirebaseToInt(std::string_view key) const {
    return ParseInt(Trimmed(RemoteConfig().GetValue(key)));
}

std::string HandleFireBase::FirebaseToString(std::string_view key) const {
    return std::string(Trimmed(RemoteConfig().GetValue(key)));
}

std::optional<bool> HandleFireBase::FirebaseToBool(std::string_view key) const {
    // The text is held in a named string because Trimmed returns a view, which both comparisons
    // below still read.
    const std::string value = RemoteConfig().GetValue(key);
    const std::string_view text = Trimmed(value);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

Engine::AnalyticsSink& HandleFireBase::Analytics() {
    return Engine::World::Current().Service<Engine::ServiceBackends>().Analytics();
}

Engine::RemoteConfigSource& HandleFireBase::RemoteConfig() {
    return Engine::World::Current().Service<Engine::ServiceBackends>().RemoteConfig();
}

}  // namespace Game
