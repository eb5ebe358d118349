#include "main/process_setup.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lumbra {

void prepare_process() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // open() returns the lowest free descriptor, which is `fd` itself.
      const int reopened = ::open("/dev/null", O_RDWR);
      if (reopened != fd && reopened >= 0) ::close(reopened);
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace lumbra
