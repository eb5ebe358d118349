// Whether the Wi-Fi wait is over, as the e-reader's files show the network:
// interface folders with operstate and wireless entries, and the kernel's
// route table, here written into a private folder named by the same
// environment variables the menu entries can set.

#include "companion/network/wifi.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "companion/file_opens.h"
#include "companion/network/network_wait.h"
#include "companion/wait_notices.h"
#include "support/case_names.h"
#include "support/scoped_environment.h"
#include "support/tool_sandbox.h"

namespace lumbra::companion {
namespace {

namespace fs = std::filesystem;

// Both fixtures put this line first in the route tables they write, so a table with no routes
// still has its header, as the kernel's has.
constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// A destination and mask of zero make this the default route. The flags are hex bits: 1 for up, 2
// for through a gateway. So "0003" is a default route in force, and "0002" is one that is listed
// but not up.
std::string default_route(const std::string& iface, const std::string& flags) {
  return iface + "\t00000000\t0101A8C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0\n";
}
// A route to the local network only: it is up ("0001"), but its destination and mask are not zero,
// so it must not count as a way out.
std::string local_route(const std::string& iface) {
  return iface + "\t0001A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
}

// One folder under the private net folder. `wireless` adds the entry by which a Wi-Fi interface is
// told from others such as `usb0`.
struct Interface {
  std::string name;
  std::string operstate;  // empty: no operstate file
  bool wireless = false;
};

struct WifiCase {
  const char* label;
  std::vector<Interface> interfaces;
  // An empty string is not the same as nothing: it gives a table that can be read and holds only
  // the header.
  std::optional<std::string> routes;  // the route table's lines after the header; nothing: no table
  std::string named_interface;        // LUMBRA_WIFI_INTERFACE
  bool usable;
};

class WifiState : public ::testing::TestWithParam<WifiCase> {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    std::string pattern = ::testing::TempDir() + "/wifi-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_P(WifiState, FollowsTheInterfaceAndItsDefaultRoute) {
  const WifiCase& c = GetParam();
  const fs::path net = root_ / "net";
  fs::create_directories(net);
  for (const Interface& iface : c.interfaces) {
    fs::create_directories(net / iface.name);
    if (!iface.operstate.empty()) testing::write_file(net / iface.name / "operstate", iface.operstate + "\n");
    if (iface.wireless) fs::create_directories(net / iface.name / "wireless");
  }
  // The path is handed over even when no table is written, so the "no route table to read" case
  // meets a missing file and not the route table of the machine running the test.
  const fs::path routes = root_ / "route";
  if (c.routes) testing::write_file(routes, kRouteHeader + *c.routes);

