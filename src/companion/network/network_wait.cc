#include "companion/network/network_wait.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <utility>

#include "common/fd.h"
#include "companion/disk/run_files.h"
#include "companion/process/wait_notice.h"

namespace lumbra::companion {
namespace {

using Clock = std::chrono::steady_clock;

// The kernel's notes of link, address and route changes.
Fd open_kernel_changes() {
  Fd socket(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE));
  if (!socket) return socket;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE;
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Fd();
  return socket;
}

constexpr std::uint32_t kFileChanges = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MODIFY;

// Watches the folders whose files network_usable reads; folders that do not
// exist yet, or of /sys and /proc (which send no events), add nothing.
void watch_places(int watches, const NetworkPlaces& places) {
  (void)::inotify_add_watch(watches, places.net_dir.c_str(), kFileChanges);
  for (const std::string& name : wifi_interfaces(places)) {
    (void)::inotify_add_watch(watches, (places.net_dir + "/" + name).c_str(), kFileChanges);
  }
  (void)::inotify_add_watch(watches, folder_of(places.route_table).c_str(), kFileChanges);
}

void read_away(int fd) {
  char buffer[8192];
  while (::read(fd, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace

NetworkWait wait_for_network(const NetworkPlaces& places, Clock::time_point deadline, const WaitStop* stop) {
  if (network_usable(places)) return NetworkWait::Usable;
  const Fd kernel = open_kernel_changes();
  const Fd files(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
  if (files) watch_places(files.get(), places);
  // Without any source of events (neither could be made), the state is read
  // again each second: the only clock-driven wake, and one no kernel of the
  // e-reader's needs.
  const bool blind = !kernel && !files;
  bool noticed = false;
  while (true) {
    // Read once the sources are there, so that no change goes unseen.
    if (network_usable(places)) return NetworkWait::Usable;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return NetworkWait::TimedOut;
    long long left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    if (blind) left = std::min<long long>(left, 1000);
    pollfd fds[3];
    nfds_t count = 0;
    if (kernel) fds[count++] = {kernel.get(), POLLIN, 0};
    if (files) fds[count++] = {files.get(), POLLIN, 0};
    if (stop && stop->fd >= 0) fds[count++] = {stop->fd, POLLIN, 0};
    if (!std::exchange(noticed, true)) notice_waiting("network");
    const int ready = ::poll(fds, count, static_cast<int>(std::min<long long>(left, INT_MAX)));
    if (ready < 0 && errno != EINTR) return network_usable(places) ? NetworkWait::Usable : NetworkWait::TimedOut;
    for (nfds_t i = 0; ready > 0 && i < count; ++i) {
      if (fds[i].revents == 0) continue;
      if (stop && fds[i].fd == stop->fd) {
        if (stop->came && stop->came()) return NetworkWait::Stopped;
      } else {
        read_away(fds[i].fd);
      }
    }
    // An interface that appeared has a folder of its own to watch.
    if (files) watch_places(files.get(), places);
  }
}

}  // namespace lumbra::companion
