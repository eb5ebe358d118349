// The sync command's documents against a reference writer: the built tool
// reads a generated library full of awkward values (escapes, control
// characters, U+2028, non-ASCII, numbers at the edges of the float text form,
// infinities, odd and missing dates), and its dry-run document and request
// body must equal, byte for byte, what a plain writer makes of the records
// the library is known to hold. The reference shares no code with the tool's
// writers: its own string escaping and its own shortest-double search.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "dates/rfc3339.h"
#include "support/kobo_fixture.h"
#include "support/test_http_server.h"
#include "support/tool_sandbox.h"

namespace lumbra::testing {
namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\b') {
      out += "\\b";
    } else if (c == '\f') {
      out += "\\f";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The fewest significant digits that read back as the same double, found by
// trying each precision in turn, then placed by the decimal exponent.
std::string number(double value) {
  // JSON has no infinity or NaN, so both are written as null.
  if (!std::isfinite(value)) return "null";
  // Zero leaves early because -0.0 compares equal to 0.0 and only signbit tells them apart.
  if (value == 0.0) return std::signbit(value) ? "-0.0" : "0.0";
  char text[64] = {};
  // Precision counts digits after the point, so the search starts at one significant digit.
  // Seventeen significant digits identify any finite double, so the loop breaks by precision 16 at
  // the latest. For 0.25, precision 0 does not read back equal and precision 1 gives 2.5e-01.
  for (int precision = 0; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  std::string sci = text;
  std::string sign;
  if (sci[0] == '-') {
    sign = "-";
    sci.erase(0, 1);
  }
  const std::size_t e = sci.find('e');
  // atoi accepts the sign and the leading zero, so the tail of 2.5e-01 gives -1.
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits = sci.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // the point
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Exponents from -5 to 15 are written in plain form: 1e-05 becomes 0.00001, while 1e-06 becomes
  // 1e-6 and 1e16 becomes 1e+16. The exponent carries a sign but no padding zero, unlike printf's.
  if (exponent < -5 || exponent > 15) {
    std::string out = sign + digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    return out + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
  }
  if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  // Number of digits before the point. For 1200 the digits are 12 and the exponent is 3, so two
  // zeros and .0 are appended; for 12.5 the digits 125 are split after the second.
  const auto integral = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integral) return sign + digits + std::string(integral - digits.size(), '0') + ".0";
  return sign + digits.substr(0, integral) + "." + digits.substr(integral);
}

// The format function runs only when there is a value. An absent one becomes the bare word null,
// without quotes, even for text fields.
template <typename T, typename Format>
std::string or_null(const std::optional<T>& value, Format format) {
  return value ? format(*value) : "null";
}

// A missing date and one that cannot be parsed both end as null. Only the request body converts
// dates; the dry-run document quotes the stored text as it is.
std::string date(const std::optional<std::string>& text) {
  const auto millis = text ? rfc3339_to_unix_millis(*text) : std::nullopt;
  return millis ? std::to_string(*millis) : "null";
}

// A plain function, because the overloaded std::to_string could not be deduced as the format
// argument of or_null.
std::string integer(std::int64_t value) { return std::to_string(value); }

// An indented object of already written member values at the given depth.
std::string indented_object(const std::vector<std::pair<std::string, std::string>>& members, int depth) {
  // Two spaces per level: members sit one level deeper than the closing brace. Values are pasted
  // in as they are, so a nested value must already be written for depth + 1.
  const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
  std::string out = "{";
  for (std::size_t i = 0; i < members.size(); ++i) {
    out += (i ? ",\n" : "\n") + inner + quoted(members[i].first) + ": " + members[i].second;
  }
  return out + "\n" + std::string(static_cast<std::size_t>(depth) * 2, ' ') + "}";
}

std::string indented_array(const std::vector<std::string>& elements, int depth) {
  // An empty array stays on one line, as happens for bookmarks under the never policy.
  if (elements.empty()) return "[]";
  const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
  std::string out = "[";
  for (std::size_t i = 0; i < elements.size(); ++i) out += (i ? ",\n" : "\n") + inner + elements[i];
  return out + "\n" + std::string(static_cast<std::size_t>(depth) * 2, ' ') + "]";
}

// Members are listed in alphabetical order because the comparison is byte for byte. Each record is
// written at depth 2, inside an array at depth 1 of the outermost object, and the document ends
// with a newline.
std::string reference_dry_run(const std::vector<KoboBook>& books, const std::vector<KoboBookmark>& bookmarks) {
  std::vector<std::string> marks;
  for (const KoboBookmark& m : bookmarks) {
    marks.push_back(indented_object({{"annotation", or_null(m.annotation, quoted)},
                                     {"chapter_progress", or_null(m.chapter_progress, number)},
                                     {"created_at", or_null(m.created_at, quoted)},
                                     {"kobo_bookmark_id", quoted(m.kobo_bookmark_id)},
                                     {"kobo_content_id", quoted(m.kobo_content_id)},
                                     {"text", quoted(m.text)}},
                                    2));
  }
  std::vector<std::string> entries;
  for (const KoboBook& b : books) {
    entries.push_back(indented_object({{"author", or_null(b.author, quoted)},
                                       {"date_added", or_null(b.date_added, quoted)},
                                       {"date_last_read", or_null(b.date_last_read, quoted)},
                                       {"isbn", or_null(b.isbn, quoted)},
                                       {"kobo_content_id", quoted(b.kobo_content_id)},
                                       {"percent_read", or_null(b.percent_read, number)},
                                       {"rating", or_null(b.rating, integer)},
                                       {"read_status", or_null(b.read_status, integer)},
                                       {"review", or_null(b.review, quoted)},
                                       {"time_spent_reading", or_null(b.time_spent_reading, integer)},
                                       {"title", or_null(b.title, quoted)}},
                                      2));
  }
  return indented_object({{"bookmarks", indented_array(marks, 1)}, {"books", indented_array(entries, 1)}}, 0) +
         "\n";
}

// The request body has no whitespace and uses camelCase names, again in alphabetical order. It
// must end with syncedAt, since the test looks for that member at the very end of the text.
std::string reference_body(const std::vector<KoboBook>& books, const std::vector<KoboBookmark>& bookmarks,
                           const std::string& policy, std::int64_t synced_at) {
  std::string out = "{\"bookmarks\":[";
  for (std::size_t i = 0; i < bookmarks.size(); ++i) {
    const KoboBookmark& m = bookmarks[i];
    out += (i ? ",{" : "{") + std::string("\"annotation\":") + or_null(m.annotation, quoted) +
           ",\"chapterProgress\":" + or_null(m.chapter_progress, number) + ",\"createdAt\":" + date(m.created_at) +
           ",\"koboBookmarkId\":" + quoted(m.kobo_bookmark_id) + ",\"koboContentId\":" + quoted(m.kobo_content_id) +
           ",\"text\":" + quoted(m.text) + "}";
  }
  out += "],\"books\":[";
  for (std::size_t i = 0; i < books.size(); ++i) {
    const KoboBook& b = books[i];
    out += i ? ",{" : "{";
    // An absent author or title is left out altogether, whereas an absent isbn is written as null.
    // The author carries its comma behind it and the title in front, so the separators stay right
    // whichever of them is missing.
    if (b.author) out += "\"author\":" + quoted(*b.author) + ",";
    out += "\"conflictResolution\":" + quoted(policy) + ",\"isbn\":" + or_null(b.isbn, quoted) +
           ",\"koboContentId\":" + quoted(b.kobo_content_id) + ",\"lastReadAt\":" + date(b.date_last_read) +
           ",\"percent\":" + number(b.percent_read.value_or(0.0)) +
           ",\"timeSpent\":" + integer(b.time_spent_reading.value_or(0));
    if (b.title) out += ",\"title\":" + quoted(*b.title);
    out += "}";
  }
  return out + "],\"ratings\":[],\"reviews\":[],\"syncedAt\":" + std::to_string(synced_at) + "}";
}

// Where two long texts first differ, with some context of each.
std::string first_difference(const std::string& actual, const std::string& expected) {
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // Shows up to 80 bytes before the difference and 80 from it onwards. If one text is a prefix of
  // the other, the difference is at the end of the shorter one, so the start offset never passes
  // the end of either.
  const std::size_t from = at < 80 ? 0 : at - 80;
  return "first difference at byte " + std::to_string(at) + "\n  actual:   " + actual.substr(from, 160) +
         "\n  expected: " + expected.substr(from, 160);
}

class E2ESyncReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = fixture_.add_library({.books = 400, .bookmarks = 4000, .seed = 29, .awkward_values = true});
    for (const KoboBook& book : library_.books) {
      // Books without progress, with zero, negative or NaN progress are left out. Scan order is
      // kept, as the documents list books in that order.
      if (book.percent_read && *book.percent_read > 0.0) selected_.push_back(book);
    }
  }

  // Works out the expected highlights without the tool's own filter. Under finished, a highlight
  // stays only if a selected book with status 2 has exactly its content id; under never, the flag
  // simply stays false.
  std::vector<KoboBookmark> bookmarks_under(const std::string& policy) const {
    std::vector<KoboBookmark> kept;
    for (const KoboBookmark& mark : library_.bookmarks) {
      bool keep = policy == "always";
      if (policy == "finished") {
        for (const KoboBook& book : selected_) {
          keep = keep || (book.read_status == 2 && book.kobo_content_id == mark.kobo_content_id);
        }
      }
      if (keep) kept.push_back(mark);
    }
    return kept;
  }

  void configure(const std::string& policy) {
    // The conflict_resolution value here must match the policy name the test passes to
    // reference_body.
    tool_.write_config("authorization = lmb_reference_token\nserver_url = " + server_.url("/") +
                       "\nsqlite_path = " + fixture_.path() + "\nsync_bookmarks = " + policy +
                       "\nconflict_resolution = kobo\n");
  }

  // Members are destroyed in reverse order, so the sandbox and the server are gone before the
  // fixture removes the database directory.
  KoboFixture fixture_;
  GeneratedLibrary library_;
  std::vector<KoboBook> selected_;
  TestHttpServer server_;
  ToolSandbox tool_;
};

