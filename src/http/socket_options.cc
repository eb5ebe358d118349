#include "http/socket_options.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace lumbra {

bool apply_tcp_dead_peer_options(int fd) {
  const int probes = kKeepAliveProbes;
  const unsigned user_timeout = kTcpUserTimeoutMs;
  return setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes) == 0 &&
         setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &user_timeout, sizeof user_timeout) == 0;
}

}  // namespace lumbra
