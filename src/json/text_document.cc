#include "json/text_document.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include "json/json_number.h"

namespace lumbra::json {

Status Checker::number(Parser& parser, std::string_view token) {
  if (!number_value(token)) return fail(parser.error_here("number out of range"));
  return {};
}

Result<Descend> Checker::begin_object(Parser& parser) {
  if (depth_ == open_.size()) open_.emplace_back();
  Open& open = open_[depth_++];
  open.start = parser.position();
  open.ordered = true;
  open.named = false;
  return Descend::Walk;
}

Status Checker::name(Parser&, std::string_view name) {
  Open& open = open_[depth_ - 1];
  if (open.named && name <= open.last_name) open.ordered = false;
  if (open.ordered) open.last_name.assign(name);
  open.named = true;
  return {};
}

Status Checker::end_object(Parser&) {
  const Open& open = open_[--depth_];
  if (!open.ordered) unordered_.push_back(open.start);
  return {};
}

std::vector<std::size_t> Checker::take_unordered_objects() {
  // Noted as they close: inner objects before the ones around them.
  std::sort(unordered_.begin(), unordered_.end());
  return std::move(unordered_);
}

namespace {

// Where the members of the objects whose names came out of order are, by
// name: each name (in the text, or decoded into `names` when it has escapes)
// and where its value starts. An object that is out of order and lies
// inside another is collected in the same pass as the outer one, so that
// every byte of the text is read a fixed number of times however deep such
// objects nest.
struct Collected {
  struct Entry {
    std::uint32_t name_at;
    std::uint32_t name_size;  ///< the top bit set: the name is in `names`
    std::uint32_t value_at;
  };
  struct Members {
    const std::deque<Entry>* store;  ///< `entries` or `outermost`
    std::size_t begin;
    std::size_t count;
    std::size_t end;  ///< one past the object's closing brace
  };

  static constexpr std::uint32_t kDecoded = std::uint32_t{1} << 31;

  std::string_view name_of(const Entry& entry) const {
    const std::size_t size = entry.name_size & ~kDecoded;
    return (entry.name_size & kDecoded) ? std::string_view(names).substr(entry.name_at, size)
                                        : text.substr(entry.name_at, size);
  }

  std::string_view text;
  // A deque grows without copying what it holds: a wide object's entries are
  // never held twice.
  std::deque<Entry> entries;
  /// Those of the object the collection started at, which may be most of
  /// the text's members: kept where they were collected rather than copied.
  std::deque<Entry> outermost;
  std::string names;
  /// By the offset of each object's opening brace.
  std::unordered_map<std::size_t, Members> objects;
};

// Walks one object that is out of order, whole, and collects the members of
// it and of every object out of order inside it. Values are read past, not
// looked at.
class MemberCollector : public HandlerBase {
 public:
  MemberCollector(std::span<const std::size_t> unordered, Collected& collected)
      : unordered_(unordered), collected_(collected) {}

  Status null(Parser& parser) { return value(parser); }
  Status boolean(Parser& parser, bool) { return value(parser); }
  Status number(Parser& parser, std::string_view) { return value(parser); }
  Status string(Parser& parser, std::string_view) { return value(parser); }
  Result<Descend> begin_array(Parser& parser) {
    (void)value(parser);
    open_.push_back({false, 0});
    return Descend::Walk;
  }
  Status end_array(Parser&) {
    open_.pop_back();
    return {};
  }
  Result<Descend> begin_object(Parser& parser) {
    (void)value(parser);
    const bool collecting = std::binary_search(unordered_.begin(), unordered_.end(), parser.position());
    open_.push_back({collecting, working_.size(), parser.position()});
    return Descend::Walk;
  }
  Status name(Parser&, std::string_view name) {
    if (!open_.back().collecting) return {};
    // A name without escapes is handed over as a part of the text itself.
    const auto address = reinterpret_cast<std::uintptr_t>(name.data());
    const auto begin = reinterpret_cast<std::uintptr_t>(collected_.text.data());
    if (address >= begin && address - begin <= collected_.text.size()) {
      pending_ = {static_cast<std::uint32_t>(address - begin), static_cast<std::uint32_t>(name.size()), 0};
    } else {
      pending_ = {static_cast<std::uint32_t>(collected_.names.size()),
                  static_cast<std::uint32_t>(name.size()) | Collected::kDecoded, 0};
      collected_.names.append(name);
    }
    return {};
  }
  Status end_object(Parser& parser) {
    const Open open = open_.back();
    open_.pop_back();
    if (open.collecting) finish(open, parser.position());
    return {};
  }

 private:
  struct Open {
    bool collecting;
    std::size_t first = 0;  ///< its first entry in `working_`
    std::size_t start = 0;  ///< the offset of its opening brace
  };

  Status value(Parser& parser) {
    if (!open_.empty() && open_.back().collecting) {
      pending_.value_at = static_cast<std::uint32_t>(parser.value_start());
      working_.push_back(pending_);
    }
    return {};
  }

