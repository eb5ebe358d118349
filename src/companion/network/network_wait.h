#pragma once
// A bounded wait for a usable Wi-Fi connection (wifi.h) that wakes on
// events, not on a clock: the kernel's link, address and route changes
// (a netlink socket, as on the e-reader, where the interface and its
// default route come and go) and changes to the files that stand for the
// network when they lie in an ordinary folder (inotify; a test's folders, or
// a device whose files are elsewhere). Each event reads the state again.

#include <chrono>

#include "companion/process/wait_stop.h"
#include "companion/network/wifi.h"

namespace lumbra::companion {

enum class NetworkWait { Usable, TimedOut, Stopped };

/// Waits until the network at `places` is usable, `deadline` passes or
/// `stop` came.
NetworkWait wait_for_network(const NetworkPlaces& places, std::chrono::steady_clock::time_point deadline,
                             const WaitStop* stop = nullptr);

}  // namespace lumbra::companion
