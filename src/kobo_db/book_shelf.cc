/*
 * Packs each book into one unbroken run of bytes: a word of presence bits, the content id, then
 * just the optional fields the book has. `add` measures that run, reserves it through `room_for`
 * and fills it with a Writer; `Cursor::next` walks the blocks and decodes with a Reader. No field
 * is tagged in the bytes, so the measuring, the writing and the reading must agree on the fields
 * and the last two on their order. A field added to one of them has to be added to all three, with
 * a bit of its own.
 */
#include "kobo_db/book_shelf.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace lumbra {
namespace {

// A block holds many books; a larger book gets a block of its own.
constexpr std::size_t kBlockSize = std::size_t{64} << 10;

// Which optional fields a book carries, one bit each, in field order.
enum Field : std::uint16_t {
  // A book with just a title and a rating has the flags 1 + 256 = 257. The highest bit, 512, fits
  // the 16 bits stored.
  kTitle = 1 << 0,
  kAuthor = 1 << 1,
  kIsbn = 1 << 2,
  kPercentRead = 1 << 3,
  kReadStatus = 1 << 4,
  kTimeSpent = 1 << 5,
  kDateLastRead = 1 << 6,
  kDateAdded = 1 << 7,
  kRating = 1 << 8,
  kReview = 1 << 9,
};

template <typename T>
std::uint16_t bit(const std::optional<T>& value, Field field) {
  return value ? field : 0;
}

// A text is stored as a four-byte length and its bytes without a terminator, so "Dune" takes 8
// bytes.
std::size_t text_size(std::size_t length) { return sizeof(std::uint32_t) + length; }
template <typename T>
std::size_t optional_size(const std::optional<T>& value) {
  if (!value) return 0;
  // For a text, `sizeof` would give the size of the string object, not of its characters.
  if constexpr (std::is_same_v<T, std::string>) {
    return text_size(value->size());
  } else {
    return sizeof(T);
  }
}

class Writer {
 public:
  explicit Writer(char* at) : at_(at) {}
  template <typename T>
  void put(const T& value) {
    // Copied bytewise because fields are packed without padding: the length of the id already
    // starts at offset 2 of a book, where a direct 32-bit store could be misaligned.
    std::memcpy(at_, &value, sizeof value);
    at_ += sizeof value;
  }
  void text(const std::string& text) {
    put(static_cast<std::uint32_t>(text.size()));
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  template <typename T>
  void optional(const std::optional<T>& value) {
    if (!value) return;
    if constexpr (std::is_same_v<T, std::string>) {
      text(*value);
    } else {
      put(*value);
    }
  }

 private:
  char* at_;
};

class Reader {
 public:
  explicit Reader(const char* at) : at_(at) {}
  template <typename T>
  T get() {
    T value;
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  void text(std::string& text) {
    const auto size = get<std::uint32_t>();
    text.assign(at_, size);
    at_ += size;
  }
  // Fills `value` when `flags` has `field`; assigning into the text that
  // is there keeps its memory for the next book.
  template <typename T>
  void optional(std::optional<T>& value, std::uint16_t flags, Field field) {
    // The record still holds the book before, so an absent field must be cleared or it would show
    // that book's value.
    if ((flags & field) == 0) {
      value.reset();
      return;
    }
    if constexpr (std::is_same_v<T, std::string>) {
      if (!value) value.emplace();
      text(*value);
    } else {
      value = get<T>();
    }
  }
  const char* at() const { return at_; }

 private:
  const char* at_;
};

}  // namespace

BookShelf::BookShelf(std::span<const KoboBook> books) {
  for (const KoboBook& book : books) add(book);
}

char* BookShelf::room_for(std::size_t size) {
  // Only the last block is tried. With 65,500 of 65,536 bytes used, a 40-byte book opens a new
  // block and the 36 bytes left stay unused; `used` tells the cursor where to stop.
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < size) {
    const std::size_t capacity = std::max(size, kBlockSize);
    // When the vector grows, only the owning pointers move; the bytes stay where they are.
    blocks_.push_back({std::make_unique<char[]>(capacity), 0, capacity});
  }
  Block& block = blocks_.back();
  char* at = block.bytes.get() + block.used;
  block.used += size;
  return at;
}

void BookShelf::add(const KoboBook& book) {
  const std::uint16_t flags = bit(book.title, kTitle) | bit(book.author, kAuthor) | bit(book.isbn, kIsbn) |
                              bit(book.percent_read, kPercentRead) | bit(book.read_status, kReadStatus) |
                              bit(book.time_spent_reading, kTimeSpent) | bit(book.date_last_read, kDateLastRead) |
                              bit(book.date_added, kDateAdded) | bit(book.rating, kRating) | bit(book.review, kReview);
  // Must equal what the Writer puts below, which checks no bounds. An id of 10 bytes and a title
  // of 4 give 2 + 14 + 8 = 24.
  const std::size_t size = sizeof flags + text_size(book.kobo_content_id.size()) + optional_size(book.title) +
                           optional_size(book.author) + optional_size(book.isbn) + optional_size(book.percent_read) +
                           optional_size(book.read_status) + optional_size(book.time_spent_reading) +
                           optional_size(book.date_last_read) + optional_size(book.date_added) +
                           optional_size(book.rating) + optional_size(book.review);
  Writer out(room_for(size));
  out.put(flags);
  out.text(book.kobo_content_id);
  out.optional(book.title);
  out.optional(book.author);
  out.optional(book.isbn);
  out.optional(book.percent_read);
  out.optional(book.read_status);
  out.optional(book.time_spent_reading);
  out.optional(book.date_last_read);
  out.optional(book.date_added);
  out.optional(book.rating);
  out.optional(book.review);
  ++count_;
}

bool BookShelf::Cursor::next(KoboBook& book) {
  // A book never spans two blocks, so the offset meets `used` exactly at a block's end. Once past
  // the last block, further calls keep returning false.
  while (block_ < shelf_->blocks_.size() && offset_ == shelf_->blocks_[block_].used) {
    ++block_;
    offset_ = 0;
  }
  if (block_ == shelf_->blocks_.size()) return false;
  const char* const start = shelf_->blocks_[block_].bytes.get();
  Reader in(start + offset_);
  const auto flags = in.get<std::uint16_t>();
  in.text(book.kobo_content_id);
  in.optional(book.title, flags, kTitle);
  in.optional(book.author, flags, kAuthor);
  in.optional(book.isbn, flags, kIsbn);
  in.optional(book.percent_read, flags, kPercentRead);
  in.optional(book.read_status, flags, kReadStatus);
  in.optional(book.time_spent_reading, flags, kTimeSpent);
  in.optional(book.date_last_read, flags, kDateLastRead);
  in.optional(book.date_added, flags, kDateAdded);
  in.optional(book.rating, flags, kRating);
  in.optional(book.review, flags, kReview);
  offset_ = static_cast<std::size_t>(in.at() - start);
  return true;
}

void BookShelf::for_each(const std::function<void(const KoboBook&)>& visit) const {
  KoboBook book;
  Cursor cursor(*this);
  while (cursor.next(book)) visit(book);
}

std::vector<KoboBook> BookShelf::records() const {
  std::vector<KoboBook> books;
  books.reserve(count_);
  // Each book is copied, since `for_each` overwrites its one record with the next.
  for_each([&](const KoboBook& book) { books.push_back(book); });
  return books;
}

}  // namespace lumbra
