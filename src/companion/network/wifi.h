#pragma once
// Whether the e-reader has a usable Wi-Fi connection: a wireless interface
// that is up and carries the default route, as /sys/class/net and
// /proc/net/route show it.

#include <string>
#include <vector>

namespace lumbra::companion {

struct NetworkPlaces {
  std::string net_dir = "/sys/class/net";      ///< LUMBRA_NET_DIR
  std::string route_table = "/proc/net/route";  ///< LUMBRA_ROUTE_TABLE
  std::string interface;                        ///< LUMBRA_WIFI_INTERFACE, else udev's INTERFACE; empty: find them
};

/// The places, with the environment's overrides.
NetworkPlaces network_places_from_environment();

/// The interfaces to watch: the one named, else those with wireless entries,
/// else eth0 and wlan0 where they exist (drivers that show no wireless entry).
std::vector<std::string> wifi_interfaces(const NetworkPlaces& places);

/// True when some Wi-Fi interface is up ("up" or "unknown") and carries a
/// default route that is up (when the route table can be read); also true
/// when there is no interface information at all.
bool network_usable(const NetworkPlaces& places);

}  // namespace lumbra::companion
