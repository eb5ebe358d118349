#pragma once
// The digest the facts state of what a sync sends (facts/tool_facts.h), in
// lower-case hex: what tells a program that runs the tool (the menu
// companion's automatic run) whether a sync would send anything it has not
// sent, without a request and without the body being written.
//
// It is the SHA-256 of
//   - the entries a few fixed highlights make (so that a program that writes
//     a highlight's entry in another form never states the digest an earlier
//     one stated of the same library),
//   - the number of highlights selected and their chained check
//     (Selection::bookmarks_check: every value their entries are made of),
//   - the body's bytes without the highlights' entries, up to its "syncedAt"
//     member (the time of sending is no part of what the library holds).
// Two readings that would send the same body state the same digest (a sync,
// the digest road's dry run); one that would send another body states
// another (but for a chance of one in 2^64 that a changed highlight keeps
// its check). Taken from the first reading of the library: the highlights'
// bytes are never made for it.

#include <string>
#include <string_view>

#include "main/sync_selection.h"

namespace lumbra {

/// The digest of the body of `selection` with the conflict `policy`.
std::string selection_digest(const Selection& selection, std::string_view policy);

/// Puts `digest` into the facts, when they are being recorded.
void record_selection_digest(std::string digest);

}  // namespace lumbra
