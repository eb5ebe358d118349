#include "json/growing_text.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace lumbra::json {
namespace {

// Untouched pages of a mapping cost no memory, so starting at 1 MiB is free.
constexpr std::size_t kInitialCapacity = std::size_t{1} << 20;

}  // namespace

GrowingText::~GrowingText() {
  if (data_ != nullptr) ::munmap(data_, capacity_);
}

GrowingText& GrowingText::operator=(GrowingText&& other) noexcept {
  if (this != &other) {
    if (data_ != nullptr) ::munmap(data_, capacity_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

void GrowingText::grow(std::size_t needed) {
  std::size_t capacity = capacity_ == 0 ? kInitialCapacity : capacity_;
  while (capacity < needed) {
    if (capacity > static_cast<std::size_t>(-1) / 2) throw std::bad_alloc();
    capacity *= 2;
  }
  void* mapped = data_ == nullptr
                     ? ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                     : ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(mapped);
  capacity_ = capacity;
}

std::string GrowingText::take_string() {
  // A multiple of the page size, and the mapping starts on a page.
  constexpr std::size_t kStep = std::size_t{256} << 10;
  std::string out;
  out.reserve(size_);
  for (std::size_t offset = 0; offset < size_; offset += kStep) {
    const std::size_t length = std::min(kStep, size_ - offset);
    out.append(data_ + offset, length);
    ::madvise(data_ + offset, length, MADV_DONTNEED);
  }
  *this = GrowingText();
  return out;
}

void GrowingText::append(std::string_view text) {
  if (text.size() > capacity_ - size_) grow(size_ + text.size());
  if (!text.empty()) std::memcpy(data_ + size_, text.data(), text.size());
  size_ += text.size();
}

}  // namespace lumbra::json
