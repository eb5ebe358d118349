#pragma once
// libcurl's process-wide state, and OpenSSL's under it: set up once, by the
// first client that sends a request, and torn down at the end of a run.

#include "common/result.h"

namespace lumbra {

/// Sets the state up unless it is already; the failure is libcurl's
/// description of the cause. libcurl may not be in use on another thread
/// meanwhile (the tool's first request comes from its only thread).
Status start_http_runtime();

/// Tears the state down if it was set up; no client may send afterwards.
void stop_http_runtime();

}  // namespace lumbra
