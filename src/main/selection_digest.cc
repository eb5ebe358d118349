#include "main/selection_digest.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "api/sync_batch.h"
#include "facts/recording.h"
#include "json/json_writer.h"
#include "main/sha256.h"

namespace lumbra {
namespace {

// What the values are gathered in before they are hashed.
constexpr std::size_t kHashPiece = std::size_t{64} << 10;

// Highlights and a book that between them reach every form an entry's
// value takes: texts to escape and to keep (control characters, quotes,
// characters of two, three and four bytes), fractions and large numbers,
// dates with and without a fraction or zone, one that does not read, and
// absent fields.
constexpr std::array<KoboBookmarkView, 3> kFormProbes{{
    {"probe-1", "file:///mnt/onboard/Probe.kepub.epub", "\"Quoted\" \\ \n\t\x01 \xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x93\x96 </",
     std::string_view("A note"), 0.125, std::string_view("2024-02-29T23:59:59.123Z")},
    {"probe-2", "probe", "x", std::string_view(""), 1.5e16, std::string_view("2024-02-29T23:59:59")},
    {"probe-3", "", "", std::nullopt, std::nullopt, std::string_view("yesterday")},
}};

const KoboBook& book_probe() {
  static const KoboBook probe{.kobo_content_id = "file:///mnt/onboard/Probe \"\xC3\xA9\".epub",
                              .title = "T\x01\\",
                              .author = std::nullopt,
                              .isbn = "978-0",
                              .percent_read = 12.5,
                              .read_status = 2,
                              .time_spent_reading = 3600,
                              .date_last_read = "2024-02-29T23:59:59.123+01:00",
                              .date_added = std::nullopt,
                              .rating = 4,
                              .review = "R\n"};
  return probe;
}

// Values as the digest takes them: each with its presence, the texts with
// their length, so that no two sequences of values give the same bytes.
void put_word(std::string& out, std::uint64_t word) {
  std::array<char, 8> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
  out.append(bytes.data(), bytes.size());
}

void put_text(std::string& out, std::string_view text) {
  put_word(out, text.size());
  out.append(text);
}

void put_optional_text(std::string& out, const std::optional<std::string>& text) {
  out.push_back(text ? '\1' : '\0');
  if (text) put_text(out, *text);
}

template <typename Number>
void put_number(std::string& out, const std::optional<Number>& number) {
  out.push_back(number ? '\1' : '\0');
  if (!number) return;
  std::uint64_t bits = 0;
  static_assert(sizeof(Number) == sizeof bits);
  std::memcpy(&bits, &*number, sizeof bits);
  put_word(out, bits);
}

// Every value of `book` the books part is written from (write_book_entry,
// the rating's and the review's entries).
void put_book(std::string& out, const KoboBook& book) {
  put_text(out, book.kobo_content_id);
  put_optional_text(out, book.title);
  put_optional_text(out, book.author);
  put_optional_text(out, book.isbn);
  put_optional_text(out, book.date_last_read);
  put_number(out, book.percent_read);
  put_number(out, book.time_spent_reading);
  put_number(out, book.rating);
  put_optional_text(out, book.review);
}

}  // namespace

std::string selection_digest(const Selection& selection, std::string_view policy) {
  Sha256 hash;
  {
    // The form every entry is written in, and the body's frame around them.
    json::Writer form(json::Style::Compact, [&](std::string_view chunk) { hash.add(chunk); });
    begin_selection(form);
    for (const KoboBookmarkView& probe : kFormProbes) write_bookmark_entry(form, probe);
    end_selection(form, std::span<const KoboBook>(&book_probe(), 1), "probe");
    form.flush();
  }
  std::string values;
  put_text(values, policy);
  put_word(values, selection.bookmark_count);
  put_word(values, selection.bookmarks_check.value());
  put_word(values, selection.books.size());
  selection.books.for_each([&](const KoboBook& book) {
    put_book(values, book);
    if (values.size() >= kHashPiece) {
      hash.add(values);
      values.clear();
    }
  });
  hash.add(values);
  return hash.hex();
}

void record_selection_digest(std::string digest) {
  if (facts::ToolFacts* facts = facts::recording()) facts->selection_digest = std::move(digest);
}

}  // namespace lumbra
