#pragma once
// The environment every started tool gets, whichever road starts it: only
// what the tool needs from the companion's environment (where programs and
// the home folder are, the time zone, the proxies), name lookups one query
// at a time, and the descriptor its facts go to. Nothing else passes: a
// variable the reader's shell or the firmware set (SSLKEYLOGFILE, library
// paths, debugging switches) never changes what the tool does. The digest
// road's variables reach the tool only when the run asks for them: one set in
// the reader's environment is dropped like any other.

#include <optional>
#include <string>
#include <vector>

namespace lumbra::companion {

/// What a run asks of the tool's digest road (facts/tool_facts.h names its
/// variables): a dry run that states only the digest of what a sync would
/// send, or a sync that sends nothing when its body has the digest given.
struct DigestRoad {
  bool digest_only = false;               ///< LUMBRA_DIGEST_ONLY=1, for a dry run
  std::optional<std::string> send_unless;  ///< LUMBRA_SEND_UNLESS_DIGEST, for a sync

  friend bool operator==(const DigestRoad&, const DigestRoad&) = default;
};

/// "NAME=value" entries made from `from` (an environ-style list ending in a
/// null pointer) for a tool whose facts go to descriptor `facts_fd`, with
/// the digest road's variables of `road` and no others.
std::vector<std::string> tool_environment(const char* const* from, int facts_fd, const DigestRoad& road = {});

}  // namespace lumbra::companion
