// The Portuguese sentences: words (English beside them in sentences_words_en.cc).

#include "companion/words/sentences_words.h"

namespace lumbra::companion::catalogue_pt {

extern const WordSentences words;
constexpr WordSentences words{
    .minutes = {.one = "{1} minuto",
                .many = "{1} de minutos",
                .other = "{1} minutos"},
    .seconds = {.one = "{1} segundo",
                .many = "{1} de segundos",
                .other = "{1} segundos"},
};

}  // namespace lumbra::companion::catalogue_pt