  // The object's entries, the last ones on the working stack, sorted by name
  // and of equal names only the last one received, moved to the collection.
  void finish(const Open& open, std::size_t end) {
    const auto first = working_.begin() + static_cast<std::ptrdiff_t>(open.first);
    std::sort(first, working_.end(), [this](const Collected::Entry& a, const Collected::Entry& b) {
      const std::string_view x = collected_.name_of(a);
      const std::string_view y = collected_.name_of(b);
      return x != y ? x < y : a.value_at < b.value_at;
    });
    const auto last_of_names = [this](auto it) {
      const auto next = it + 1;
      return next == working_.end() || collected_.name_of(*next) != collected_.name_of(*it);
    };
    if (open_.empty()) {
      // The object the collection started at: its entries are all that is
      // left on the stack.
      auto kept = working_.begin();
      for (auto it = working_.begin(); it != working_.end(); ++it) {
        if (last_of_names(it)) *kept++ = *it;
      }
      working_.erase(kept, working_.end());
      collected_.outermost = std::move(working_);
      collected_.objects[open.start] = {&collected_.outermost, 0, collected_.outermost.size(), end};
      return;
    }
    const std::size_t begin = collected_.entries.size();
    for (auto it = first; it != working_.end(); ++it) {
      if (last_of_names(it)) collected_.entries.push_back(*it);
    }
    collected_.objects[open.start] = {&collected_.entries, begin, collected_.entries.size() - begin, end};
    working_.erase(first, working_.end());
  }

  std::span<const std::size_t> unordered_;
  Collected& collected_;
  std::vector<Open> open_;
  Collected::Entry pending_{};
  std::deque<Collected::Entry> working_;
};

// Writes checked text as it is read; the outermost object noted as out of
// order is read once to collect its members and those of the objects out of
// order inside it, which are then written by name, each read again where its
// value starts.
class Printer : public HandlerBase {
 public:
  Printer(std::string_view text, std::span<const std::size_t> unordered, Writer& writer)
      : unordered_(unordered), writer_(writer) {
    collected_.text = text;
  }

  Status null(Parser&) {
    writer_.null();
    return {};
  }
  Status boolean(Parser&, bool b) {
    writer_.boolean(b);
    return {};
  }
  Status number(Parser&, std::string_view token) {
    writer_.value(number_value(token).value_or(Value()));
    return {};
  }
  Status string(Parser&, std::string_view text) {
    writer_.string(text);
    return {};
  }
  Result<Descend> begin_array(Parser&) {
    writer_.begin_array();
    return Descend::Walk;
  }
  Status end_array(Parser&) {
    writer_.end_array();
    return {};
  }
  Result<Descend> begin_object(Parser& parser) {
    if (std::binary_search(unordered_.begin(), unordered_.end(), parser.position())) {
      write_reordered(parser);
      return Descend::Done;
    }
    writer_.begin_object();
    return Descend::Walk;
  }
  Status name(Parser&, std::string_view name) {
    writer_.key(name);
    return {};
  }
  Status end_object(Parser&) {
    writer_.end_object();
    return {};
  }

 private:
  void write_reordered(Parser& parser) {
    const std::size_t start = parser.position();
    const bool outermost = collected_.objects.empty();
    if (outermost) {
      MemberCollector collector(unordered_, collected_);
      // The text was checked: the read cannot fail.
      (void)parser.read(collector);
    }
    const Collected::Members members = collected_.objects.at(start);
    collected_.objects.erase(start);
    // Collected with the outermost one: its extent is known, reading it
    // again would cost its size once more for each object around it.
    if (!outermost) parser.jump_to(members.end);
    writer_.begin_object();
    for (std::size_t i = 0; i < members.count; ++i) {
      const Collected::Entry entry = (*members.store)[members.begin + i];
      writer_.key(collected_.name_of(entry));
      Parser value(parser.text(), entry.value_at);
      (void)value.read(*this);
    }
    writer_.end_object();
    if (outermost) {
      // What is left belonged to members given again later, which replaced them.
      collected_.objects.clear();
      collected_.entries.clear();
      collected_.outermost.clear();
      collected_.names.clear();
    }
  }

  std::span<const std::size_t> unordered_;
  Writer& writer_;
  Collected collected_;
};

}  // namespace

void write_checked_value(std::string_view text, std::size_t offset,
                         std::span<const std::size_t> unordered_objects, Writer& writer) {
  Printer printer(text, unordered_objects, writer);
  Parser parser(text, offset);
  (void)parser.read(printer);
}

Result<TextDocument> TextDocument::read(std::string&& text) {
  // Offsets are kept in 32 bits; answers are far smaller.
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
    return fail(std::string("document too large"));
  }
  Parser parser(text);
  Checker checker;
  if (Status s = parser.read(checker); !s) return fail(std::move(s.error()));
  if (Status end = parser.finish(); !end) return fail(std::move(end.error()));
  const std::size_t start = text.find_first_not_of(" \t\n\r");
  return TextDocument(std::move(text), start, checker.take_unordered_objects());
}

void TextDocument::write(Writer& writer) const { write_checked_value(text_, start_, unordered_, writer); }

}  // namespace lumbra::json
