#include "main/selection_digest.h"

#include <string_view>

#include "facts/recording.h"
#include "main/sha256.h"

namespace lumbra {

struct BodyMeasure::Hash : Sha256 {};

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
