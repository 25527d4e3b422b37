#pragma once
// The analytics and remote-configuration facade. It starts the services half a second
// after its first frame: a dependency check, then analytics collection, then the
// remote values (defaults, a fetch that always asks the server, activation, and the
// reading into FirebaseRemoteData). Events are fire and forget.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/lifecycle/SceneSingleton.h"
#include "game/services/FirebaseParam.h"
#include "game/services/RevalueInfor.h"

namespace Engine {
class AnalyticsSink;
class RemoteConfigSource;
}  // namespace Engine

namespace Game {

class HandleFireBase : public LFramework::SceneSingleton<HandleFireBase> {
public:
    static constexpr std::string_view kFullTypeName = "Game.HandleFireBase";
    static constexpr float kInitializeDelaySeconds = 0.5f;

    // Starts the services; the steps finish on later frames.
    void Initialize();

    // Each parameter becomes a text parameter of the event, in order.
    void LogEventWithParameter(const std::string& eventName,
                               const std::vector<FirebaseParam>& args);
    void LogEventWithString(const std::string& eventName);
    void LogEventStart(int level);
    void LogEventStart(int level, int currentGold, const std::string& playType);
    void LogEventComplete(int level, int timeplayed);
    void LogEventComplete(int level, int timeplayed, const std::string& playType);
    void LogEventFail(int level, int failcount);
    void LogEventFail(int level, int failcount, const std::string& playType);
    // "ad_impression" for one revenue report; the revenue goes as a number.
    void LogAdImpression(const RevalueInfor& infor);

    // The remote value of `key`, trimmed of surrounding white space, as a decimal
    // integer, as text, or as a switch ("true"/"false" in any letter case). None
    // when it does not parse.
    std::optional<int> FirebaseToInt(std::string_view key) const;
    std::string FirebaseToString(std::string_view key) const;
    std::optional<bool> FirebaseToBool(std::string_view key) const;

protected:
    void Start() override;

private:
    Engine::Routine IEInitializeAfterDelay();
    Engine::Routine IEInitialize();
    // Reads every key in order into FirebaseRemoteData, stopping at the first value
    // that does not parse.
    void ReadRemoteValues() const;

    static Engine::AnalyticsSink& Analytics();
    static Engine::RemoteConfigSource& RemoteConfig();
};

}  // namespace Game
