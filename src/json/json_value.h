#pragma once
// The generic JSON value. Objects keep their members in ascending byte order
// of the names, whatever order they were inserted or received in.
//
// Compact: a Value is 16 bytes (a kind and a number, or the size and address
// of its elements); an Object is a sorted array of members, each an 8-byte
// name (short names stored in place) and a Value. The values of a document
// that is read live in one arena of that document (see ArenaScope); values
// built by hand take their blocks from malloc.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace lumbra::json {

class Value;
class ValueBuilder;

/// Which of the JSON kinds a Value holds; integers that fit keep an integer
/// kind: negative ones as int64, the others as uint64 when they exceed the
/// int64 range.
enum class Kind : std::uint8_t { Null, Bool, Int64, Uint64, Double, String, Array, Object };

namespace detail {

class Arena;

/// While one lives, the blocks of the values built on this thread come from
/// a new arena, which lasts as long as any of them (a document's values live
/// and die together). Values of one arena are released on one thread at a
/// time, as every Value is.
class ArenaScope {
 public:
  ArenaScope();
  ~ArenaScope();
  ArenaScope(const ArenaScope&) = delete;
  ArenaScope& operator=(const ArenaScope&) = delete;

 private:
  Arena* previous_;
};

/// A block from the current arena, or from malloc outside one (and for large
/// blocks). A block is returned with the size it was taken with.
void* take_block(std::size_t bytes);
void give_block(void* block, std::size_t bytes);
/// A block of `new_bytes` holding the first `used_bytes` of `block`, which is
/// given back (moved bit for bit: the elements hold no pointers to themselves).
void* regrow_block(void* block, std::size_t old_bytes, std::size_t used_bytes, std::size_t new_bytes);

}  // namespace detail

/// A member name: up to 7 bytes stored in place, longer ones in a block.
class Key {
 public:
  explicit Key(std::string_view text);
  Key(const Key& other) : Key(other.view()) {}
  Key(Key&& other) noexcept : bits_(std::exchange(other.bits_, kEmpty)) {}
  Key& operator=(const Key& other);
  Key& operator=(Key&& other) noexcept;
  ~Key() { release(); }

  std::string_view view() const;
  operator std::string_view() const { return view(); }

  friend bool operator==(const Key& a, const Key& b) { return a.view() == b.view(); }
  friend bool operator==(const Key& a, std::string_view b) { return a.view() == b; }
  friend auto operator<=>(const Key& a, const Key& b) { return a.view() <=> b.view(); }
  friend auto operator<=>(const Key& a, std::string_view b) { return a.view() <=> b; }

 private:
  static_assert(std::endian::native == std::endian::little, "the in-place form relies on the low byte first");
  // In place: the low byte is (length << 1) | 1 and the bytes above it are
  // the text. In a block: the block's address (even), holding a 32-bit
  // length and the text.
  static constexpr std::uint64_t kEmpty = 1;
  void release();
  std::uint64_t bits_ = kEmpty;
};

namespace detail {

/// The storage an Array (of Values) and an Object (of Members) share: one
/// block of elements whose capacity is a power of two, grown by moving the
/// elements bit for bit. The kind comes first, as in every form of Value
/// (see Value). Defined for those two element types only.
template <typename Element, Kind kKind>
class Elements {
 public:
  using value_type = Element;
  using iterator = Element*;
  using const_iterator = const Element*;
  using size_type = std::size_t;

  Elements() = default;
  Elements(const Elements& other);
  Elements(Elements&& other) noexcept;
  Elements& operator=(const Elements& other);
  Elements& operator=(Elements&& other) noexcept;
  ~Elements();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Element* begin() { return data_; }
  Element* end() { return data_ + size_; }
  const Element* begin() const { return data_; }
  const Element* end() const { return data_ + size_; }

 protected:
  std::size_t capacity() const { return data_ ? std::size_t{1} << capacity_log2_ : 0; }
  /// Room for `count` elements; throws std::length_error beyond 32 bits.
  void reserve(std::size_t count);
  /// Moves `element` in after the last one, growing the block when full.
  Element& append(Element&& element);
  void clear();

  Kind kind_ = kKind;
  std::uint8_t capacity_log2_ = 0;
  std::uint32_t size_ = 0;
  Element* data_ = nullptr;
};

}  // namespace detail

struct Member;

class Array : public detail::Elements<Value, Kind::Array> {
 public:
  Array() = default;
  Array(std::initializer_list<Value> values);

  Value& operator[](std::size_t i);
  const Value& operator[](std::size_t i) const;
  /// Throws std::out_of_range.
  Value& at(std::size_t i);
  const Value& at(std::size_t i) const;
  Value& back();
  const Value& back() const;

  using Elements::reserve;
  void push_back(Value value);
  template <typename... Args>
  Value& emplace_back(Args&&... args);

  friend bool operator==(const Array& a, const Array& b);
};

