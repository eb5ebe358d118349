/*
 * Fills a fixture database with random books, chapters and bookmarks, and builds beside them the
 * records a scan of those rows is expected to return. One random source feeds every value, so the
 * order of draws decides what a seed yields: adding, removing or moving a draw changes everything
 * generated after it. Content rows are written first, because each bookmark picks one of the books
 * and one of its chapters. Expected records are derived from the values as stored, with empty
 * texts turned into absent ones. Rows the scan should pass over are still written and counted.
 */
#include "support/kobo_fixture.h"

#include <array>
#include <limits>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <variant>

// Generated libraries for KoboFixture::add_library: deterministic pseudo-random
// books, chapters and bookmarks in the forms the device writes.

namespace lumbra::testing {
namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
 public:
  // A seed of 0 works like any other, because the state is advanced before it is mixed.
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    // The sum wraps modulo 2^64. The increment is odd, so the state takes every 64-bit value
    // before it repeats.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  /// Uniform in [0, n).
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // The roll is 0 to 99, so chance(5) holds for 0 to 4, chance(0) never and chance(100) always.
  bool chance(int percent) { return below(100) < percent; }
  template <std::size_t N>
  const char* pick(const std::array<const char*, N>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

 private:
  std::uint64_t state_;
};

// Titles become part of file paths, so no word here may contain a slash. The array size must match
// the list: a missing entry would be a null pointer, from which no string can be built.
constexpr std::array<const char*, 24> kTitleWords{
    "Night", "River", "Garden", "Winter", "Letters", "Glass", "Empire", "Silence", "Stone", "Harbour", "Crown",
    "Shadow", "Île", "Café", "Straße", "Über", "Kōan", "Ночь", "夜明け", "Let's", "\"Quoted\"", "Light",
    "Orchard", "Wind"};
constexpr std::array<const char*, 12> kFirstNames{"Anna", "José", "Zoë", "Björn", "Mary", "Haruki",
                                                  "Chloé", "Tom", "Olga", "Søren", "Liu", "Ada"};
constexpr std::array<const char*, 12> kLastNames{"Smith", "Núñez", "O'Brien", "Müller", "Kowalski", "村上",
                                                 "Dubois", "Petrova", "Kierkegaard", "Lovelace", "Brontë", "Li"};
constexpr std::array<const char*, 16> kPassageWords{
    "the", "light", "fell", "across", "water", "and", "she", "remembered", "nothing", "—", "«mais»", "naïve",
    "🙂", "\"said\"", "it's", "forever"};

// Texts that are hard to escape or print. None is empty, so a bookmark whose text is replaced by
// one still counts as having text.
constexpr std::array<const char*, 12> kAwkwardTexts{
    "tab\there", "quote \" and \\ backslash", "control \x01\x1f\x7f end", "line\u2028sep\u2029para",
    "\b\f\r\n", "slash / </script>", "é ü 中文 🙂 \xef\xbf\xbf", "\\u0041 not an escape",
    "trailing backslash \\", "\"", "\x1b[31mred\x1b[0m", "nbsp\u00a0zwj\u200d"};

// Includes both zeros, the smallest subnormal, the largest finite double and the infinities. NaN
// must stay out: SQLite stores it as NULL, and it never compares equal to itself.
constexpr std::array<double, 24> kAwkwardNumbers{
    0.0, -0.0, 1e-5, 9.99999e-6, 1.5e-6, 1e15, 999999999999999.9, 1e16, 1234567890123456.7,
    0.1, 1.0 / 3.0, 2.0 / 3.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 100.0,
    0.5, 123456.789, -1e-7, 4.35, 1e21, 1e-7, std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity()};

// Dates the device could hold or a broken sync could leave behind; nullptr is
// a NULL column.
constexpr std::array<const char*, 14> kAwkwardDates{
    nullptr, "", "2024-03-01T10:00:00.123456789123Z", "2024-02-30T10:00:00Z", "2024-03-01 10:00:00+01:00",
    "2024-03-01T10:00:00\u221205:30", "1969-12-31T23:59:59.9995Z", "2024-03-01T10:00:00+0100",
    "2016-12-31T23:59:60Z", "2024-03-01T10:00:00.000", "2024-03-01t10:00:00z", "2024-03-01T24:00:00Z",
    "0001-01-01T00:00:00Z", "9999-12-31T23:59:59.999-23:59"};

// The null entry is split off before a string is built from it, and becomes an absent value. The
// empty entry stays an empty text, so the two are stored differently.
std::optional<std::string> awkward_date(Random& random) {
  const char* date = kAwkwardDates[static_cast<std::size_t>(random.below(static_cast<int>(kAwkwardDates.size())))];
  return date ? std::optional<std::string>(date) : std::nullopt;
}

// SQLite keeps a whole REAL as an integer, so -0.0 reads back as 0.0.
double awkward_number(Random& random) {
  const double number =
      kAwkwardNumbers[static_cast<std::size_t>(random.below(static_cast<int>(kAwkwardNumbers.size())))];
  // -0.0 == 0.0 holds, so this one test turns either zero into the positive one.
  return number == 0.0 ? 0.0 : number;
}

// Pads with a zero, so 7 gives "07". The buffer suits the small non-negative values passed here,
// the largest being 59.
std::string two_digits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// "2021-03-04T05:06:07" from the random source, without zone or fraction.
std::string random_date_time(Random& random) {
  // Years run from 2018 to 2024. Days stop at 28, so the date exists in every month, February
  // included.
  return std::to_string(2018 + random.below(7)) + "-" + two_digits(1 + random.below(12)) + "-" +
         two_digits(1 + random.below(28)) + "T" + two_digits(random.below(24)) + ":" + two_digits(random.below(60)) +
         ":" + two_digits(random.below(60));
}

// The dot is part of the result: 7 gives ".007".
std::string random_millis(Random& random) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, ".%03d", random.below(1000));
  return buffer;
}

