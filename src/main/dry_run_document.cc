/*
 * Writes the dry-run document as a stream: the constructor opens the object and its "bookmarks"
 * array, each add_bookmark call appends one entry, and finish closes that array, writes the books
 * and ends the object. The calls must come in that order, with finish called once, because the
 * writer is left inside the open array between them. Output goes to the caller's sink or, by
 * default, into the document's own text.
 */
#include "main/dry_run_document.h"

#include <cstdint>
#include <optional>
#include <type_traits>

namespace lumbra {
namespace {

// An absent value is written as null, so its key still appears in the record. The type picks the
// writer call at compile time; whatever is neither double nor int64 is written as a string.
template <typename T>
void or_null(json::Writer& writer, const std::optional<T>& value) {
  if (!value) {
    writer.null();
  } else if constexpr (std::is_same_v<T, double>) {
    writer.number(*value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    writer.integer(*value);
  } else {
    writer.string(*value);
  }
}

}  // namespace

// The keys come out in alphabetical order because the calls are made in that order; a new field
// belongs at its sorted place.
void write_book_record(json::Writer& writer, const KoboBook& book) {
  writer.begin_object();
  writer.key("author");
  or_null(writer, book.author);
  writer.key("date_added");
  or_null(writer, book.date_added);
  writer.key("date_last_read");
  or_null(writer, book.date_last_read);
  writer.key("isbn");
  or_null(writer, book.isbn);
  writer.key("kobo_content_id");
  writer.string(book.kobo_content_id);
  writer.key("percent_read");
  or_null(writer, book.percent_read);
  writer.key("rating");
  or_null(writer, book.rating);
  writer.key("read_status");
  or_null(writer, book.read_status);
  writer.key("review");
  or_null(writer, book.review);
  writer.key("time_spent_reading");
  or_null(writer, book.time_spent_reading);
  writer.key("title");
  or_null(writer, book.title);
  writer.end_object();
}

void write_bookmark_record(json::Writer& writer, const KoboBookmarkView& bookmark) {
  writer.begin_object();
  writer.key("annotation");
  or_null(writer, bookmark.annotation);
  writer.key("chapter_progress");
  or_null(writer, bookmark.chapter_progress);
  writer.key("created_at");
  or_null(writer, bookmark.created_at);
  writer.key("kobo_bookmark_id");
  writer.string(bookmark.kobo_bookmark_id);
  writer.key("kobo_content_id");
  writer.string(bookmark.kobo_content_id);
  writer.key("text");
  writer.string(bookmark.text);
  writer.end_object();
}

// The sink captures this, so the object must stay at its address; that is why it can be neither
// copied nor moved.
DryRunDocument::DryRunDocument()
    : DryRunDocument([this](std::string_view chunk) { text_.append(chunk); }) {}

DryRunDocument::DryRunDocument(json::Writer::Sink sink) : writer_(json::Style::Indented, std::move(sink)) {
  writer_.begin_object();
  writer_.key("bookmarks");
  writer_.begin_array();
}

void DryRunDocument::add_bookmark(const KoboBookmarkView& bookmark) {
  write_bookmark_record(writer_, bookmark);
}

void DryRunDocument::finish(std::span<const KoboBook> books) {
  finish(BookShelf(books));
}

void DryRunDocument::finish(const BookShelf& books) {
  writer_.end_array();
  writer_.key("books");
  writer_.begin_array();
  books.for_each([this](const KoboBook& book) { write_book_record(writer_, book); });
  writer_.end_array();
  writer_.end_object();
  // Without this the sink, and so text(), could still lack the end of the document.
  writer_.flush();
}

}  // namespace lumbra
