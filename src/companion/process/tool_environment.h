#pragma once
// The environment every started tool gets, whichever road starts it: only
// what the tool needs from the companion's environment (where programs and
// the home folder are, the time zone, the proxies), name lookups one query
// at a time, and the descriptor its facts go to. Nothing else passes: a
// variable the reader's shell or the firmware set (SSLKEYLOGFILE, library
// paths, debugging switches) never changes what the tool does.

#include <string>
#include <vector>

namespace lumbra::companion {

/// "NAME=value" entries made from `from` (an environ-style list ending in a
/// null pointer) for a tool whose facts go to descriptor `facts_fd`.
std::vector<std::string> tool_environment(const char* const* from, int facts_fd);

}  // namespace lumbra::companion
