// The Dutch sentences: words (English beside them in sentences_words_en.cc).

#include "companion/words/sentences_words.h"

namespace lumbra::companion::catalogue_nl {

extern const WordSentences words;
constexpr WordSentences words{
    .minutes = {.one = "{1} minuut",
                .other = "{1} minuten"},
    .seconds = {.one = "{1} seconde",
                .other = "{1} seconden"},
};

}  // namespace lumbra::companion::catalogue_nl
