#pragma once
// The run's HTTP client as the exchanges with the Lumbra server use it: the
// transport of http/http_client.h with the tool's user agent. Built once per
// run and shared by every exchange; it holds neither the base URL nor the
// token, which each exchange reads from the configuration.

#include <string>
#include <string_view>

#include "common/result.h"
#include "http/http_client.h"

namespace lumbra {

/// Sent as the User-Agent header of every request.
inline constexpr std::string_view kUserAgent = "lumbra-kobo-cli/0.1.0";

/// The client with the tool's fixed settings; reads no configuration. Cheap:
/// what only the network needs is prepared by the first request. Failure:
/// "build http client failed: {}" (here, or at the first request when
/// libcurl cannot be started then). `extra_root_pem` (tests only): PEM
/// certificates trusted in addition to the built-in roots; the tool passes none.
Result<HttpClient> build_http_client(std::string extra_root_pem = {});

}  // namespace lumbra
