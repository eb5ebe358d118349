/*
 * Wraps one OpenSSL digest context, kept behind a pointer so that users of the header need no
 * OpenSSL headers. The constructor starts the hash, add() feeds it in order and hex() closes it.
 */
#include "main/sha256.h"

#include <openssl/evp.h>

#include <array>
#include <new>

namespace lumbra {

struct Sha256::Context {
  struct Free {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
  };
  std::unique_ptr<EVP_MD_CTX, Free> md{EVP_MD_CTX_new()};
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
  if (!context_->md || EVP_DigestInit_ex(context_->md.get(), EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
}

// Defined here because unique_ptr can destroy Context only where its type is complete.
Sha256::~Sha256() = default;

void Sha256::add(std::string_view bytes) { (void)EVP_DigestUpdate(context_->md.get(), bytes.data(), bytes.size()); }

std::string Sha256::hex() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  (void)EVP_DigestFinal_ex(context_->md.get(), digest.data(), &size);
  std::string text;
  text.reserve(size * 2);
  constexpr char kDigits[] = "0123456789abcdef";
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: byte 0xA7 becomes "a7".
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace lumbra
