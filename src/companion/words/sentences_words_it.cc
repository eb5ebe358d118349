// The Italian sentences: words (English beside them in sentences_words_en.cc).

#include "companion/words/sentences_words.h"

namespace lumbra::companion::catalogue_it {

extern const WordSentences words;
constexpr WordSentences words{
    .minutes = {.one = "{1} minuto",
                .many = "{1} di minuti",
                .other = "{1} minuti"},
    .seconds = {.one = "{1} secondo",
                .many = "{1} di secondi",
                .other = "{1} secondi"},
};

}  // namespace lumbra::companion::catalogue_it