TEST_F(E2ESyncReferenceTest, DryRunAndRequestBodyEqualTheReferenceWriter) {
  // The library must hold what the test claims to cover.
  ASSERT_GT(selected_.size(), 100u);
  ASSERT_GT(bookmarks_under("finished").size(), 20u);
  // At least one infinite chapter progress must be present, or the null branch for non-finite
  // numbers might go untested.
  std::size_t infinite = 0;
  for (const KoboBookmark& mark : library_.bookmarks) {
    infinite += mark.chapter_progress && std::isinf(*mark.chapter_progress);
  }
  ASSERT_GT(infinite, 0u);

  server_.set_reply(Reply::json(R"({"ok":true,"applied":null})"));
  for (const std::string policy : {"always", "finished", "never"}) {
    SCOPED_TRACE(policy);
    configure(policy);
    const std::vector<KoboBookmark> bookmarks = bookmarks_under(policy);

    const ProcessResult dry_run = tool_.run({"sync", "--dry-run"});
    ASSERT_EQ(dry_run.exit_status, 0) << dry_run.err;
    const std::string expected_document = reference_dry_run(selected_, bookmarks);
    // Compared inside EXPECT_TRUE so that a failure prints a short window around the difference
    // instead of two whole documents.
    EXPECT_TRUE(dry_run.out == expected_document) << first_difference(dry_run.out, expected_document);

    const ProcessResult sync = tool_.run({"sync"});
    ASSERT_EQ(sync.exit_status, 0) << sync.err;
    // The match results hold iterators into this string, so it must outlive them.
    const std::string body = server_.last_request().body;
    std::smatch synced_at;
    // The sync time is not known beforehand, so it is read back from the body and only its form
    // and place are checked. Searching just the tail keeps the regex off the long text: even the
    // longest 64-bit value makes a match of 32 bytes, within the 40 taken. The min keeps the start
    // inside a shorter body.
    ASSERT_TRUE(std::regex_search(body.end() - static_cast<std::ptrdiff_t>(std::min<std::size_t>(body.size(), 40)), body.end(), synced_at,
                                  std::regex(R"("syncedAt":(-?\d+)\}$)")));
    const std::string expected = reference_body(selected_, bookmarks, "kobo", std::stoll(synced_at[1]));
    EXPECT_TRUE(body == expected) << first_difference(body, expected);
  }
}

}  // namespace
}  // namespace lumbra::testing
