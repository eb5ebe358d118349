#pragma once
// The digest the facts state of what a sync sends (facts/tool_facts.h), in
// lower-case hex: what tells a program that runs the tool (the menu
// companion's automatic run) whether a sync would send anything it has not
// sent, without a request and without the body being written.
//
// It is the SHA-256 of
//   - the body's frame with the entries a few fixed highlights and a fixed
//     book make (so that a program that writes an entry in another form
//     never states the digest an earlier one stated of the same library),
//   - the conflict policy every book entry carries,
//   - the number of highlights selected and their chained check
//     (Selection::bookmarks_check: every value their entries are made of),
//   - the number of books selected and, in their order, every value their
//     entries (book, rating, review) are made of, each with its presence
//     and length.
// The time of sending is no part of it, nor of what the library holds. Two
// readings that would send the same body state the same digest (a sync, the
// digest road's dry run); one that would send another body states another
// (but for a chance of one in 2^64 that a changed highlight keeps its
// check). Taken from the first reading of the library: no entry is written
// for it.

#include <string>
#include <string_view>

#include "main/sync_selection.h"

namespace lumbra {

/// The digest of the body of `selection` with the conflict `policy`.
std::string selection_digest(const Selection& selection, std::string_view policy);

/// Puts `digest` into the facts, when they are being recorded.
void record_selection_digest(std::string digest);

}  // namespace lumbra
