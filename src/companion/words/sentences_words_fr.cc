// The French sentences: words (English beside them in sentences_words_en.cc).

#include "companion/words/sentences_words.h"

namespace lumbra::companion::catalogue_fr {

extern const WordSentences words;
constexpr WordSentences words{
    .minutes = {.one = "{1} minute",
                .many = "{1} de minutes",
                .other = "{1} minutes"},
    .seconds = {.one = "{1} seconde",
                .many = "{1} de secondes",
                .other = "{1} secondes"},
};

}  // namespace lumbra::companion::catalogue_fr
