#pragma once
// The reader's sentences about the network. One family of the catalogue
// (see sentence.h); network_sentences() is the catalogue in use. A second
// language is a second NetworkSentences instance beside the English one
// (sentences_network_en.cc). The sentences about a server that could not be
// reached join this family when their wording is settled.

#include "companion/sentence.h"

namespace lumbra::companion {

struct NetworkSentences {
  /// The whole dialog head when Wi-Fi is off: said by the menu before a run
  /// and by a run's result alike, so it is written once.
  Sentence<0> wifi_not_connected;
};

/// The catalogue in use.
const NetworkSentences& network_sentences();

}  // namespace lumbra::companion
