#include "json/text_document.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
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

// The members of one object whose names came out of order: each name (in the
// text, or decoded into `names_` when it has escapes) and where its value
// starts. Values are read past, not looked at.
class MemberCollector : public HandlerBase {
 public:
  struct Entry {
    std::uint32_t name_at;
    std::uint32_t name_size;  ///< the top bit set: the name is in `names_`
    std::uint32_t value_at;
  };

  explicit MemberCollector(std::string_view text) : text_(text) {}

  Status null(Parser& parser) { return value(parser); }
  Status boolean(Parser& parser, bool) { return value(parser); }
  Status number(Parser& parser, std::string_view) { return value(parser); }
  Status string(Parser& parser, std::string_view) { return value(parser); }
  Result<Descend> begin_array(Parser& parser) { return skip(parser); }
  Result<Descend> begin_object(Parser& parser) {
    if (inside_) return skip(parser);
    inside_ = true;
    return Descend::Walk;
  }
  Status name(Parser&, std::string_view name) {
    // A name without escapes is handed over as a part of the text itself.
    const auto address = reinterpret_cast<std::uintptr_t>(name.data());
    const auto begin = reinterpret_cast<std::uintptr_t>(text_.data());
    if (address >= begin && address - begin <= text_.size()) {
      const std::size_t at = address - begin;
      pending_ = {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(name.size()), 0};
    } else {
      pending_ = {static_cast<std::uint32_t>(names_.size()),
                  static_cast<std::uint32_t>(name.size()) | kDecoded, 0};
      names_.append(name);
    }
    return {};
  }

  std::string_view name_of(const Entry& entry) const {
    const std::size_t size = entry.name_size & ~kDecoded;
    return (entry.name_size & kDecoded) ? std::string_view(names_).substr(entry.name_at, size)
                                        : text_.substr(entry.name_at, size);
  }

  /// The members by name, of equal names only the last one received.
  std::deque<Entry> take_ordered() {
    std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
      const std::string_view x = name_of(a);
      const std::string_view y = name_of(b);
      return x != y ? x < y : a.value_at < b.value_at;
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (i + 1 < entries_.size() && name_of(entries_[i + 1]) == name_of(entries_[i])) continue;
      entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
    return std::move(entries_);
  }

 private:
  static constexpr std::uint32_t kDecoded = std::uint32_t{1} << 31;

  Status value(Parser& parser) {
    pending_.value_at = static_cast<std::uint32_t>(parser.value_start());
    entries_.push_back(pending_);
    return {};
  }
  Result<Descend> skip(Parser& parser) {
    if (Status s = value(parser); !s) return fail(std::move(s.error()));
    Skipper skipper;
    if (Status s = parser.read(skipper); !s) return fail(std::move(s.error()));
    return Descend::Done;
  }

  std::string_view text_;
  bool inside_ = false;
  Entry pending_{};
  // A deque grows without copying what it holds: a wide object's entries are
  // never held twice.
  std::deque<Entry> entries_;
  std::string names_;
};

// Writes checked text as it is read; an object noted as out of order is read
// once to collect its members, which are then written by name, each read
// again where its value starts.
class Printer : public HandlerBase {
 public:
  Printer(std::span<const std::size_t> unordered, Writer& writer) : unordered_(unordered), writer_(writer) {}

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
    MemberCollector collector(parser.text());
    // The text was checked: neither read can fail.
    (void)parser.read(collector);
    writer_.begin_object();
    for (const MemberCollector::Entry& entry : collector.take_ordered()) {
      writer_.key(collector.name_of(entry));
      Parser value(parser.text(), entry.value_at);
      (void)value.read(*this);
    }
    writer_.end_object();
  }

  std::span<const std::size_t> unordered_;
  Writer& writer_;
};

}  // namespace

void write_checked_value(std::string_view text, std::size_t offset,
                         std::span<const std::size_t> unordered_objects, Writer& writer) {
  Printer printer(unordered_objects, writer);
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
