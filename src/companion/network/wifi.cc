#include "companion/disk/run_files.h"
#include "companion/network/wifi.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

namespace lumbra::companion {
namespace {

// The files of /sys and /proc that say whether an interface is connected:
// a few bytes each, and a route table of a few lines.
constexpr std::size_t kStateFileBound = 4096;
constexpr std::size_t kRouteTableBound = std::size_t{1} << 20;

std::string first_word(const std::string& path) {
  std::istringstream text(read_small_file(path, kStateFileBound).value_or(""));
  std::string word;
  text >> word;
  return word;
}

bool interface_up(const NetworkPlaces& places, const std::string& name) {
  const std::string state = first_word(places.net_dir + "/" + name + "/operstate");
  return state == "up" || state == "unknown";
}

// Whether `table` (the kernel's route table) has a default route up through `name`.
bool default_route_through(const std::string& table, const std::string& name) {
  std::istringstream routes(table);
  std::string line;
  std::getline(routes, line);  // the header
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    if (!(fields >> iface >> destination >> gateway >> flags)) continue;
    if (iface != name || destination != "00000000") continue;
    // Flag bit 1 is "route up".
    if ((std::strtoul(flags.c_str(), nullptr, 16) & 1) != 0) return true;
  }
  return false;
}

}  // namespace

NetworkPlaces network_places_from_environment() {
  NetworkPlaces places;
  const auto take = [](const char* name, std::string& field) {
    if (const char* value = std::getenv(name); value && *value) field = value;
  };
  take("LUMBRA_NET_DIR", places.net_dir);
  take("LUMBRA_ROUTE_TABLE", places.route_table);
  // Started by udev for a network interface: the one the event is about.
  if (const char* subsystem = std::getenv("SUBSYSTEM"); subsystem && std::string_view(subsystem) == "net") {
    take("INTERFACE", places.interface);
  }
  take("LUMBRA_WIFI_INTERFACE", places.interface);
  return places;
}

std::vector<std::string> wifi_interfaces(const NetworkPlaces& places) {
  if (!places.interface.empty()) return {places.interface};
  std::vector<std::string> found;
  if (DIR* dir = ::opendir(places.net_dir.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string base = places.net_dir + "/" + name;
      if (path_exists(base + "/wireless") || path_exists(base + "/phy80211")) found.push_back(name);
    }
    ::closedir(dir);
  }
  std::sort(found.begin(), found.end());
  if (!found.empty()) return found;
  for (const char* name : {"eth0", "wlan0"}) {
    if (path_exists(places.net_dir + "/" + name + "/operstate")) found.emplace_back(name);
  }
  return found;
}

bool network_usable(const NetworkPlaces& places) {
  const auto interfaces = wifi_interfaces(places);
  if (interfaces.empty()) return true;
  // The route table is read once, when the first interface that is up
  // needs it, whatever the number of interfaces.
  std::optional<FileText> table;
  for (const std::string& name : interfaces) {
    if (!interface_up(places, name)) continue;
    if (!table) table = read_small_file(places.route_table, kRouteTableBound);
    // Without a route table to read, the tool may try: its own error names
    // a server it cannot reach.
    if (!*table) return true;
    if (default_route_through(**table, name)) return true;
  }
  return false;
}

}  // namespace lumbra::companion
