#include "common/no_secrets_out.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstdlib>

namespace lumbra {

void keep_secrets_in_process() {
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
  // Also keeps a core from being piped to a handler (core_pattern "|..."),
  // which RLIMIT_CORE alone does not stop.
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  // libcurl opens this file at its global start when the variable is set,
  // whatever the program asks; the keys decrypt the request carrying the token.
  ::unsetenv("SSLKEYLOGFILE");
}

}  // namespace lumbra
