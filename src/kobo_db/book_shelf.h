#pragma once
// Books held from the first reading of the library to the second writing of
// a sync's body, in a compact form: the fields of each KoboBook one after the
// other in blocks of memory that never move, instead of records of about 400
// bytes and a dozen allocations each (10,000 books with progress once took
// 12 MiB that way). A book is read back into one reused record at a time.

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kobo_db/kobo_records.h"

namespace lumbra {

class BookShelf {
 public:
  BookShelf() = default;
  /// The books of `books`, in their order.
  explicit BookShelf(std::span<const KoboBook> books);
  BookShelf(BookShelf&&) noexcept = default;
  BookShelf& operator=(BookShelf&&) noexcept = default;

  void add(const KoboBook& book);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  /// Calls `visit` with each book in the order added; the record lives only
  /// during the call.
  void for_each(const std::function<void(const KoboBook&)>& visit) const;
  /// The books as records (tests, and a few books at a time).
  std::vector<KoboBook> records() const;

  /// Where a reading of the books stands, for a reader that takes them a
  /// few at a time; valid while no book is added.
  class Cursor {
   public:
    explicit Cursor(const BookShelf& shelf) : shelf_(&shelf) {}
    /// The next book into `book` (whose texts keep their memory); false
    /// after the last.
    bool next(KoboBook& book);

   private:
    const BookShelf* shelf_;
    std::size_t block_ = 0;
    std::size_t offset_ = 0;
  };

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t used = 0;
    std::size_t capacity = 0;
  };
  char* room_for(std::size_t size);

  std::vector<Block> blocks_;
  std::size_t count_ = 0;
};

}  // namespace lumbra
