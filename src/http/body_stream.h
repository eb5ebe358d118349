#pragma once
// A request body made while it is sent, for a body too large to be held:
// libcurl asks for it piece by piece, and again from its first byte when the
// request goes out once more (a 307 or 308 redirect, a kept-alive
// connection that turned out closed).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace lumbra {

class BodyStream {
 public:
  virtual ~BodyStream() = default;

  /// The body's length in bytes, known before the first byte is asked for
  /// and the same on every reading (it is sent as Content-Length).
  virtual std::uint64_t size() const = 0;

  /// Goes back to the first byte; false when the body cannot be made again.
  virtual bool rewind() = 0;

  /// Fills the start of `buffer` with the next bytes and gives their count:
  /// at least one until size() bytes were given, 0 after that. -1 stops the
  /// request: the body cannot be made as counted; failure() says why.
  virtual std::ptrdiff_t read(std::span<char> buffer) = 0;

  /// The complete message of the failure that stopped a reading.
  virtual const std::string& failure() const = 0;
};

}  // namespace lumbra