  testing::ScopedEnvironment environment;
  environment.set("LUMBRA_NET_DIR", net.string()).set("LUMBRA_ROUTE_TABLE", routes.string());
  // With no name given the interface has to be found from the folders; with one, that interface
  // alone decides, even when another is connected.
  if (c.named_interface.empty()) {
    environment.unset("LUMBRA_WIFI_INTERFACE");
  } else {
    environment.set("LUMBRA_WIFI_INTERFACE", c.named_interface);
  }
  // Counting starts after the table has been written, so that the test's own open is not counted
  // as a read.
  OpensOf route_reads(routes.string());
  EXPECT_EQ(network_usable(network_places_from_environment()), c.usable);
  // Read once at most, whatever the number of interfaces up.
  EXPECT_LE(route_reads.count(), 1u);
}

// The labels become test names, so each must stay unique. Most cases change one thing from
// "connected". With `wlan0` and `wlan1` both up and the default route on `wlan1`, the answer is
// usable: one interface having both is enough. Where only `lo` exists there is nothing to judge
// by, and the answer is usable too, so that an unknown network does not hold up a sync.
INSTANTIATE_TEST_SUITE_P(
    Network, WifiState,
    ::testing::Values(
        WifiCase{"connected", {{"lo", "unknown"}, {"wlan0", "up", true}}, default_route("wlan0", "0003"), "", true},
        WifiCase{"state unknown counts as up", {{"wlan0", "unknown", true}}, default_route("wlan0", "0003"), "", true},
        WifiCase{"dormant while associating", {{"wlan0", "dormant", true}}, default_route("wlan0", "0003"), "", false},
        WifiCase{"down", {{"wlan0", "down", true}}, default_route("wlan0", "0003"), "", false},
        WifiCase{"up without a default route", {{"wlan0", "up", true}}, local_route("wlan0"), "", false},
        WifiCase{"default route not up", {{"wlan0", "up", true}}, default_route("wlan0", "0002"), "", false},
        WifiCase{"default route on another interface",
                 {{"wlan0", "up", true}, {"usb0", "up"}}, default_route("usb0", "0003"), "", false},
        WifiCase{"no route table to read", {{"wlan0", "up", true}}, std::nullopt, "", true},
        WifiCase{"two interfaces up, the default route through the second",
                 {{"wlan0", "up", true}, {"wlan1", "up", true}}, default_route("wlan1", "0003"), "", true},
        WifiCase{"two interfaces up, no default route",
                 {{"wlan0", "up", true}, {"wlan1", "up", true}}, local_route("wlan1"), "", false},
        WifiCase{"second wireless interface connected",
                 {{"wlan0", "down", true}, {"wlan1", "up", true}}, default_route("wlan1", "0003"), "", true},
        WifiCase{"driver without wireless entries",
                 {{"lo", "unknown"}, {"eth0", "up"}}, default_route("eth0", "0003"), "", true},
        WifiCase{"driver without wireless entries, off",
                 {{"lo", "unknown"}, {"eth0", "dormant"}}, default_route("eth0", "0003"), "", false},
        WifiCase{"named interface without wireless entries",
                 {{"wlan0", "down", true}, {"eth1", "up"}}, default_route("eth1", "0003"), "eth1", true},
        WifiCase{"named interface off, another on",
                 {{"wlan0", "up", true}, {"eth1", "down"}}, default_route("wlan0", "0003"), "eth1", false},
        WifiCase{"named interface missing", {{"wlan0", "up", true}}, default_route("wlan0", "0003"), "wlan9", false},
        WifiCase{"nothing known about the network", {{"lo", "unknown"}}, std::string(), "", true}),
    test_names::NameByText<&WifiCase::label>{});

TEST(WifiPlaces, DefaultsAreTheKernelsFiles) {
  testing::ScopedEnvironment environment;
  environment.unset("LUMBRA_NET_DIR").unset("LUMBRA_ROUTE_TABLE").unset("LUMBRA_WIFI_INTERFACE");
  const NetworkPlaces places = network_places_from_environment();
  EXPECT_EQ(places.net_dir, "/sys/class/net");
  EXPECT_EQ(places.route_table, "/proc/net/route");
  EXPECT_EQ(places.interface, "");
}

// udev names the interface of its event; a model whose Wi-Fi is eth0 is
// watched there, not on a wlan0 it may also have.
TEST(WifiPlaces, TheInterfaceOfUdevsEventIsWatched) {
  testing::ScopedEnvironment environment;
  // LUMBRA_WIFI_INTERFACE has to be out of the way first, since it wins over the event's
  // interface, as the next step shows.
  environment.unset("LUMBRA_WIFI_INTERFACE").set("SUBSYSTEM", "net").set("INTERFACE", "eth0");
  EXPECT_EQ(network_places_from_environment().interface, "eth0");
  environment.set("LUMBRA_WIFI_INTERFACE", "wlan1");
  EXPECT_EQ(network_places_from_environment().interface, "wlan1");
  // Outside a network event the variable means nothing.
  environment.unset("LUMBRA_WIFI_INTERFACE").set("SUBSYSTEM", "usb");
  // INTERFACE is still `eth0` here, so the empty result comes from SUBSYSTEM alone.
  EXPECT_EQ(network_places_from_environment().interface, "");
}

// --- the wait for it ---------------------------------------------------------------

class NetworkWaiting : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/wait-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "net" / "wlan0" / "wireless");
    // Each test starts unconnected: the interface is dormant and the table has no route, so a wait
    // cannot end as usable before the test changes this.
    set_wifi("dormant", "");
    places_ = NetworkPlaces{(root_ / "net").string(), (root_ / "route").string(), ""};
  }
  // The two files are written one after the other, so a wait in another thread may look in
  // between. It then finds the interface up with no default route yet, which counts as not usable,
  // and goes on waiting.
  void set_wifi(const std::string& operstate, const std::string& routes) const {
    testing::write_file(root_ / "net" / "wlan0" / "operstate", operstate + "\n");
    testing::write_file(root_ / "route", kRouteHeader + routes);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  NetworkPlaces places_;
};

TEST_F(NetworkWaiting, EndsWhenTheConnectionComes) {
  WaitNotices notices(root_.string());
  // The launch policy matters: a deferred call would not start until `get()`, and the notice
  // awaited below would never come. The wait runs in a thread of this process, hence the
  // comparison with its own pid.
  auto waiting = std::async(std::launch::async, [&] {
    return wait_for_network(places_, std::chrono::steady_clock::now() + std::chrono::seconds(60));
  });
  // The connection comes once the wait is under way, not before.
  EXPECT_EQ(notices.await("network"), ::getpid());
  set_wifi("up", default_route("wlan0", "0003"));
  EXPECT_EQ(waiting.get(), NetworkWait::Usable);
}

TEST_F(NetworkWaiting, EndsAtItsDeadlineOrWhenTheReasonToStopComes) {
  // The deadline has already been reached and the network is still dormant, so the wait gives up
  // without sleeping.
  EXPECT_EQ(wait_for_network(places_, std::chrono::steady_clock::now()), NetworkWait::TimedOut);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // A descriptor to watch, and a function that tells whether its waking is a reason to stop. The
  // read takes the byte out and would block on an empty pipe, as the write end stays open, so it
  // must only be called once there is something to read.
  const WaitStop stop{ends[0], [&] {
                        char byte;
                        return ::read(ends[0], &byte, 1) == 1;
                      }};
  // Written before the wait starts, so the reason to stop is already there and no second thread is
  // needed.
  ASSERT_EQ(::write(ends[1], "x", 1), 1);
  // With a minute left and the network still down, only the pipe can end this wait promptly.
  EXPECT_EQ(wait_for_network(places_, std::chrono::steady_clock::now() + std::chrono::seconds(60), &stop),
            NetworkWait::Stopped);
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
}  // namespace lumbra::companion