// The forms the device writes for book dates: mostly "Z", some "+00:00",
// some with a fraction.
std::string random_book_date(Random& random) {
  const std::string base = random_date_time(random);
  const int form = random.below(10);
  // Of the ten rolls, 0 to 5 end in "Z", 6 and 7 in "+00:00", and 8 and 9 carry milliseconds
  // before the "Z".
  if (form < 6) return base + "Z";
  if (form < 8) return base + "+00:00";
  return base + random_millis(random) + "Z";
}

std::string random_uuid(Random& random) {
  const std::uint64_t high = random.next();
  const std::uint64_t low = random.next();
  char buffer[40];
  // Lays out a version 4 UUID. The literal 4 is the version digit, and 0x8000 combined with 14
  // random bits gives 0x8000 to 0xBFFF, so the fourth group starts with 8, 9, a or b. The 36
  // characters and the terminator fit the buffer.
  std::snprintf(buffer, sizeof buffer, "%08llx-%04llx-4%03llx-%04llx-%012llx",
                static_cast<unsigned long long>(high >> 32), static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                static_cast<unsigned long long>(high & 0xFFF),
                static_cast<unsigned long long>(0x8000 | ((low >> 48) & 0x3FFF)),
                static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return buffer;
}

std::string random_words(Random& random, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += " ";
    text += random.pick(kTitleWords);
  }
  return text;
}

// Gives 3 to 32 words. About one gap in twenty is a line break, so passages can span lines.
std::string random_passage(Random& random) {
  std::string text;
  const int count = 3 + random.below(30);
  for (int i = 0; i < count; ++i) {
    if (i) text += random.chance(5) ? "\n" : " ";
    text += random.pick(kPassageWords);
  }
  return text;
}

// A prefix of three digits and ten random ones make 13. The last digit is drawn like the others,
// not computed as a check digit.
std::string random_isbn(Random& random) {
  std::string isbn = random.chance(50) ? "978" : "979";
  while (isbn.size() < 13) isbn += static_cast<char>('0' + random.below(10));
  return isbn;
}

