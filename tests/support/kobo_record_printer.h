/*
 * Prints book and bookmark records on one line with their field names, so that a failed comparison
 * shows which field differs. gtest finds PrintTo through the argument's namespace, so the
 * overloads must stay in the namespace of the record types.
 */
#pragma once
// Readable gtest output for the scan's records in failed comparisons.

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>

#include "kobo_db/kobo_records.h"

namespace lumbra {

namespace record_printer {

// Writes its own leading comma, so a record must print something before its first optional field.
// An absent value appears as none without quotes, which keeps it apart from an empty text, shown
// as "", and from the text "none".
template <typename T>
void field(std::ostream& out, const char* name, const std::optional<T>& value) {
  out << ", " << name << '=';
  if (!value) {
    out << "none";
  } else if constexpr (std::is_same_v<T, std::string>) {
    out << '"' << *value << '"';
  } else {
    out << *value;
  }
}

}  // namespace record_printer

inline void PrintTo(const KoboBook& book, std::ostream* out) {
  using record_printer::field;
  *out << "{kobo_content_id=\"" << book.kobo_content_id << '"';
  field(*out, "title", book.title);
  field(*out, "author", book.author);
  field(*out, "isbn", book.isbn);
  field(*out, "percent_read", book.percent_read);
  field(*out, "read_status", book.read_status);
  field(*out, "time_spent_reading", book.time_spent_reading);
  field(*out, "date_last_read", book.date_last_read);
  field(*out, "date_added", book.date_added);
  field(*out, "rating", book.rating);
  field(*out, "review", book.review);
  *out << '}';
}

inline void PrintTo(const KoboBookmark& bookmark, std::ostream* out) {
  using record_printer::field;
  *out << "{kobo_bookmark_id=\"" << bookmark.kobo_bookmark_id << "\", kobo_content_id=\""
       << bookmark.kobo_content_id << "\", text=\"" << bookmark.text << '"';
  field(*out, "annotation", bookmark.annotation);
  field(*out, "chapter_progress", bookmark.chapter_progress);
  field(*out, "created_at", bookmark.created_at);
  *out << '}';
}

}  // namespace lumbra
