#include "companion/add_books/unmatched.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <variant>

#include "companion/disk/small_file.h"
#include "companion/words/sentences_add_books.h"
#include "companion/words/words.h"
#include "json/json_number.h"
#include "json/json_parser.h"
#include "json/json_writer.h"

namespace lumbra::companion {
namespace {

constexpr std::pair<CreationState, std::string_view> kStateNames[] = {
    {CreationState::BeingCreated, "being created"},
    {CreationState::Created, "created"},
    {CreationState::Failed, "failed"},
};

std::string_view name_of(CreationState state) {
  for (const auto& [value, name] : kStateNames) {
    if (value == state) return name;
  }
  return "being created";
}

const AddBooksSentences& say() { return add_books_sentences(); }

// --- reading: one pass over the text, keeping only what the state holds ---------

// A member of an entry as the last member of its name left it: a text, a
// whole number, or some other value.
struct Other {};
using Member = std::variant<std::monostate, std::string, std::int64_t, Other>;

// The members an entry of the lists may have; anything else is passed over.
constexpr std::array<std::string_view, 6> kEntryMembers = {"contentId", "title", "state", "lumbraBookId", "cause", "run"};

struct Entry {
  std::array<Member, kEntryMembers.size()> members;
  bool object = false;

  static std::size_t index_of(std::string_view name) {
    std::size_t i = 0;
    while (i < kEntryMembers.size() && kEntryMembers[i] != name) ++i;
    return i;
  }
  std::string* text(std::string_view name) {
    const std::size_t i = index_of(name);
    return i < members.size() ? std::get_if<std::string>(&members[i]) : nullptr;
  }
  const std::string* text(std::string_view name) const {
    const std::size_t i = index_of(name);
    return i < members.size() ? std::get_if<std::string>(&members[i]) : nullptr;
  }
  std::string text_or_empty(std::string_view name) const {
    const std::string* found = text(name);
    return found ? *found : std::string();
  }
  std::string take_text(std::string_view name) {
    std::string* found = text(name);
    return found ? std::move(*found) : std::string();
  }
};

// A list of the state, as its last member of that name left it.
enum class Presence { Absent, List, Other };

// What the handler keeps of a state file: the lists' entries with their
// known members, and the numbers of the top. A list's element that is a
// text is kept as an entry's contentId with `object` false.
struct Collected {
  Presence unmatched_seen = Presence::Absent, created_seen = Presence::Absent, creations_seen = Presence::Absent;
  std::vector<Entry> unmatched, creations, created;
  Member armed_at, journal;
  bool top_is_object = false;
};

class StateReader : public json::HandlerBase {
 public:
  explicit StateReader(Collected& collected) : collected_(collected) {}

  Status null(json::Parser&) { return scalar(Other{}); }
  Status boolean(json::Parser&, bool) { return scalar(Other{}); }
  Status number(json::Parser& parser, std::string_view token) {
    const auto value = json::number_value(token);
    if (!value) return fail(parser.error_here("number out of range"));
    if (value->is<std::int64_t>()) return scalar(value->as<std::int64_t>());
    return scalar(Other{});
  }
  Status string(json::Parser&, std::string_view text) { return scalar(std::string(text)); }

  Result<json::Descend> begin_array(json::Parser& parser) {
    if (level_ == Level::Top && list_named(member_) != nullptr) {
      std::vector<Entry>& list = *list_named(member_);
      list.clear();
      presence_named(member_) = Presence::List;
      list_ = &list;
      level_ = Level::List;
      return json::Descend::Walk;
    }
    return pass_over(parser);
  }
  Result<json::Descend> begin_object(json::Parser& parser) {
    if (level_ == Level::Start) {
      collected_.top_is_object = true;
      level_ = Level::Top;
      return json::Descend::Walk;
    }
    if (level_ == Level::List) {
      if (Status room = count_entry(); !room) return fail(std::move(room.error()));
      list_->emplace_back().object = true;
      level_ = Level::Entry;
      return json::Descend::Walk;
    }
    return pass_over(parser);
  }
  Status name(json::Parser&, std::string_view name) {
    member_.assign(name);
    return {};
  }
  Status end_array(json::Parser&) {
    level_ = Level::Top;
    return {};
  }
  Status end_object(json::Parser&) {
    level_ = level_ == Level::Entry ? Level::List : Level::Done;
    return {};
  }