// A value bound to an insert statement.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One prepared INSERT, run once per row with new values. It borrows the connection and owns the
// statement, so it must be destroyed before the connection is closed.
class Insert {
 public:
  // Columns {"A", "B"} of table T give "INSERT INTO T (A, B) VALUES (?, ?)". Table and column
  // names go into the SQL as they are, so they must be fixed names from the code; only values are
  // bound.
  Insert(sqlite3* db, const char* table, std::initializer_list<const char*> columns) : db_(db) {
    std::string names;
    std::string holes;
    for (const char* column : columns) {
      names += (names.empty() ? "" : ", ") + std::string(column);
      holes += holes.empty() ? "?" : ", ?";
    }
    const std::string sql = std::string("INSERT INTO ") + table + " (" + names + ") VALUES (" + holes + ")";
    // When preparing fails, SQLite leaves the statement null. The destructor does not run after
    // this throw, and there is nothing to finalize.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
      throw std::runtime_error("fixture insert: " + std::string(sqlite3_errmsg(db)));
    }
  }
  ~Insert() { sqlite3_finalize(statement_); }
  // A copy would finalize the same statement a second time.
  Insert(const Insert&) = delete;
  Insert& operator=(const Insert&) = delete;

  // Values are matched to columns by position alone, so they must come in the order given to the
  // constructor. A value left off the end would be stored as NULL.
  void run(std::initializer_list<SqlValue> values) {
    int index = 0;
    for (const auto& value : values) {
      // SQLite numbers parameters from 1, so the index is raised before the first bind.
      ++index;
      if (std::holds_alternative<std::monostate>(value)) {
        sqlite3_bind_null(statement_, index);
      } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement_, index, *integer);
      } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement_, index, *real);
      } else {
        const auto& text = std::get<std::string>(value);
        // The length is passed explicitly, and SQLITE_TRANSIENT makes SQLite take its own copy, so
        // the binding does not depend on how long the argument list lives.
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    // An INSERT without RETURNING yields no rows, so any result but SQLITE_DONE is a failure, such
    // as a broken constraint.
    if (sqlite3_step(statement_) != SQLITE_DONE) {
      throw std::runtime_error("fixture insert: " + std::string(sqlite3_errmsg(db_)));
    }
    // A reset readies the statement for the next row but keeps the old bindings, which is why they
    // are cleared separately.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// Only an absent text becomes NULL. An empty one is stored as an empty text, so both forms can be
// put in front of the scan.
SqlValue optional_value(const std::optional<std::string>& text) {
  return text ? SqlValue(*text) : SqlValue();
}

// Empty stored texts read as absent.
std::optional<std::string> as_read(const std::optional<std::string>& stored) {
  // Meant for expected records, not for values on their way into the database: an ISBN stored as
  // "" is expected back as absent.
  return stored && !stored->empty() ? stored : std::nullopt;
}

struct StoredBook {
  KoboBook read;                       // what the scan returns for it
  std::vector<std::string> chapters;   // chapter ContentIDs
};

// Writes one book row, 2 to 5 chapter rows and one contents row, so 4 to 7 rows per call.
// `used_ids` and `content_rows` carry over from book to book.
StoredBook add_generated_book(Random& random, int index, std::set<std::string>& used_ids, Insert& content,
                              std::size_t& content_rows, bool awkward) {
  const bool store_book = random.chance(35);
  const std::string author =
      std::string(random.pick(kFirstNames)) + " " + random.pick(kLastNames);
  std::string title = random_words(random, 1 + random.below(4));
  std::string id;
  if (store_book) {
    id = random_uuid(random);
  } else {
    id = "file:///mnt/onboard/" + author + "/" + title + ".kepub.epub";
    // A file path is made from author and title, so two books can draw the same one. The index
    // then goes into both title and path: a second "Night" at index 7 becomes "Night (7)". No
    // title word contains parentheses, so the new path cannot match an unsuffixed one.
    if (used_ids.count(id)) {
      title += " (" + std::to_string(index) + ")";
      id = "file:///mnt/onboard/" + author + "/" + title + ".kepub.epub";
    }
  }
  used_ids.insert(id);

  // From here the stored title may differ from `title`, which the path and the chapter rows keep
  // using.
  std::optional<std::string> stored_title = title;
  if (random.chance(2)) stored_title = std::nullopt;
  std::optional<std::string> stored_author = author;
  // About one author in twenty is missing, half of them as NULL and half as an empty text. Both
  // are expected back as absent.
  if (random.chance(5)) stored_author = random.chance(50) ? std::nullopt : std::optional<std::string>("");
  std::optional<std::string> isbn;
  // Store books always get an ISBN. Of the others 20% get one, a quarter of the remaining 80% (20%
  // overall) get an empty text, and 60% get NULL.
  if (store_book || random.chance(20)) {
    isbn = random_isbn(random);
  } else if (random.chance(25)) {
    isbn = "";
  }

  // Rolls 0 to 49 give status 0, 50 to 84 status 1 and 85 to 99 status 2.
  const int status_roll = random.below(100);
  const std::int64_t read_status = status_roll < 50 ? 0 : status_roll < 85 ? 1 : 2;
  // Progress agrees with the status: 0 for status 0, 1 to 99 for status 1, and 100 for status 2.
  const std::int64_t percent = read_status == 0 ? 0 : read_status == 1 ? 1 + random.below(99) : 100;
  const std::int64_t seconds = read_status == 0 ? 0 : 60 + random.below(200000);
  std::optional<std::string> last_read;
  // One in ten books with status 0 still gets a last-read date, so a date does not imply progress.
  if (read_status != 0 || random.chance(10)) last_read = random_book_date(random);
  const std::string created = random_book_date(random);
  double read_percent = static_cast<double>(percent);
  bool awkward_percent = false;  // stored as that double instead of the integer
  // These draws happen only in awkward mode, so the same seed gives different later values with
  // and without it. The replacements come before the insert, and so reach both the row and the
  // expected record.
  if (awkward) {
    if (random.chance(30)) stored_title = random.pick(kAwkwardTexts);
    if (random.chance(20)) stored_author = random.pick(kAwkwardTexts);
    if (random.chance(30)) last_read = awkward_date(random);
    if (random.chance(25)) {
      read_percent = awkward_number(random);
      awkward_percent = true;
    }
  }

  const std::string user = store_book ? "3f2c1d9e-0b7a-4c55-9e01-5a6b7c8d9e0f" : "adobe_user";
  const std::string mime = store_book ? "application/x-kobo-epub+zip" : "application/kepub+zip";
  // Follows the column list in add_library position by position; change the two together.
  content.run({id, std::string("6"), mime, SqlValue(), SqlValue(), optional_value(stored_title),
               optional_value(stored_author), std::string("A generated description."), created,
               std::string("Fixture Press"), optional_value(last_read), read_status, created, user,
               std::int64_t{100000 + random.below(5000000)},
               // Made in place: a copy of a held variant makes GCC 12 at -O3
               // warn (-Wmaybe-uninitialized) about the string it never holds.
               awkward_percent ? SqlValue(read_percent) : SqlValue(percent), std::int64_t{-1}, std::string("en"),
               optional_value(isbn), SqlValue(), SqlValue(), seconds, SqlValue()});
  ++content_rows;

  StoredBook book;
  // Built from the stored values rather than the first drawn ones, so missing and awkward
  // replacements show up in the expectation.
  book.read.kobo_content_id = id;
  book.read.title = as_read(stored_title);
  book.read.author = as_read(stored_author);
  book.read.isbn = as_read(isbn);
  book.read.percent_read = read_percent;
  book.read.read_status = read_status;
  book.read.time_spent_reading = seconds;
  book.read.date_last_read = as_read(last_read);
  book.read.date_added = created;

  // Chapters carry progress of their own, which the book scan must not pick up.
  const int chapters = 2 + random.below(4);
  for (int c = 1; c <= chapters; ++c) {
    // Chapter ids extend the book's id, so they are as distinct as the books are: chapter 1 ends
    // in "!OEBPS!Text/chapter01.xhtml".
    const std::string chapter_id = id + "!OEBPS!Text/chapter" + two_digits(c) + ".xhtml";
    // Draws inside a braced list run from left to right, so reordering these values also changes
    // what a seed produces.
    content.run({chapter_id, std::string("9"), std::string("application/xhtml+xml"), id, title,
                 std::string("Chapter ") + std::to_string(c), SqlValue(), SqlValue(), created, SqlValue(),
                 optional_value(last_read), std::int64_t{random.below(3)}, SqlValue(), user, SqlValue(),
                 std::int64_t{random.below(101)}, std::int64_t{c - 1}, SqlValue(), SqlValue(), SqlValue(),
                 SqlValue(), std::int64_t{random.below(5000)}, std::int64_t{1}});
    book.chapters.push_back(chapter_id);
    ++content_rows;
  }
  // Takes its id from the first chapter, so at least one must exist. It is not added to
  // `chapters`, so no bookmark points at it.
  content.run({book.chapters.front() + "-1", std::string("899"), std::string("application/x-kobo-html+pocket"), id,
               title, std::string("Contents"), SqlValue(), SqlValue(), created, SqlValue(), SqlValue(),
               std::int64_t{0}, SqlValue(), user, SqlValue(), std::int64_t{0}, std::int64_t{0}, SqlValue(),
               SqlValue(), SqlValue(), SqlValue(), SqlValue(), std::int64_t{2}});
  ++content_rows;
  return book;
}

// Adds one bookmark row; returns it as the scan reads it when the scan selects it.
std::optional<KoboBookmark> add_generated_bookmark(Random& random, const StoredBook& book, Insert& bookmarks,
                                                   bool awkward) {
  const std::string id = random_uuid(random);
  const std::string& chapter = book.chapters[static_cast<std::size_t>(
      random.below(static_cast<int>(book.chapters.size())))];
  std::optional<std::string> created = random_date_time(random) + random_millis(random);
  std::optional<std::string> modified = random_date_time(random) + (random.chance(50) ? "Z" : random_millis(random) + "Z");
  std::optional<std::string> text = random_passage(random);
  std::optional<std::string> annotation;
  std::string type = "highlight";
  std::string hidden = "false";
  bool selected = true;

  // Picks one special case per bookmark; rolls of 32 and above, 68%, leave a plain highlight.
  // `selected` has to mirror the scan's filter: it is cleared for hidden rows, the 1999 date, and
  // missing or empty text, 14% in total.
  const int kind = random.below(100);
  if (kind < 10) {
    annotation = random_passage(random);
    type = "note";
  } else if (kind < 15) {
    // Stored as an empty text but expected back as no annotation.
    annotation = "";
  } else if (kind < 20) {
    hidden = "true";
    selected = false;
  } else if (kind < 23) {
    modified = std::nullopt;  // what newer firmware stores for most highlights
  } else if (kind < 25) {
    modified = "1999-12-31T23:59:59.000";  // a device clock that was never set
    selected = false;
  } else if (kind < 30) {
    text = std::nullopt;
    type = "dogear";
    selected = false;
  } else if (kind < 32) {
    text = "";
    selected = false;
  }
  // 1001 possible rolls, so both 0.0 and 1.0 can occur, in steps of 0.001.
  std::optional<double> progress = random.below(1001) / 1000.0;
  if (awkward) {
    // Only selected rows get a new text. Giving one to a row left out for lack of text would make
    // it eligible while still expected to be absent.
    if (selected && random.chance(30)) text = random.pick(kAwkwardTexts);
    if (random.chance(20)) annotation = random.pick(kAwkwardTexts);
    if (random.chance(30)) created = awkward_date(random);
    // In awkward mode about 6% of bookmarks end up without progress (20% of 30%) and about 24%
    // with an awkward number.
    if (random.chance(30)) {
      if (random.chance(20)) {
        progress.reset();
      } else {
        progress = awkward_number(random);
      }
    }
  }
  const std::string start_path = "span#kobo\\." + std::to_string(1 + random.below(80)) + "\\." +
                                 std::to_string(1 + random.below(20));
  // Follows the Bookmark column list in add_library position by position. The row is written
  // whether or not it is selected, so the scan has something to leave out.
  bookmarks.run({id, book.read.kobo_content_id, chapter, start_path, std::int64_t{0},
                 std::int64_t{random.below(200)}, start_path, std::int64_t{0}, std::int64_t{random.below(400)},
                 optional_value(text), optional_value(annotation), SqlValue(), optional_value(created),
                 progress ? SqlValue(*progress) : SqlValue(), hidden,
                 SqlValue(), optional_value(modified), std::string("fixture"), id, std::string("adobe_user"),
                 SqlValue(), std::string("false"), SqlValue(), type});
  if (!selected) return std::nullopt;
  // `text` holds a value here, because the branch that resets it also clears `selected`.
  return KoboBookmark{id, book.read.kobo_content_id, *text, as_read(annotation), progress, as_read(created)};
}

}  // namespace

