#pragma once
// The first writing of a sync's body, which keeps none of its bytes: it
// counts them (the length the request announces before the body is made a
// second time, as it is sent) and, when asked, gives the digest the facts
// state (facts/tool_facts.h): the SHA-256 of the body's bytes before its
// "syncedAt" member (the time of sending is no part of what the library
// holds), in lower-case hex.
//
// The digest road's dry run writes the same body into a measure with the
// digest only, so that it and a sync of the same library and settings state
// the same digest, made by the same writer.

#include <cstdint>
#include <memory>
#include <string>

#include "json/json_writer.h"

namespace lumbra {

/// Counts what its writer is given (without making the bytes, unless they
/// are hashed); with `with_digest`, also hashes it until digest() is asked
/// for. Neither copyable nor movable.
class BodyMeasure {
 public:
  explicit BodyMeasure(bool with_digest);
  ~BodyMeasure();
  BodyMeasure(const BodyMeasure&) = delete;
  BodyMeasure& operator=(const BodyMeasure&) = delete;

  /// Compact, as the body is sent.
  json::Writer& writer() { return writer_; }
  /// The digest of everything written so far; what is written afterwards
  /// is counted but not hashed. Empty without `with_digest`.
  std::string digest();
  /// The bytes written so far.
  std::uint64_t size();

 private:
  struct Hash;
  std::unique_ptr<Hash> hash_;  // while hashing
  std::uint64_t size_ = 0;
  json::Writer writer_;
};

/// Puts `digest` into the facts, when they are being recorded.
void record_selection_digest(std::string digest);

}  // namespace lumbra
