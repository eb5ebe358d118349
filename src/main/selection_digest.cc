#include "main/selection_digest.h"

#include <openssl/evp.h>

#include <array>
#include <new>
#include <string_view>

#include "facts/recording.h"

namespace lumbra {
namespace {

struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

// One SHA-256 computation, fed in pieces.
struct BodyMeasure::Hash {
  Hash() : context(EVP_MD_CTX_new()) {
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
  }
  void add(std::string_view bytes) { (void)EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()); }
  std::string hex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    (void)EVP_DigestFinal_ex(context.get(), digest.data(), &size);
    std::string text;
    text.reserve(size * 2);
    constexpr char kDigits[] = "0123456789abcdef";
    for (unsigned int i = 0; i < size; ++i) {
      text += kDigits[digest[i] >> 4];
      text += kDigits[digest[i] & 0x0F];
    }
    return text;
  }

  std::unique_ptr<EVP_MD_CTX, ContextFree> context;
};

// Without the digest nothing needs the bytes themselves: the writer only
// counts them, measuring each text instead of copying it.
BodyMeasure::BodyMeasure(bool with_digest)
    : hash_(with_digest ? std::make_unique<Hash>() : nullptr),
      writer_(with_digest ? json::Writer(json::Style::Compact,
                                         [this](std::string_view chunk) {
                                           size_ += chunk.size();
                                           if (hash_) hash_->add(chunk);
                                         })
                          : json::Writer(json::Style::Compact, json::Writer::CountOnly{})) {}

BodyMeasure::~BodyMeasure() = default;

std::string BodyMeasure::digest() {
  writer_.flush();
  if (!hash_) return {};
  std::string hex = hash_->hex();
  hash_.reset();
  return hex;
}

std::uint64_t BodyMeasure::size() {
  writer_.flush();
  return size_ + writer_.counted();
}

void record_selection_digest(std::string digest) {
  if (facts::ToolFacts* facts = facts::recording()) facts->selection_digest = std::move(digest);
}

}  // namespace lumbra
