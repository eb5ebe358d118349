// The Japanese sentences: words (English beside them in sentences_words_en.cc).

#include "companion/words/sentences_words.h"

namespace lumbra::companion::catalogue_ja {

extern const WordSentences words;
constexpr WordSentences words{
    .minutes = {.other = "{1}分"},
    .seconds = {.other = "{1}秒"},
};

}  // namespace lumbra::companion::catalogue_ja
