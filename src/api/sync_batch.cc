/*
 * Writes the JSON body of the sync batch request in steps, posts it and turns the reply into a
 * SyncBatchAnswer. The steps share one json::Writer and must keep their order: begin_selection
 * opens the object and the highlights array, write_bookmark_entry fills that array, end_selection
 * closes it and adds the book arrays, and end_body adds the time and closes the object.
 * SyncBatchBody runs these steps over a string of its own. A body, whole or streamed, then goes
 * through sync_batch_answer, which reports transport, status and decoding failures as finished
 * messages.
 */
#include "api/sync_batch.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "api/exchange.h"
#include "common/fill.h"
#include "dates/rfc3339.h"
#include "facts/recording.h"

namespace lumbra {
namespace {

constexpr const ExchangeTemplates& kTemplates = kSyncBatchMessages;

template <typename Text>
void text_or_null(json::Writer& writer, const std::optional<Text>& text) {
  if (text) {
    writer.string(*text);
  } else {
    writer.null();
  }
}

/// A stored date that cannot be read is sent as unknown rather than failing
/// the whole batch.
template <typename Text>
void date_or_null(json::Writer& writer, const std::optional<Text>& text) {
  // An absent date and an unreadable one both end as nullopt here, so both are sent as null.
  const std::optional<std::int64_t> millis = text ? rfc3339_to_unix_millis(*text) : std::nullopt;
  if (millis) {
    writer.integer(*millis);
  } else {
    writer.null();
  }
}

/// JSON has no NaN or infinity; the writer turns those into null.
void number_or_null(json::Writer& writer, std::optional<double> number) {
  if (number) {
    writer.number(*number);
  } else {
    writer.null();
  }
}

}  // namespace

// Absent values are treated in three ways: author and title lose their member, isbn and the last
// read date become null, and percent and timeSpent become 0.
void write_book_entry(json::Writer& writer, const KoboBook& book, std::string_view policy) {
  writer.begin_object();
  if (book.author) {
    writer.key("author");
    writer.string(*book.author);
  }
  writer.key("conflictResolution");
  writer.string(policy);
  writer.key("isbn");
  text_or_null(writer, book.isbn);
  writer.key("koboContentId");
  writer.string(book.kobo_content_id);
  writer.key("lastReadAt");
  date_or_null(writer, book.date_last_read);
  writer.key("percent");
  writer.number(book.percent_read.value_or(0.0));
  writer.key("timeSpent");
  writer.integer(book.time_spent_reading.value_or(0));
  if (book.title) {
    writer.key("title");
    writer.string(*book.title);
  }
  writer.end_object();
}

namespace {

// A highlight's entry's members in their order (bookmark_entry_length
// counts what write_bookmark_entry writes with them).
constexpr std::array<std::string_view, 6> kBookmarkKeys{"annotation",     "chapterProgress", "createdAt",
                                                        "koboBookmarkId", "koboContentId",   "text"};

// The braces, each key quoted with its colon, and the commas between members.
constexpr std::size_t kBookmarkFrame = [] {
  // Two braces and five commas make 7, the keys have 65 characters, and two quotes and a colon for
  // each of the six add 18: 90 bytes in all.
  std::size_t length = 2 + (kBookmarkKeys.size() - 1);
  for (std::string_view key : kBookmarkKeys) length += key.size() + 3;
  return length;
}();

constexpr std::size_t kNullLength = 4;

// The longest 64-bit value takes 20 characters with its sign, so the buffer always suffices and
// the conversion's error code needs no check.
std::size_t integer_length(std::int64_t value) {
  char buffer[24];
  return static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

}  // namespace

// The indexes follow the order of kBookmarkKeys. A member added or written differently here must
// be counted in bookmark_entry_length too.
void write_bookmark_entry(json::Writer& writer, const KoboBookmarkView& bookmark) {
  writer.begin_object();
  writer.key(kBookmarkKeys[0]);
  text_or_null(writer, bookmark.annotation);
  writer.key(kBookmarkKeys[1]);
  number_or_null(writer, bookmark.chapter_progress);
  writer.key(kBookmarkKeys[2]);
  date_or_null(writer, bookmark.created_at);
  writer.key(kBookmarkKeys[3]);
  writer.string(bookmark.kobo_bookmark_id);
  writer.key(kBookmarkKeys[4]);
  writer.string(bookmark.kobo_content_id);
  writer.key(kBookmarkKeys[5]);
  writer.string(bookmark.text);
  writer.end_object();
}

// Gives the size of an entry without writing it: the fixed frame plus each value as it would be
// written. With no annotation, progress or date, the three nulls add 12 bytes to the 90 of the
// frame, before the three strings.
std::uint64_t bookmark_entry_length(const KoboBookmarkView& bookmark) {
  std::uint64_t length = kBookmarkFrame;
  length += bookmark.annotation ? json::quoted_length(*bookmark.annotation) : kNullLength;
  length += bookmark.chapter_progress ? json::number_length(*bookmark.chapter_progress) : kNullLength;
  // The same conversion as in date_or_null, so an unreadable date is counted as the null that is
  // written for it.
  const std::optional<std::int64_t> created =
      bookmark.created_at ? rfc3339_to_unix_millis(*bookmark.created_at) : std::nullopt;
  length += created ? integer_length(*created) : kNullLength;
  length += json::quoted_length(bookmark.kobo_bookmark_id);
  length += json::quoted_length(bookmark.kobo_content_id);
  length += json::quoted_length(bookmark.text);
  return length;
}

// The writer's sink captures `this`, so the object must stay at its address while the writer is in
// use. The highlights array is already open when the constructor returns.
SyncBatchBody::SyncBatchBody(ConflictResolution policy)
    : policy_(to_string(policy)),
      writer_(json::Style::Compact, [this](std::string_view chunk) { text_.append(chunk); }) {
  begin_selection(writer_);
}

void SyncBatchBody::add_bookmark(const KoboBookmarkView& bookmark) {
  write_bookmark_entry(writer_, bookmark);
}

void begin_selection(json::Writer& writer) {
  writer.begin_object();
  writer.key("bookmarks");
  writer.begin_array();
}

// A book without a rating writes nothing at all, which keeps it out of the array rather than
// leaving an empty entry.
void write_rating_entry(json::Writer& writer, const KoboBook& book) {
  if (!book.rating) return;
  writer.begin_object();
  writer.key("koboContentId");
  writer.string(book.kobo_content_id);
  writer.key("rating");
  writer.number(static_cast<double>(*book.rating));
  writer.end_object();
}

void write_review_entry(json::Writer& writer, const KoboBook& book) {
  if (!book.review) return;
  writer.begin_object();
  writer.key("koboContentId");
  writer.string(book.kobo_content_id);
  writer.key("review");
  writer.string(*book.review);
  writer.end_object();
}

// The order here is the order of the arrays in the body. The policy matters only to the books
// entries, so the other two wrappers drop it.
const std::array<BodySection, 3> kBooksSections{{
    {"books", write_book_entry},
    {"ratings", [](json::Writer& writer, const KoboBook& book, std::string_view) { write_rating_entry(writer, book); }},
    {"reviews", [](json::Writer& writer, const KoboBook& book, std::string_view) { write_review_entry(writer, book); }},
}};

namespace {

// The members after the highlights, for books held either way: `each(visit)`
// hands every book to `visit` in order.
template <typename Each>
void write_books_part(json::Writer& writer, const Each& each, std::string_view policy) {
  // Closes the highlights array left open by begin_selection.
  writer.end_array();
  for (const BodySection& section : kBooksSections) {
    writer.key(section.name);
    writer.begin_array();
    // The books are walked once for each section, so `each` must be able to repeat its walk. Two
    // books with one rating between them and no review give two books entries, one rating and an
    // empty reviews array.
    each([&](const KoboBook& book) { section.entry(writer, book, policy); });
    writer.end_array();
  }
}

}  // namespace

void end_selection(json::Writer& writer, std::span<const KoboBook> books, std::string_view policy) {
  write_books_part(writer, [&](const auto& visit) {
    for (const KoboBook& book : books) visit(book);
  }, policy);
}

void end_selection(json::Writer& writer, const BookShelf& books, std::string_view policy) {
  write_books_part(writer, [&](const std::function<void(const KoboBook&)>& visit) { books.for_each(visit); },
                   policy);
}

// Needs the outer object still open, as end_selection leaves it.
void end_body(json::Writer& writer, std::int64_t synced_at_ms) {
  writer.key("syncedAt");
  writer.integer(synced_at_ms);
  writer.end_object();
}

void SyncBatchBody::finish(std::span<const KoboBook> books, std::int64_t synced_at_ms) {
  end_selection(writer_, books, policy_);
  end_body(writer_, synced_at_ms);
  // The writer hands its text on in chunks; without the flush the last of them could be missing
  // from text_.
  writer_.flush();
}

namespace {

// A failed exchange passes through with its message unchanged; only a body that arrived but cannot
// be read is recorded as not understood.
Result<SyncBatchAnswer> read_answer(Result<std::string> text) {
  if (!text) return fail(std::move(text.error()));

  Result<SyncBatchAnswer> answer = SyncBatchAnswer::read(std::move(*text));
  if (!answer) {
    facts::record_outcome(facts::Outcome::NotUnderstood);
    // Quotes the body after it was offered to read, which relies on a failed read leaving the text
    // in place.
    return fail(fill_around(kTemplates.decode, {answer.error()}, std::move(*text)));
  }
  return answer;
}

}  // namespace

Result<SyncBatchAnswer> sync_batch_answer(const HttpClient& client, const Config& config,
                                          std::string body) {
  return read_answer(
      fetch_success_body(client, config, HttpMethod::Post, "/koboSyncBatch", std::move(body), kTemplates));
}

// The body is produced during the request, so it need not be held in memory whole; the stream has
// to stay alive until this returns.
Result<SyncBatchAnswer> sync_batch_answer(const HttpClient& client, const Config& config, BodyStream& body) {
  return read_answer(fetch_success_body(client, config, HttpMethod::Post, "/koboSyncBatch", body, kTemplates));
}

}  // namespace lumbra
