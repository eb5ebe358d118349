#pragma once
// The document a dry run prints instead of sending the selection: the
// records as held, under their own field names (not the request's), written
// entry by entry like the request body.

#include <span>
#include <string_view>

#include "json/growing_text.h"
#include "json/json_writer.h"
#include "kobo_db/book_shelf.h"
#include "kobo_db/kobo_records.h"

namespace lumbra {

/// The records as held, under their field names, in the indented form:
/// {"bookmarks": [...], "books": [...]}. Highlights are added one by one,
/// then `finish` adds the books. Neither copyable nor movable.
class DryRunDocument {
 public:
  /// Holds the document, for text().
  DryRunDocument();
  /// Hands the document to `sink` in chunks instead, as it is written and
  /// at each flush(); text() stays empty.
  explicit DryRunDocument(json::Writer::Sink sink);
  DryRunDocument(const DryRunDocument&) = delete;
  DryRunDocument& operator=(const DryRunDocument&) = delete;

  void add_bookmark(const KoboBookmarkView& bookmark);
  /// Adds the books and ends the document (flushed).
  void finish(std::span<const KoboBook> books);
  void finish(const BookShelf& books);
  /// Hands what was written so far to the sink.
  void flush() { writer_.flush(); }
  /// The complete document without a trailing line feed, after `finish`.
  std::string_view text() const { return text_.view(); }

 private:
  json::GrowingText text_;
  json::Writer writer_;
};

/// The entries of the dry-run document, one writer per kind.
void write_book_record(json::Writer& writer, const KoboBook& book);
void write_bookmark_record(json::Writer& writer, const KoboBookmarkView& bookmark);

}  // namespace lumbra
