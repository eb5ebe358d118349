#pragma once
// config.ini as the tool's reader saw it, put as facts: which file, why it
// was not used, which key's value was refused and what that key accepts,
// the lines that set (or look meant to set) the token and the one in use,
// and what is wrong with how the token in use is written.

#include <string>
#include <string_view>

#include "config/config_reading.h"
#include "facts/tool_facts.h"

namespace lumbra::facts {

ConfigFacts config_facts(const ConfigReading& reading);

/// The host of a URL: no scheme, user, password, port or path.
std::string url_host(std::string_view url);

}  // namespace lumbra::facts
