#pragma once
// The generic JSON value. Objects keep their members in ascending byte order
// of the names, whatever order they were inserted or received in.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace lumbra::json {

class Value;
using Array = std::vector<Value>;
/// std::string compares like memcmp, i.e. by unsigned byte value.
using Object = std::map<std::string, Value, std::less<>>;

class Value {
 public:
  /// Integers that fit keep an integer kind: negative ones as int64, the
  /// others as uint64 when they exceed the int64 range.
  using Storage = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double,
                               std::string, Array, Object>;

  Value() : storage_(nullptr) {}
  Value(std::nullptr_t) : storage_(nullptr) {}
  Value(bool b) : storage_(b) {}
  Value(int i) : storage_(std::int64_t{i}) {}
  Value(std::int64_t i) : storage_(i) {}
  Value(std::uint64_t u) : storage_(u) {}
  Value(double d) : storage_(d) {}
  Value(const char* s) : storage_(std::string(s)) {}
  Value(std::string s) : storage_(std::move(s)) {}
  Value(Array a) : storage_(std::move(a)) {}
  Value(Object o) : storage_(std::move(o)) {}

  const Storage& storage() const { return storage_; }

  bool is_null() const { return std::holds_alternative<std::nullptr_t>(storage_); }
  template <typename T>
  bool is() const { return std::holds_alternative<T>(storage_); }
  template <typename T>
  const T& as() const { return std::get<T>(storage_); }
  template <typename T>
  T& as() { return std::get<T>(storage_); }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  Storage storage_;
};

}  // namespace lumbra::json