GeneratedLibrary KoboFixture::add_library(const LibrarySize& size) const {
  // Every bookmark draws a book, and a draw from zero books would divide by zero.
  if (size.bookmarks > 0 && size.books <= 0) throw std::runtime_error("fixture: bookmarks need books");
  FixtureConnection connection(path_);
  // One transaction for all rows; otherwise SQLite would commit each insert separately.
  connection.exec("BEGIN");
  Random random(size.seed);
  GeneratedLibrary library;
  std::vector<StoredBook> books;
  books.reserve(static_cast<std::size_t>(size.books));
  {
    // The inner block ends the life of both statements before COMMIT runs.
    Insert content(connection.get(), "content",
                   {"ContentID", "ContentType", "MimeType", "BookID", "BookTitle", "Title", "Attribution",
                    "Description", "DateCreated", "Publisher", "DateLastRead", "ReadStatus", "___SyncTime",
                    "___UserID", "___FileSize", "___PercentRead", "VolumeIndex", "Language", "ISBN",
                    "ChapterIDBookmarked", "adobe_location", "TimeSpentReading", "Depth"});
    std::set<std::string> used_ids;
    for (int i = 0; i < size.books; ++i) {
      books.push_back(add_generated_book(random, i, used_ids, content, library.content_rows, size.awkward_values));
      library.books.push_back(books.back().read);
    }
    Insert bookmarks(connection.get(), "Bookmark",
                     {"BookmarkID", "VolumeID", "ContentID", "StartContainerPath", "StartContainerChildIndex",
                      "StartOffset", "EndContainerPath", "EndContainerChildIndex", "EndOffset", "Text", "Annotation",
                      "ExtraAnnotationData", "DateCreated", "ChapterProgress", "Hidden", "Version", "DateModified",
                      "Creator", "UUID", "UserID", "SyncTime", "Published", "ContextString", "Type"});
    for (int i = 0; i < size.bookmarks; ++i) {
      // Books are drawn with repetition, so one may have many bookmarks and another none.
      const auto& book = books[static_cast<std::size_t>(random.below(size.books))];
      // Only selected bookmarks join the expected list, while the row count rises each time, so
      // the two can differ.
      if (auto read = add_generated_bookmark(random, book, bookmarks, size.awkward_values)) library.bookmarks.push_back(std::move(*read));
      ++library.bookmark_rows;
    }
  }
  connection.exec("COMMIT");
  return library;
}

}  // namespace lumbra::testing
