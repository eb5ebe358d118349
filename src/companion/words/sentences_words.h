#pragma once
// The small words that many sentences share: durations. One family of the
// catalogue (see sentence.h); word_sentences() is the catalogue in use. A
// second language is a second WordSentences instance beside the English one
// (sentences_words_en.cc).

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct WordSentences {
  Counted<1> minutes;  ///< {count}: "10 minutes"
  Counted<1> seconds;  ///< {count}: "45 seconds"
};

/// The catalogue in use.
const WordSentences& word_sentences();

}  // namespace lumbra::companion
