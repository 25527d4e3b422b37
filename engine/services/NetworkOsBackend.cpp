/*
 * Walks the system's list of network interfaces and stops at the first that qualifies. It looks at
 * local interface state and sends nothing over the network.
 */
#include "engine/services/NetworkOsBackend.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Engine {

NetworkReachability NetworkOsBackend::Reachability() const {
    ifaddrs* interfaces = nullptr;
    // A failed query counts as not reachable.
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
        const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        const bool loopback = i->ifa_flags & IFF_LOOPBACK;
        // An entry may carry no address at all, hence the null test before reading its family.
        const bool addressed = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET ||
                                               i->ifa_addr->sa_family == AF_INET6);
        reachable = up && !loopback && addressed;
    }
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                     : NetworkReachability::NotReachable;
}

}  // namespace Engine