class Object : public detail::Elements<Member, Kind::Object> {
 public:
  Object() = default;
  /// Members in any order; of several with the same name the first is kept.
  Object(std::initializer_list<std::pair<std::string_view, Value>> members);

  /// The value of the member called `name`; nullptr when there is none
  /// (never an iterator to compare with end()).
  Value* find(std::string_view name);
  const Value* find(std::string_view name) const;
  /// Throws std::out_of_range.
  Value& at(std::string_view name);
  const Value& at(std::string_view name) const;
  /// The member's value, a new null member when there is none.
  Value& operator[](std::string_view name);
  /// Adds the member unless one of that name exists (then nothing changes).
  std::pair<Member*, bool> emplace(std::string_view name, Value value);

  friend bool operator==(const Object& a, const Object& b);

 private:
  friend class ValueBuilder;
  Member* lower_bound(std::string_view name) const;
  Member* insert_at(Member* position, std::string_view name, Value&& value);
  /// The reader's way in: the members as they came, moved in and then put in
  /// order once, the last of several with the same name kept.
  void take_members(Member* first, Member* last);
  void settle();
};

class Value {
 public:
  Value() noexcept : scalar_{} {}
  Value(std::nullptr_t) noexcept : scalar_{} {}
  Value(bool b) noexcept : scalar_{Kind::Bool, {.b = b}} {}
  Value(int i) noexcept : scalar_{Kind::Int64, {.i = i}} {}
  Value(std::int64_t i) noexcept : scalar_{Kind::Int64, {.i = i}} {}
  Value(std::uint64_t u) noexcept : scalar_{Kind::Uint64, {.u = u}} {}
  Value(double d) noexcept : scalar_{Kind::Double, {.d = d}} {}
  Value(const char* s) : Value(std::string(s)) {}
  Value(std::string s);
  Value(Array a) noexcept : array_(std::move(a)) {}
  Value(Object o) noexcept : object_(std::move(o)) {}

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value() { destroy(); }

  Kind kind() const { return scalar_.kind; }
  bool is_null() const { return kind() == Kind::Null; }
  template <typename T>
  bool is() const { return kind() == kind_of<T>(); }
  /// Throws std::bad_variant_access for another kind.
  template <typename T>
  const T& as() const;
  template <typename T>
  T& as() { return const_cast<T&>(std::as_const(*this).as<T>()); }

  friend bool operator==(const Value& a, const Value& b);

 private:
  template <typename T>
  static constexpr Kind kind_of() {
    if constexpr (std::is_same_v<T, std::nullptr_t>) return Kind::Null;
    else if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
    else if constexpr (std::is_same_v<T, std::int64_t>) return Kind::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return Kind::Uint64;
    else if constexpr (std::is_same_v<T, double>) return Kind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return Kind::String;
    else if constexpr (std::is_same_v<T, Array>) return Kind::Array;
    else {
      static_assert(std::is_same_v<T, Object>, "not a JSON kind");
      return Kind::Object;
    }
  }
  [[noreturn]] static void wrong_kind();
  void destroy() noexcept;
  void steal(Value& other) noexcept;

  struct Scalar {
    Kind kind = Kind::Null;
    union {
      std::nullptr_t null;
      bool b;
      std::int64_t i;
      std::uint64_t u;
      double d;
      std::string* s;
    } v{.null = nullptr};
  };
  // Every form starts with its Kind (a common initial sequence), so the kind
  // can be read whichever form is active.
  union {
    Scalar scalar_;
    Array array_;
    Object object_;
  };
};

struct Member {
  Key first;
  Value second;
};

// Instantiated once, in json_value.cc.
extern template class detail::Elements<Value, Kind::Array>;
extern template class detail::Elements<Member, Kind::Object>;

template <typename T>
const T& Value::as() const {
  if (kind() != kind_of<T>()) wrong_kind();
  if constexpr (std::is_same_v<T, std::nullptr_t>) return scalar_.v.null;
  else if constexpr (std::is_same_v<T, bool>) return scalar_.v.b;
  else if constexpr (std::is_same_v<T, std::int64_t>) return scalar_.v.i;
  else if constexpr (std::is_same_v<T, std::uint64_t>) return scalar_.v.u;
  else if constexpr (std::is_same_v<T, double>) return scalar_.v.d;
  else if constexpr (std::is_same_v<T, std::string>) return *scalar_.v.s;
  else if constexpr (std::is_same_v<T, Array>) return array_;
  else return object_;
}

inline Value& Array::operator[](std::size_t i) { return data_[i]; }
inline const Value& Array::operator[](std::size_t i) const { return data_[i]; }
inline Value& Array::back() { return data_[size_ - 1]; }
inline const Value& Array::back() const { return data_[size_ - 1]; }

template <typename... Args>
Value& Array::emplace_back(Args&&... args) {
  push_back(Value(std::forward<Args>(args)...));
  return back();
}

}  // namespace lumbra::json
