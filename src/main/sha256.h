#pragma once
// One SHA-256 computation fed in pieces, given in lower-case hex: the digest
// the facts state of what a sync sends (selection_digest.h).

#include <memory>
#include <string>
#include <string_view>

namespace lumbra {

class Sha256 {
 public:
  /// Throws std::bad_alloc when OpenSSL cannot make its context.
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void add(std::string_view bytes);
  /// The digest of everything added; nothing may be added afterwards.
  std::string hex();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace lumbra