  bool too_many() const { return too_many_; }

 private:
  enum class Level { Start, Top, List, Entry, Done };

  std::vector<Entry>* list_named(std::string_view name) {
    if (name == "unmatched") return &collected_.unmatched;
    if (name == "created") return &collected_.created;
    if (name == "creations") return &collected_.creations;
    return nullptr;
  }
  Presence& presence_named(std::string_view name) {
    if (name == "unmatched") return collected_.unmatched_seen;
    if (name == "created") return collected_.created_seen;
    return collected_.creations_seen;
  }

  // A value this reader keeps nothing of, read for its grammar only; as a
  // member it stands for "some other value".
  Result<json::Descend> pass_over(json::Parser& parser) {
    json::Skipper skipper;
    if (Status read = parser.read(skipper); !read) return fail(std::move(read.error()));
    if (Status kept = scalar(Other{}); !kept) return fail(std::move(kept.error()));
    return json::Descend::Done;
  }

  Status scalar(Member value) {
    switch (level_) {
      case Level::Start:
      case Level::Done: return {};
      case Level::Top:
        if (list_named(member_) != nullptr) {
          list_named(member_)->clear();
          presence_named(member_) = Presence::Other;
        } else if (member_ == "armedAt") {
          collected_.armed_at = std::move(value);
        } else if (member_ == "journal") {
          collected_.journal = std::move(value);
        }
        return {};
      case Level::List: {
        if (Status room = count_entry(); !room) return room;
        Entry& entry = list_->emplace_back();
        if (std::holds_alternative<std::string>(value)) entry.members[0] = std::move(value);
        return {};
      }
      case Level::Entry:
        for (std::size_t i = 0; i < kEntryMembers.size(); ++i) {
          if (kEntryMembers[i] == member_) list_->back().members[i] = std::move(value);
        }
        return {};
    }
    return {};
  }

  Status count_entry() {
    if (++entries_ <= kStateEntriesLimit) return {};
    too_many_ = true;
    return fail(std::string("too many entries"));
  }

