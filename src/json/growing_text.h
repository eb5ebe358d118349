#pragma once
// One contiguous text that grows to any size without being copied: its pages
// are mapped directly and a larger size remaps them, so a document of N bytes
// never needs 2N of memory while it is written (a std::string would hold the
// old and the new copy at each doubling).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace lumbra::json {

class GrowingText {
 public:
  GrowingText() = default;
  ~GrowingText();
  GrowingText(GrowingText&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  GrowingText& operator=(GrowingText&& other) noexcept;
  GrowingText(const GrowingText&) = delete;
  GrowingText& operator=(const GrowingText&) = delete;

  /// Throws std::bad_alloc when no more memory can be mapped.
  void append(std::string_view text);

  std::string_view view() const { return {data_, size_}; }

  /// The text as a std::string, leaving this one empty. The pages are given
  /// back as they are copied, so the whole text is never held twice.
  std::string take_string();
  std::size_t size() const { return size_; }

 private:
  void grow(std::size_t needed);

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace lumbra::json
