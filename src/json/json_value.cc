/*
 * Stores JSON values compactly and manages the memory behind them. Blocks for strings, long names,
 * arrays and objects come from `take_block`, which draws on the thread's open arena or on malloc
 * and records which in a header, so that `give_block` can later return each one correctly. Arrays
 * and objects share one growable store whose elements are moved as raw bytes; objects keep it
 * sorted by name so lookups can use binary search. A value overlays a scalar, an array and an
 * object in the same storage, so changing its kind means destroying one and constructing another
 * in place.
 */
#include "json/json_value.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory_resource>
#include <new>
#include <stdexcept>
#include <variant>

namespace lumbra::json {
namespace detail {

// The blocks of a document's values come from one monotonic arena: nothing is
// given back one block at a time, the whole arena goes when the last of its
// blocks has been released. Each block is preceded by the arena it came from
// (none for a block of its own from malloc), so values built outside any
// document, and values that outlive the builder, need no other bookkeeping.
// Large blocks are taken from malloc even while a document is read, so that
// long arrays grow in place and give their memory back.
class Arena {
 public:
  // Counts the block as live; each take must be matched by one `release`. The 8-byte alignment
  // suits `BlockHeader` and leaves the low bit of block addresses clear, which `Key` uses as its
  // tag.
  void* take(std::size_t bytes) {
    ++live_;
    return resource_.allocate(bytes, 8);
  }
  /// Releases one block (or the reader's own hold); the last one ends the arena.
  void release() {
    // The count is a plain integer, so takes and releases on one arena must not overlap between
    // threads. Nothing may touch the arena after the last release.
    if (--live_ == 0) delete this;
  }

