#pragma once
// The digest of what a sync sends, for the facts (facts/tool_facts.h): the
// SHA-256 of the request body's bytes before its "syncedAt" member (the
// time of sending is no part of what the library holds), in lower-case hex.
//
// A sync takes it from the body it sends. A dry run, which builds no body,
// writes the same bytes into the digest while it scans, holding none of
// them, so that a dry run and a sync of the same library and settings give
// the same digest.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "config/config.h"
#include "kobo_db/kobo_records.h"

namespace lumbra {

/// The digest of a complete body text (see SyncBatchBody).
std::string digest_of_body(std::string_view body);

/// The digest of the body a sync would send, fed as a dry run scans: the
/// highlights one by one, then the books. Neither copyable nor movable.
class SelectionDigest {
 public:
  explicit SelectionDigest(ConflictResolution policy);
  ~SelectionDigest();
  SelectionDigest(const SelectionDigest&) = delete;
  SelectionDigest& operator=(const SelectionDigest&) = delete;

  void add_bookmark(const KoboBookmarkView& bookmark);
  /// Adds the books and gives the digest.
  std::string finish(std::span<const KoboBook> books);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Puts `digest` into the facts, when they are being recorded.
void record_selection_digest(std::string digest);

}  // namespace lumbra
