#pragma once
// What the reader is told about config.ini, from the tool's own reading of
// it: why no token is in use, hints for a refused token, and the server's
// host name (never the user or password a server_url may carry).

#include <string>
#include <string_view>

#include "config/config_reading.h"

namespace lumbra::companion {

/// Where the reader finds the file on the e-reader's storage.
inline constexpr std::string_view kConfigShownPath = ".adds/LumbraSync/config.ini";

/// The dialog head when the tool reported that no token is configured.
std::string missing_token_advice(const ConfigReading& reading);

/// A sentence (with a leading space) about a token written in a way that
/// cannot work, or empty.
std::string token_hint(const ConfigReading& reading);

/// The host of a URL: no scheme, user, password, port or path.
std::string url_host(std::string_view url);

}  // namespace lumbra::companion