  Collected& collected_;
  Level level_ = Level::Start;
  std::string member_;
  std::vector<Entry>* list_ = nullptr;
  std::size_t entries_ = 0;
  bool too_many_ = false;
};

Result<std::int64_t> moment_of(const Member& member) {
  const auto* seconds = std::get_if<std::int64_t>(&member);
  if (seconds == nullptr) return 0;
  // Checked before any arithmetic on it: a window is never open by an
  // overflow of `now - armedAt`.
  if (!moment_in_range(*seconds)) return fail(std::string(say().state_time_out_of_range));
  return *seconds;
}

Result<Creation> creation_of(const Entry& entry) {
  Creation creation;
  const std::string state = entry.text_or_empty("state");
  bool known = false;
  for (const auto& [value, name] : kStateNames) {
    if (name == state) {
      creation.state = value;
      known = true;
    }
  }
  if (!known) return fail(std::string(say().state_unknown_creation));
  creation.title = entry.text_or_empty("title");
  creation.lumbra_book_id = entry.text_or_empty("lumbraBookId");
  creation.cause = entry.text_or_empty("cause");
  auto run = moment_of(entry.members[Entry::index_of("run")]);
  if (!run) return fail(std::move(run.error()));
  creation.run = *run;
  return creation;
}

// --- writing ----------------------------------------------------------------------

void write_creation(json::Writer& writer, const std::string& content_id, const Creation& creation) {
  // The members in the order of their names, as every writer of the file
  // has written them.
  writer.begin_object();
  if (!creation.cause.empty()) {
    writer.key("cause");
    writer.string(cut_to_bytes(creation.cause, kCauseLimit));
  }
  writer.key("contentId");
  writer.string(content_id);
  if (!creation.lumbra_book_id.empty()) {
    writer.key("lumbraBookId");
    writer.string(creation.lumbra_book_id);
  }
  writer.key("run");
  writer.integer(creation.run);
  writer.key("state");
  writer.string(name_of(creation.state));
  writer.key("title");
  writer.string(creation.title);
  writer.end_object();
}

// --- the journal --------------------------------------------------------------------

// A record of the journal: one creation as it now stands, for the state of
// one generation, and a checksum of the line, so that a record cut off by a
// power loss (or any bytes that are not a whole record) is passed over,
// never read as another record.
std::uint64_t checksum(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return text;
}

// A record is a state of its own with one creation and the generation of
// the file it belongs to, on one line: {"creations":[{...}],"journal":N}.
std::string record_line(std::int64_t generation, const std::string& content_id, const Creation& creation) {
  json::Writer writer(json::Style::Compact);
  writer.begin_object();
  writer.key("creations");
  writer.begin_array();
  write_creation(writer, content_id, creation);
  writer.end_array();
  writer.key("journal");
  writer.integer(generation);
  writer.end_object();
  // Compact JSON holds no tab or line feed: its strings escape them.
  const std::string body = writer.take();
  return body + "\t" + hex(checksum(body)) + "\n";
}

// The creation a line records for `generation`, or nothing for a line that
// is not a whole record of it.
std::optional<std::pair<std::string, Creation>> read_record(std::string_view line, std::int64_t generation) {
  const auto tab = line.rfind('\t');
  if (tab == std::string_view::npos || line.substr(tab + 1) != hex(checksum(line.substr(0, tab)))) return std::nullopt;
  Collected collected;
  StateReader reader(collected);
  json::Parser parser(line.substr(0, tab));
  if (!parser.read(reader) || !parser.finish()) return std::nullopt;
  const auto* of = std::get_if<std::int64_t>(&collected.journal);
  if (of == nullptr || *of != generation || collected.creations.size() != 1) return std::nullopt;
  const std::string* id = collected.creations[0].text("contentId");
  if (id == nullptr) return std::nullopt;
  auto creation = creation_of(collected.creations[0]);
  if (!creation) return std::nullopt;
  return std::pair{*id, std::move(*creation)};
}

std::uint64_t file_size(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::string journal_path(const std::string& path) {
  const std::string base = path.ends_with(".json") ? path.substr(0, path.size() - 5) : path;
  return base + ".journal";
}

}  // namespace

bool moment_in_range(std::int64_t seconds) { return seconds >= 0 && seconds <= kLatestMoment; }

bool UnmatchedState::created(const std::string& content_id) const {
  const auto found = creations.find(content_id);
  return found != creations.end() && found->second.state == CreationState::Created;
}

void UnmatchedState::take(const std::string& content_id, Creation creation) {
  // Made and linked in one request: the sync's list from before no longer
  // holds for it, and only a later sync may say it is still unmatched.
  if (creation.state == CreationState::Created) {
    std::erase_if(unmatched, [&](const UnmatchedBook& book) { return book.content_id == content_id; });
  }
  creations[content_id] = std::move(creation);
}

namespace {

void write_state(json::Writer& writer, const UnmatchedState& state) {
  writer.begin_object();
  writer.key("armedAt");
  if (state.armed_at) writer.integer(*state.armed_at);
  else writer.null();
  // "created" keeps the form earlier versions read, so that going back to
  // one never creates these books again.
  writer.key("created");
  writer.begin_array();
  for (const auto& [id, creation] : state.creations) {
    if (creation.state == CreationState::Created) writer.string(id);
  }
  writer.end_array();
  writer.key("creations");
  writer.begin_array();
  for (const auto& [id, creation] : state.creations) write_creation(writer, id, creation);
  writer.end_array();
  writer.key("journal");
  writer.integer(state.generation);
  writer.key("unmatched");
  writer.begin_array();
  for (const auto& book : state.unmatched) {
    writer.begin_object();
    writer.key("contentId");
    writer.string(book.content_id);
    writer.key("title");
    writer.string(book.title);
    writer.end_object();
  }
  writer.end_array();
  writer.end_object();
}

}  // namespace

std::string state_text(const UnmatchedState& state) {
  json::Writer writer(json::Style::Indented);
  write_state(writer, state);
  return writer.take() + "\n";
}

Result<UnmatchedState> parse_state(std::string_view text) {
  Collected collected;
  {
    StateReader reader(collected);
    json::Parser parser(text);
    Status read = parser.read(reader);
    if (read) read = parser.finish();
    if (!read) {
      if (reader.too_many()) return fail(counted(say().state_too_many, static_cast<std::int64_t>(kStateEntriesLimit)));
      return fail(std::string(say().state_not_json));
    }
  }
  if (!collected.top_is_object || collected.unmatched_seen != Presence::List ||
      collected.created_seen != Presence::List || collected.creations_seen == Presence::Other) {
    return fail(std::string(say().state_not_object));
  }
  UnmatchedState state;
  for (Entry& entry : collected.unmatched) {
    std::string* id = entry.object ? entry.text("contentId") : nullptr;
    if (id == nullptr) return fail(std::string(say().state_book_without_id));
    state.unmatched.push_back({std::move(*id), entry.take_text("title")});
  }
  for (const Entry& entry : collected.creations) {
    const std::string* id = entry.object ? entry.text("contentId") : nullptr;
    if (id == nullptr) return fail(std::string(say().state_creation_without_id));
    auto creation = creation_of(entry);
    if (!creation) return fail(std::move(creation.error()));
    state.creations[*id] = std::move(*creation);
  }
  // Whatever else the file says, a book listed as created is never made again.
  for (const Entry& entry : collected.created) {
    const std::string* id = entry.object ? nullptr : entry.text("contentId");
    if (id == nullptr) return fail(std::string(say().state_created_not_text));
    state.creations[*id].state = CreationState::Created;
  }
  if (std::holds_alternative<std::int64_t>(collected.armed_at)) {
    auto armed = moment_of(collected.armed_at);
    if (!armed) return fail(std::move(armed.error()));
    state.armed_at = *armed;
  }
  if (const auto* generation = std::get_if<std::int64_t>(&collected.journal); generation && *generation > 0) {
    state.generation = *generation;
  }
  return state;
}

Result<UnmatchedState> read_state_file(const std::string& path) {
  UnmatchedState state;
  {
    auto text = read_small_file(path, kStateFileBound);
    if (!text) {
      if (text.error().fault != FileFault::Missing) return fail(text.error().why());
      state.unfolded = true;
    } else {
      auto parsed = parse_state(*text);
      if (!parsed) return parsed;
      state = std::move(*parsed);
    }
  }
  auto journal = read_small_file(journal_path(path), kJournalBound);
  if (!journal) {
    if (journal.error().fault == FileFault::Missing) return state;
    return fail(journal.error().why());
  }
  // The records of this state's generation, in order; a line that is no
  // whole record of it (cut off by a power loss, or left from a generation
  // before) is passed over.
  std::string_view lines = *journal;
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    if (end == std::string_view::npos) break;  // cut off before its end
    if (auto record = read_record(lines.substr(0, end), state.generation)) {
      state.take(record->first, std::move(record->second));
      state.unfolded = true;
    }
    lines.remove_prefix(end + 1);
  }
  return state;
}

WriteResult write_state_file(const std::string& path, UnmatchedState& state) {
  // Never more than its reader takes: a file the companion wrote is always
  // read back.
  if (state.unmatched.size() + 2 * state.creations.size() > kStateEntriesLimit) {
    return std::unexpected(WriteFailure{path, EFBIG});
  }
  ++state.generation;
  auto written = write_whole(
      path,
      [&](const auto& put) {
        // Written as it is made: a large state never sits in memory twice.
        json::Writer writer(json::Style::Indented, put);
        write_state(writer, state);
        writer.flush();
        put("\n");
      },
      kStateFileBound);
  if (!written) {
    // The file on the storage is still of the generation before.
    --state.generation;
    return written;
  }
  // Its records are in the file now; records left behind are of the
  // generation before and are passed over.
  ::unlink(journal_path(path).c_str());
  state.unfolded = false;
  return {};
}

WriteResult record_creation(const std::string& path, UnmatchedState& state, const std::string& content_id,
                            Creation creation) {
  state.take(content_id, std::move(creation));
  const std::string line = record_line(state.generation, content_id, state.creations.at(content_id));
  const std::string journal = journal_path(path);
  // The journal is folded into the file when it has grown: each record is
  // written once, and the file once per so many records.
  if (line.size() > kJournalFoldAt || file_size(journal) + line.size() > kJournalFoldAt) {
    return write_state_file(path, state);
  }
  return append_durably(journal, line);
}

std::vector<UnmatchedBook> books_to_add(const UnmatchedState& state) {
  std::vector<UnmatchedBook> books;
  for (const auto& book : state.unmatched) {
    if (!state.created(book.content_id)) books.push_back(book);
  }
  return books;
}

std::vector<UnmatchedBook> created_but_unmatched(const UnmatchedState& state) {
  std::vector<UnmatchedBook> books;
  for (const auto& book : state.unmatched) {
    if (state.created(book.content_id)) books.push_back(book);
  }
  return books;
}

}  // namespace lumbra::companion
