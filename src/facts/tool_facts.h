#pragma once
// What one run of lumbra-kobo knows about itself, as typed facts: the
// command, how it ended, the configuration as its reader saw it, the
// server's answer, the row of the library that stopped a scan, and for a
// sync or dry run what its selection chose and left out and which books the
// server did not match. The tool writes them as one JSON document when the
// environment variable LUMBRA_FACTS_FD names a descriptor open for writing
// (see recording.h); the menu companion reads them instead of the tool's
// texts. Nothing secret is in them: the token is described by its lines and
// its faults, never given.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "config/config_file.h"

namespace lumbra::facts {

/// The environment variable naming the descriptor the facts go to.
inline constexpr std::string_view kFactsFdVariable = "LUMBRA_FACTS_FD";

/// The digest road's variables (main/digest_road.h), named once for the tool
/// and for the program that runs it: "1" makes a dry run state only the
/// digest of what a sync sends; a digest makes a sync send nothing when its
/// body has that digest.
inline constexpr std::string_view kDigestOnlyVariable = "LUMBRA_DIGEST_ONLY";
inline constexpr std::string_view kSendUnlessDigestVariable = "LUMBRA_SEND_UNLESS_DIGEST";

/// How the run ended.
enum class Outcome : std::uint8_t {
  Success,
  CommandLine,         ///< the command line was refused (or help was asked for)
  NoToken,             ///< no sync token configured
  DatabaseNotFound,    ///< the library database could not be opened
  DatabaseBusy,        ///< another program held the library past the wait
  DatabaseUnreadable,  ///< the library could not be read (not a database, damaged, ...)
  RowUnreadable,       ///< one row's columns do not read: see ToolFacts::row
  BadServerUrl,        ///< server_url is not a URL the client can ask
  NotReachable,        ///< no answer from the server: see ServerFacts::transport
  Status,              ///< the server answered with a status other than 2xx
  NotUnderstood,       ///< a 2xx answer that is not the expected JSON
  OutOfMemory,
  InternalFault,       ///< standard output could not be written
  Failed,              ///< any other failure: see ToolFacts::message
};

/// Why no answer arrived.
enum class Transport : std::uint8_t {
  None,
  NameNotResolved,    ///< the host name does not resolve
  ConnectionRefused,  ///< the host refused or could not be connected to
  TimedOut,           ///< no answer in time
  Tls,                ///< the secure connection failed (certificate, clock)
  Redirect,           ///< a redirect that is refused (to http, too many, malformed)
  Cut,                ///< the answer broke off or could not be decoded
  TooLarge,           ///< the answer is larger than the client keeps
  Other,
};

/// A fault in how the token in use is written.
enum class TokenFault : std::uint8_t {
  None,
  Placeholder,    ///< still the shipped placeholder
  Quoted,         ///< in quotes
  Semicolon,      ///< starts with ";"
  BearerPrefix,   ///< starts with "Bearer "
  NoteAfter,      ///< a " ;" or " #" note after it on its line
  SpaceInside,    ///< a space or tab inside
  Example,        ///< the example value of the template or the README ("lmb_...")
  CurlyQuotes,    ///< in typographic quotes (“ ” ‘ ’ « » „)
  Invisible,      ///< a control, format, Unicode space or other non-ASCII character in it
  Doubled,        ///< the same text twice in a row (pasted twice)
};

/// One line of config.ini that sets, or looks meant to set, authorization.
struct TokenLine {
  enum class Form : std::uint8_t {
    Set,        ///< authorization = ...
    Commented,  ///< ;authorization = lmb_... (a token behind a comment mark)
    Colon,      ///< authorization: ...
    Bare,       ///< lmb_... alone on its line, without "authorization ="
    OtherCase,  ///< Authorization = ... (the tool's keys are lower case)
  };
  std::size_t line = 0;
  Form form = Form::Set;
  std::string section;  ///< "" above the first section header
  bool read = false;    ///< in the part of the file the tool reads
  bool used = false;    ///< the line whose value the tool uses

  friend bool operator==(const TokenLine&, const TokenLine&) = default;
};

struct ConfigFacts {
  std::optional<std::string> path;  ///< the file the tool chose; nothing when none exists
  UnreadKind unread = UnreadKind::None;
  /// The reader's error when it fell back to the defaults, with its line and key.
  std::optional<std::string> error;
  std::size_t error_line = 0;
  std::string error_key;
  /// The key whose value was refused, and the values it accepts.
  std::string refused_key;
  std::string accepted;
  std::string section;           ///< the section read; "" for the lines above the first header
  bool byte_order_mark = false;  ///< the text starts with one
  bool blank = false;            ///< the text holds nothing but white space
  bool token_set = false;        ///< a token other than the placeholder is in use
  TokenFault token_fault = TokenFault::None;
  std::vector<TokenLine> token_lines;
  std::string server_host;       ///< the host of server_url (no user, password or port)
  std::string sync_bookmarks;    ///< "always", "never" or "finished"
  bool sync_ratings = false;

