// The English small words.

#include "companion/words/sentences_words.h"

namespace lumbra::companion::catalogue_en {

// The extern declaration gives the const object external linkage; without it the name stays
// private here.
extern const WordSentences words;
constexpr WordSentences words{
    .minutes = {.one = "{1} minute", .other = "{1} minutes"},
    .seconds = {.one = "{1} second", .other = "{1} seconds"},
};

}  // namespace lumbra::companion::catalogue_en
