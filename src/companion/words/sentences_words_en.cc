// The English small words.

#include "companion/words/sentences_words.h"

namespace lumbra::companion {
namespace {

constexpr WordSentences kEnglish{
    .minutes = {.one = "{} minute", .many = "{} minutes"},
    .seconds = {.one = "{} second", .many = "{} seconds"},
};

}  // namespace

const WordSentences& word_sentences() { return kEnglish; }

}  // namespace lumbra::companion
