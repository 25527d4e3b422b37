// The local remote-values document and the notification schedule.
#include <chrono>
#include <cstdint>

#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/NotificationSchedule.h"
#include "engine/storage/DataFolder.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/fuzz/FuzzTargets.h"

// One input plays two files in turn: first the remote-values document, then the notification
// schedule. Results are discarded, since only surviving the bytes counts.
int Fuzzing::RemoteValues(const std::uint8_t* data, std::size_t size) {
    Engine::LocalRemoteConfig remote(
        Fuzzing::Put(Engine::LocalRemoteConfig::kFileName, data, size));
    (void)remote.Fetch(std::chrono::seconds(0));
    (void)remote.Activate();
    (void)remote.GetValue("interstitial_capping");
    Engine::DataFolder::SetPath(Fuzzing::Scratch());
    // The folder is redirected and the file written before the schedule is constructed, so it
    // finds this input whenever it reads.
    Fuzzing::Put(std::string(Engine::NotificationSchedule::kFileName), data, size);
    Engine::NotificationSchedule schedule(nullptr);
    (void)schedule.Pending();
    return 0;
}

GLAMORIA_FUZZ_ENTRY(Fuzzing::RemoteValues)
