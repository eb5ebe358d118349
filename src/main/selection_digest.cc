#include "main/selection_digest.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <new>

#include "api/sync_batch.h"
#include "facts/recording.h"
#include "json/json_writer.h"

namespace lumbra {
namespace {

constexpr std::string_view kSyncedAtMember = ",\"syncedAt\":";

struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// One SHA-256 computation, fed in pieces.
class Sha256 {
 public:
  Sha256() : context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
  }
  void add(std::string_view bytes) { (void)EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }
  std::string hex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    (void)EVP_DigestFinal_ex(context_.get(), digest.data(), &size);
    std::string text;
    text.reserve(size * 2);
    constexpr char kDigits[] = "0123456789abcdef";
    for (unsigned int i = 0; i < size; ++i) {
      text += kDigits[digest[i] >> 4];
      text += kDigits[digest[i] & 0x0F];
    }
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, ContextFree> context_;
};

}  // namespace

std::string digest_of_body(std::string_view body) {
  Sha256 hash;
  // The body ends with its time of sending: ...,"syncedAt":1700000000000}
  const std::size_t synced_at = body.rfind(kSyncedAtMember);
  hash.add(body.substr(0, synced_at));
  return hash.hex();
}

struct SelectionDigest::State {
  explicit State(ConflictResolution resolution)
      : policy(to_string(resolution)), writer(json::Style::Compact, [this](std::string_view chunk) { hash.add(chunk); }) {}
  std::string_view policy;
  Sha256 hash;
  json::Writer writer;
};

SelectionDigest::SelectionDigest(ConflictResolution policy) : state_(std::make_unique<State>(policy)) {
  begin_selection(state_->writer);
}

SelectionDigest::~SelectionDigest() = default;

void SelectionDigest::add_bookmark(const KoboBookmarkView& bookmark) { write_bookmark_entry(state_->writer, bookmark); }

std::string SelectionDigest::finish(std::span<const KoboBook> books) {
  end_selection(state_->writer, books, state_->policy);
  // The body's bytes up to the comma before "syncedAt".
  state_->writer.flush();
  return state_->hash.hex();
}

void record_selection_digest(std::string digest) {
  if (facts::ToolFacts* facts = facts::recording()) facts->selection_digest = std::move(digest);
}

}  // namespace lumbra