  friend bool operator==(const ConfigFacts&, const ConfigFacts&) = default;
};

struct ServerFacts {
  std::string exchange;  ///< "koboSyncBatch", "koboSearchBook", "koboCreateBook", "koboLinkBook"
  Transport transport = Transport::None;
  int status = 0;                                   ///< 0 without an answer
  std::string status_text;                          ///< "503 Service Unavailable"
  std::optional<std::int64_t> retry_after_seconds;  ///< from Retry-After
  /// The host that gave the final answer, when redirects led away from
  /// server_url's host (the token is not sent there).
  std::string answered_by;

  friend bool operator==(const ServerFacts&, const ServerFacts&) = default;
};

/// The row of the library that stopped a scan.
struct RowFacts {
  std::string table;        ///< "books", "bookmarks" or "ratings"
  std::string content_id;   ///< the book's (a highlight's VolumeID), made valid UTF-8
  std::string title;        ///< as much of the book's title as reads
  std::string bookmark_id;  ///< for a highlight
  std::string detail;       ///< the column rule's words

  friend bool operator==(const RowFacts&, const RowFacts&) = default;
};

/// Why a highlight of the library is not in a sync, checked in this order.
enum class LeftOutCause : std::uint8_t { Deleted, PageMark, DatedBefore2000, NotSentBySetting };
inline constexpr std::size_t kLeftOutCauses = 4;
using LeftOutCounts = std::array<std::int64_t, kLeftOutCauses>;

struct BookLeftOut {
  std::string content_id;
  std::string title;
  LeftOutCounts counts{};

  friend bool operator==(const BookLeftOut&, const BookLeftOut&) = default;
};

/// The most books the facts name with their highlights left out (the log's
/// list; the counts cover every book).
inline constexpr std::size_t kLeftOutBooksListed = 100;

/// What a sync or dry run selected, counted by the selection itself.
struct SelectionFacts {
  std::int64_t books = 0;
  std::int64_t highlights = 0;
  std::int64_t ratings = 0;
  std::int64_t reviews = 0;
  LeftOutCounts left_out{};
  std::vector<BookLeftOut> left_out_by_book;  ///< the first kLeftOutBooksListed, by content id
  std::int64_t books_with_left_out = 0;       ///< all of them

  std::int64_t left_out_total() const;
  friend bool operator==(const SelectionFacts&, const SelectionFacts&) = default;
};

struct UnmatchedBook {
  std::string content_id;
  std::string title;

  friend bool operator==(const UnmatchedBook&, const UnmatchedBook&) = default;
};

/// The largest count the facts carry (of books, highlights, lines): a count
/// beyond it, or below 0, is no count a run makes and reads as a fault, so
/// that summing counts never overflows.
inline constexpr std::int64_t kCountLimit = std::int64_t{1} << 48;

/// The most unmatched books a reader of the facts keeps.
inline constexpr std::size_t kUnmatchedListed = 50000;

/// A sync's answer as the tool decoded it.
struct AnswerFacts {
  bool ok = false;
  std::optional<std::int64_t> applied_books;
  std::optional<std::int64_t> applied_bookmarks;
  /// The `unlinked` elements that name a book of the selection.
  std::vector<UnmatchedBook> unmatched;
  /// The elements that name none.
  std::int64_t unmatched_unknown = 0;
  /// Books beyond the first kUnmatchedListed, which a reader of the facts
  /// counts instead of keeping (the tool lists them all).
  std::int64_t unmatched_not_listed = 0;

  friend bool operator==(const AnswerFacts&, const AnswerFacts&) = default;
};

struct ToolFacts {
  std::string command;  ///< "sync", "sync --dry-run", "ping", "search", "create-book", "link"; "" when unparsed
  Outcome outcome = Outcome::Failed;
  std::string message;  ///< the error message (its first kMessageLimit bytes); empty on success
  ConfigFacts config;
  std::optional<ServerFacts> server;
  std::optional<RowFacts> row;
  std::optional<SelectionFacts> selection;
  std::optional<AnswerFacts> answer;
  /// For a sync whose selection was read, and a dry run of the digest road
  /// (main/digest_road.h; a plain dry run states none): the digest of the
  /// books and highlights as the request carries them, its time of sending
  /// left out (main/selection_digest.h). Equal digests mean the same request
  /// (but for a chance of one in 2^64).
  std::optional<std::string> selection_digest;

  friend bool operator==(const ToolFacts&, const ToolFacts&) = default;
};

/// The most of an error message the facts carry (a message may quote a
/// whole answer).
inline constexpr std::size_t kMessageLimit = 4096;

/// The document, compact JSON.
std::string to_json(const ToolFacts& facts);

/// Reads a document written by to_json; fails with a description. Only the
/// members the facts have are kept, and the lists within bounds (the books
/// with highlights left out as the tool lists them, 1,000 token lines,
/// kUnmatchedListed unmatched books and a count of the rest), so a document
/// costs a small multiple of what it holds for the reader.
Result<ToolFacts> read_tool_facts(std::string_view text);

std::string_view name_of(Outcome outcome);
std::string_view name_of(Transport transport);

}  // namespace lumbra::facts