 private:
  std::pmr::monotonic_buffer_resource resource_{kFirstChunk};
  // Starting at 1 keeps the arena alive while the scope is open, even if every block taken so far
  // has been released.
  std::size_t live_ = 1;  // the ArenaScope's hold
  static constexpr std::size_t kFirstChunk = std::size_t{64} << 10;
};

namespace {

// Aligned to 8 even where a pointer has 4 bytes, so the payload right behind the header is 8-byte
// aligned too.
struct alignas(8) BlockHeader {
  Arena* arena;
};

constexpr std::size_t kLargestInArena = std::size_t{64} << 10;

#if defined(__SANITIZE_ADDRESS__)
// Every block its own allocation, so that misuse is still caught.
constexpr bool kArenas = false;
#else
constexpr bool kArenas = true;
#endif

thread_local Arena* current_arena = nullptr;

// Valid only for a pointer that `take_block` or `regrow_block` returned, never for one into the
// middle of a block.
BlockHeader* header_of(void* block) { return static_cast<BlockHeader*>(block) - 1; }

}  // namespace

// Scopes nest: the arena that was current is remembered and comes back when this scope ends.
ArenaScope::ArenaScope() : previous_(current_arena) {
  if (kArenas) current_arena = new Arena;
}

// Gives up only the scope's own hold; values still holding blocks keep the arena alive. Scopes
// must end in reverse order on the thread that opened them, since the arena released is whichever
// one is current.
ArenaScope::~ArenaScope() {
  if (kArenas) current_arena->release();
  current_arena = previous_;
}

void* take_block(std::size_t bytes) {
  const std::size_t total = sizeof(BlockHeader) + bytes;
  // The limit applies to the payload without its header: 65536 bytes may still come from the
  // arena, 65537 go to malloc. With no open scope `current_arena` is null and malloc serves every
  // size.
  Arena* arena = kArenas && bytes <= kLargestInArena ? current_arena : nullptr;
  void* memory = arena != nullptr ? arena->take(total) : std::malloc(total);
  if (memory == nullptr) throw std::bad_alloc();
  auto* header = new (memory) BlockHeader{arena};
  return header + 1;
}

// Null is accepted because empty storage has no block. The header alone decides where the memory
// goes, so a block can be given back after its scope has closed or while another is open.
void give_block(void* block, std::size_t) {
  if (block == nullptr) return;
  BlockHeader* header = header_of(block);
  if (header->arena != nullptr) {
    header->arena->release();
  } else {
    std::free(header);
  }
}

void* regrow_block(void* block, std::size_t old_bytes, std::size_t used_bytes, std::size_t new_bytes) {
  // Only a malloc block that stays above the arena limit can be resized by realloc. An arena block
  // growing past 64 KiB is copied once into a malloc block here; later growth then takes this
  // path.
  if (block != nullptr && header_of(block)->arena == nullptr && new_bytes > kLargestInArena) {
    // Blocks of their own are remapped rather than copied.
    void* grown = std::realloc(header_of(block), sizeof(BlockHeader) + new_bytes);
    if (grown == nullptr) throw std::bad_alloc();
    return static_cast<BlockHeader*>(grown) + 1;
  }
  // The new block is obtained before the old one is given back, so a failed allocation leaves the
  // old contents intact.
  void* grown = take_block(new_bytes);
  if (used_bytes > 0) std::memcpy(grown, block, used_bytes);
  give_block(block, old_bytes);
  return grown;
}

}  // namespace detail

namespace {

// `text` really runs on for `length` bytes beyond the declared one, with no terminating zero.
struct KeyBlock {
  std::uint32_t length;
  char text[1];
};

// The 8 bytes of `bits_` less the one that holds the tag and the length.
constexpr std::size_t kInPlace = 7;

// Sizes are kept in 32 bits. A shift, not a comparison, so that a 32-bit
// size_t does not make it a comparison that is always false.
bool beyond_32_bits(std::size_t count) { return (std::uint64_t{count} >> 32) != 0; }

// Capacities are powers of two, so a block's size follows from its count.
std::uint8_t capacity_log2_for(std::size_t count) {
  // The exponent of the next power of two: for 5, bit_ceil gives 8, bit_width(8) is 4, and the
  // result is 3. A count of 0 gives 0, a capacity of 1.
  return static_cast<std::uint8_t>(std::bit_width(std::bit_ceil(count)) - 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Key

Key::Key(std::string_view text) {
  if (text.size() <= kInPlace) {
    // The low byte holds the length shifted left by one, with bit 0 set to mark an in-place name.
    // For "id" it is 2 << 1 | 1 = 5, and the letters go into the following bytes, which relies on
    // the low byte coming first in memory.
    bits_ = static_cast<std::uint64_t>(text.size() << 1 | 1);
    auto* bytes = reinterpret_cast<unsigned char*>(&bits_);
    std::memcpy(bytes + 1, text.data(), text.size());
    return;
  }
  if (beyond_32_bits(text.size())) throw std::length_error("member name too long");
  auto* block = static_cast<KeyBlock*>(detail::take_block(sizeof(std::uint32_t) + text.size()));
  block->length = static_cast<std::uint32_t>(text.size());
  std::memcpy(block->text, text.data(), text.size());
  // A block address is a multiple of 8, so bit 0 is clear and `view` and `release` can tell it
  // from an in-place name.
  bits_ = reinterpret_cast<std::uintptr_t>(block);
}

Key& Key::operator=(const Key& other) {
  // The copy is complete before the old name is released, so a failed allocation leaves this key
  // unchanged.
  if (this != &other) *this = Key(other.view());
  return *this;
}

Key& Key::operator=(Key&& other) noexcept {
  if (this != &other) {
    release();
    bits_ = std::exchange(other.bits_, kEmpty);
  }
  return *this;
}

// An in-place name is viewed inside the key itself, so the view dies when the key is moved or
// destroyed, and also when its container shifts or regrows.
std::string_view Key::view() const {
  if (bits_ & 1) {
    const auto* bytes = reinterpret_cast<const char*>(&bits_);
    return {bytes + 1, static_cast<std::size_t>((bits_ & 0xFF) >> 1)};
  }
  const auto* block = reinterpret_cast<const KeyBlock*>(static_cast<std::uintptr_t>(bits_));
  return {block->text, block->length};
}

void Key::release() {
  if (bits_ & 1) return;
  auto* block = reinterpret_cast<KeyBlock*>(static_cast<std::uintptr_t>(bits_));
  detail::give_block(block, sizeof(std::uint32_t) + block->length);
  bits_ = kEmpty;
}

// ---------------------------------------------------------------------------
// Elements

namespace detail {

template <typename Element, Kind kKind>
Elements<Element, kKind>::Elements(const Elements& other) : Elements() {
  // Delegated: once the empty storage exists, a copy that throws midway is
  // released by the destructor.
  reserve(other.size_);
  for (const Element& element : other) append(Element(element));
}

template <typename Element, Kind kKind>
Elements<Element, kKind>::Elements(Elements&& other) noexcept
    : capacity_log2_(other.capacity_log2_),
      size_(std::exchange(other.size_, 0)),
      data_(std::exchange(other.data_, nullptr)) {}

template <typename Element, Kind kKind>
Elements<Element, kKind>& Elements<Element, kKind>::operator=(const Elements& other) {
  if (this != &other) *this = Elements(other);
  return *this;
}

template <typename Element, Kind kKind>
Elements<Element, kKind>& Elements<Element, kKind>::operator=(Elements&& other) noexcept {
  if (this != &other) {
    clear();
    capacity_log2_ = other.capacity_log2_;
    size_ = std::exchange(other.size_, 0);
    data_ = std::exchange(other.data_, nullptr);
  }
  return *this;
}

template <typename Element, Kind kKind>
Elements<Element, kKind>::~Elements() {
  clear();
}

template <typename Element, Kind kKind>
void Elements<Element, kKind>::clear() {
  // Elements are destroyed one by one even when their blocks belong to an arena, because each
  // block they own counts towards the arena's life.
  for (Element& element : *this) element.~Element();
  give_block(static_cast<void*>(data_), capacity() * sizeof(Element));
  data_ = nullptr;
  size_ = 0;
}

// Never shrinks. `data_` and `capacity_log2_` change only once the new block exists, so a throw
// leaves the elements as they were.
template <typename Element, Kind kKind>
void Elements<Element, kKind>::reserve(std::size_t count) {
  if (count <= capacity()) return;
  if (beyond_32_bits(count)) {
    throw std::length_error(kKind == Kind::Array ? "json::Array too long" : "json::Object too long");
  }
  const std::uint8_t log2 = capacity_log2_for(count);
  const std::size_t new_capacity = std::size_t{1} << log2;
  // Elements are moved bit for bit: they hold no pointers to themselves.
  data_ = static_cast<Element*>(regrow_block(static_cast<void*>(data_), capacity() * sizeof(Element),
                                             size_ * sizeof(Element), new_capacity * sizeof(Element)));
  capacity_log2_ = log2;
}

template <typename Element, Kind kKind>
Element& Elements<Element, kKind>::append(Element&& element) {
  // Asking for one more doubles the capacity through rounding: a full block of 8 asks for 9 and
  // gets 16. The sum is made in size_t so that it cannot wrap at 32 bits before `reserve` checks
  // it. `element` must not lie in this storage, which growth may move.
  if (size_ == capacity()) reserve(std::size_t{size_} + 1);
  Element* slot = new (static_cast<void*>(data_ + size_)) Element(std::move(element));
  ++size_;
  return *slot;
}

// The member templates are defined only in this source file, so these two instantiations are what
// other files link against.
template class Elements<Value, Kind::Array>;
template class Elements<Member, Kind::Object>;

}  // namespace detail

// ---------------------------------------------------------------------------
// Array

Array::Array(std::initializer_list<Value> values) : Array() {
  reserve(values.size());
  for (const Value& value : values) push_back(value);
}

Value& Array::at(std::size_t i) {
  if (i >= size_) throw std::out_of_range("json::Array::at");
  return data_[i];
}

const Value& Array::at(std::size_t i) const {
  if (i >= size_) throw std::out_of_range("json::Array::at");
  return data_[i];
}

// Taking the value by copy or move first makes it safe to push an element of the same array, even
// when the append regrows the storage.
void Array::push_back(Value value) { append(std::move(value)); }

bool operator==(const Array& a, const Array& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// ---------------------------------------------------------------------------
// Object

Object::Object(std::initializer_list<std::pair<std::string_view, Value>> members) : Object() {
  // A repeated name keeps its first value here, since `emplace` leaves an existing member alone;
  // `settle` keeps the last instead.
  for (const auto& [name, value] : members) emplace(name, value);
}

// Requires members sorted by name, in byte order. Returns the first member not below `name`, which
// is also where a missing name has to be inserted.
Member* Object::lower_bound(std::string_view name) const {
  return std::lower_bound(data_, data_ + size_, name,
                          [](const Member& member, std::string_view n) { return member.first.view() < n; });
}

Value* Object::find(std::string_view name) {
  Member* it = lower_bound(name);
  return it != end() && it->first.view() == name ? &it->second : nullptr;
}

const Value* Object::find(std::string_view name) const {
  const Member* it = lower_bound(name);
  return it != end() && it->first.view() == name ? &it->second : nullptr;
}

Value& Object::at(std::string_view name) {
  Value* found = find(name);
  if (found == nullptr) throw std::out_of_range("json::Object::at");
  return *found;
}

const Value& Object::at(std::string_view name) const {
  const Value* found = find(name);
  if (found == nullptr) throw std::out_of_range("json::Object::at");
  return *found;
}

Member* Object::insert_at(Member* position, std::string_view name, Value&& value) {
  // Kept as an index because `reserve` may move the storage and leave `position` dangling.
  const std::size_t index = static_cast<std::size_t>(position - data_);
  // Built before anything moves: allocation may throw, and `name` may view a key of this very
  // object.
  Key key(name);
  reserve(std::size_t{size_} + 1);
  Member* slot = data_ + index;
  // Opens a gap by shifting raw bytes; with 3 members and index 1, two move up. The slot then
  // holds stale bytes of a member now living one place on, so it is constructed over, not assigned
  // or destroyed.
  std::memmove(static_cast<void*>(slot + 1), static_cast<const void*>(slot), (size_ - index) * sizeof(Member));
  new (static_cast<void*>(slot)) Member{std::move(key), std::move(value)};
  ++size_;
  return slot;
}

Value& Object::operator[](std::string_view name) {
  Member* it = lower_bound(name);
  if (it != end() && it->first.view() == name) return it->second;
  return insert_at(it, name, Value())->second;
}

std::pair<Member*, bool> Object::emplace(std::string_view name, Value value) {
  Member* it = lower_bound(name);
  if (it != end() && it->first.view() == name) return {it, false};
  return {insert_at(it, name, std::move(value)), true};
}

// The range must lie outside this object, which is cleared first. Its members are left moved-from
// for the caller to destroy. Names are out of order until `settle` runs.
void Object::take_members(Member* first, Member* last) {
  clear();
  reserve(static_cast<std::size_t>(last - first));
  for (; first != last; ++first) append(std::move(*first));
  settle();
}

void Object::settle() {
  auto by_name = [](const Member& a, const Member& b) { return a.first.view() < b.first.view(); };
  // The sort must be stable so that equal names stay in order of arrival. Members b:1, a:2, b:3
  // become a:2, b:1, b:3; the loop skips b:1, moves b:3 into slot 1, and the leftover third slot
  // is destroyed.
  if (!std::is_sorted(begin(), end(), by_name)) std::stable_sort(begin(), end(), by_name);
  // Of equal names, the last one received stays.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    if (i + 1 < size_ && data_[i + 1].first.view() == data_[i].first.view()) continue;
    if (kept != i) data_[kept] = std::move(data_[i]);
    ++kept;
  }
  for (std::size_t i = kept; i < size_; ++i) data_[i].~Member();
  size_ = static_cast<std::uint32_t>(kept);
}

bool operator==(const Object& a, const Object& b) {
  // Both sides are sorted by name, so the order in which members were added does not matter.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Member& x, const Member& y) {
    return x.first.view() == y.first.view() && x.second == y.second;
  });
}

// ---------------------------------------------------------------------------
// Value

Value::Value(std::string s) : scalar_{Kind::String, {.null = nullptr}} {
  // The block holds just the std::string object; longer text is allocated by the string itself, so
  // its destructor must run even for an arena block.
  void* block = detail::take_block(sizeof(std::string));
  scalar_.v.s = new (block) std::string(std::move(s));
}

Value::Value(const Value& other) : scalar_{} {
  switch (other.kind()) {
    case Kind::String: new (this) Value(*other.scalar_.v.s); break;
    case Kind::Array: new (&array_) Array(other.array_); break;
    case Kind::Object: new (&object_) Object(other.object_); break;
    default: scalar_ = other.scalar_;
  }
}

Value::Value(Value&& other) noexcept : scalar_{} { steal(other); }

Value& Value::operator=(const Value& other) {
  if (this != &other) *this = Value(other);
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    // `other` may live inside this value; take it out before destroying.
    Value taken(std::move(other));
    // Leaves this value an empty scalar, as `steal` requires: it overwrites the storage without
    // releasing anything.
    destroy();
    steal(taken);
  }
  return *this;
}

void Value::steal(Value& other) noexcept {
  switch (other.kind()) {
    case Kind::Array:
      new (&array_) Array(std::move(other.array_));
      other.array_.~Array();
      break;
    case Kind::Object:
      new (&object_) Object(std::move(other.object_));
      other.object_.~Object();
      break;
    // For a string this copies the pointer. Resetting `other` below is what keeps the block from
    // having two owners.
    default: scalar_ = other.scalar_;
  }
  new (&other.scalar_) Scalar{};
}

void Value::destroy() noexcept {
  switch (kind()) {
    case Kind::String:
      scalar_.v.s->~basic_string();
      detail::give_block(scalar_.v.s, sizeof(std::string));
      break;
    case Kind::Array: array_.~Array(); break;
    case Kind::Object: object_.~Object(); break;
    default: break;
  }
  new (&scalar_) Scalar{};
}

void Value::wrong_kind() { throw std::bad_variant_access(); }

bool operator==(const Value& a, const Value& b) {
  // Kinds must match before contents are compared, so an Int64 1 differs from a Uint64 1 and from
  // a Double 1.0.
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::Null: return true;
    case Kind::Bool: return a.scalar_.v.b == b.scalar_.v.b;
    case Kind::Int64: return a.scalar_.v.i == b.scalar_.v.i;
    case Kind::Uint64: return a.scalar_.v.u == b.scalar_.v.u;
    case Kind::Double: return a.scalar_.v.d == b.scalar_.v.d;
    case Kind::String: return *a.scalar_.v.s == *b.scalar_.v.s;
    case Kind::Array: return a.array_ == b.array_;
    case Kind::Object: return a.object_ == b.object_;
  }
  return false;
}

}  // namespace lumbra::json
