// The German sentences: words (English beside them in sentences_words_en.cc).

#include "companion/words/sentences_words.h"

namespace lumbra::companion::catalogue_de {

extern const WordSentences words;
constexpr WordSentences words{
    .minutes = {.one = "{1} Minute",
                .other = "{1} Minuten"},
    .seconds = {.one = "{1} Sekunde",
                .other = "{1} Sekunden"},
};

}  // namespace lumbra::companion::catalogue_de
