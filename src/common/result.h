#pragma once
// Results of fallible operations: a value, or the complete human-readable
// message that the entry prints after "error: ". There are no error codes.

#include <expected>
#include <string>

namespace lumbra {

template <typename T>
using Result = std::expected<T, std::string>;

/// Outcome of an operation that yields nothing on success.
using Status = Result<void>;

/// Builds the failure side of a Result: `return fail("prepare failed: " + why);`
inline std::unexpected<std::string> fail(std::string message) {
  return std::unexpected<std::string>(std::move(message));
}

}  // namespace lumbra
