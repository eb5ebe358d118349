#pragma once
// The SHA-256 of some bytes in lower-case hex, as the tool states a digest,
// computed here with OpenSSL directly so that a test compares the tool's
// digest with one it did not make.

#include <openssl/evp.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace lumbra::testing {

inline std::string sha256_hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

}  // namespace lumbra::testing
