#pragma once
// The digest road, for a program that runs the tool to learn whether a sync
// would send anything new (the menu companion's automatic run): environment
// variables that make `sync` and `sync --dry-run` state the digest of what a
// sync sends (main/selection_digest.h) instead of doing their whole work.
// The command line, and the output of a run without them, stay as they are.
//
//   LUMBRA_DIGEST_ONLY=1 lumbra-kobo sync --dry-run
//       reads the library as the dry run does and prints, instead of the
//       document, {"selectionDigest": "<64 hex digits>"}; its facts are
//       those of the dry run and that digest (a plain dry run states
//       none).
//   LUMBRA_SEND_UNLESS_DIGEST=<64 hex digits> lumbra-kobo sync
//       reads the library; when the body to send has that digest, sends
//       nothing and prints {"selectionDigest": "...", "sent": false} (its
//       facts are a sync's without server or answer); otherwise syncs as
//       always (the answer printed as received, the facts those of a sync),
//       in the same one reading of the library.
//
// Each concerns its own command only (LUMBRA_DIGEST_ONLY changes nothing of
// a sync, LUMBRA_SEND_UNLESS_DIGEST nothing of a dry run); both end, fail
// and record their facts as the command without them does.

#include <optional>
#include <string>
#include <string_view>

#include "facts/tool_facts.h"

namespace lumbra {

inline constexpr std::string_view kDigestOnlyVariable = facts::kDigestOnlyVariable;
inline constexpr std::string_view kSendUnlessDigestVariable = facts::kSendUnlessDigestVariable;

struct DigestRoad {
  bool digest_only = false;          ///< LUMBRA_DIGEST_ONLY is "1"
  std::optional<std::string> unless;  ///< LUMBRA_SEND_UNLESS_DIGEST, when set and not empty

  static DigestRoad from_environment();
};

/// What the road prints instead: {"selectionDigest": ...} and, for a sync
/// that sent nothing, "sent": false.
void print_digest(std::string_view digest, bool sync_not_sent);

}  // namespace lumbra
