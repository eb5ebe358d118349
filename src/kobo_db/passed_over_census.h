#pragma once
// What the bookmark scan passes over, counted by book (VolumeID) as the scan
// goes (KoboDatabase::visit_bookmarks_in_runs): kept compact, since a library
// has as many books as highlights of some kinds (the content ids one after
// the other in one text, 40 bytes of counts a book, an open-addressed index).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbra {

class PassedOverCensus {
 public:
  /// One book's counts: hidden, without text, dated no later than
  /// 2000-01-01T00:00:00.000, each by the scan's own condition, and the rows the
  /// scan reads.
  struct Book {
    std::string_view content_id;
    std::array<std::int64_t, 3> counts{};
    std::int64_t scanned = 0;
  };

  /// With `counts_read` false, the rows the scan reads are not counted
  /// (nothing needs them when every highlight read is sent): they cost no
  /// lookup then.
  explicit PassedOverCensus(bool counts_read = true) : counts_read_(counts_read) {}

  bool counts_read() const { return counts_read_; }
  /// Counts one row of `content_id` (valid UTF-8) with cause 0 to 2, or -1
  /// for a row the scan reads.
  void add(std::string_view content_id, std::int64_t cause);
  std::size_t size() const { return entries_.size(); }
  /// Every book, by content id in byte order.
  void for_each_sorted(const std::function<void(const Book&)>& visit) const;

 private:
  struct Entry {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::array<std::int64_t, 3> counts{};
    std::int64_t scanned = 0;
  };
  std::string_view id_of(const Entry& entry) const { return {ids_.data() + entry.offset, entry.length}; }
  std::uint32_t find_or_add(std::string_view content_id);
  void grow_index();

  bool counts_read_;
  std::string ids_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> slots_;  // index + 1 into entries_; 0 is empty
  std::uint32_t last_ = 0;            // index + 1 of the book of the last row; highlights of a book follow one another
};

}  // namespace lumbra
