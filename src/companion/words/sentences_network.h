#pragma once
// The reader's sentences about the network. One family of the catalogue
// (see sentence.h); network_sentences() is the catalogue in use. A second
// language is a second NetworkSentences instance beside the English one
// (sentences_network_en.cc).
//
// The sentences about a server that could not be reached are heads of a
// run's dialog: the first {} is the run's name (run_name), the host is the
// server's as config.ini names it (or server_unnamed).

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct NetworkSentences {
  /// The whole dialog head when Wi-Fi is off: said by the menu before a run
  /// and by a run's result alike, so it is written once.
  Sentence<0> wifi_not_connected;

  // --- the server could not be reached, by where the connection failed
  Sentence<1> wifi_went_away;         ///< {run}: the request may have reached the server
  Sentence<2> name_not_found;         ///< {run} {host}
  Sentence<2> connection_refused;     ///< {run} {host}
  Sentence<2> timed_out;              ///< {run} {host}
  Sentence<2> secure_connection_failed;  ///< {run} {host}
  Sentence<2> redirect_not_followed;  ///< {run} {host}
  Sentence<1> connection_broke_off;   ///< {run}
  Sentence<1> answer_too_large;       ///< {run}
  Sentence<2> not_reachable;          ///< {run} {host}: no cause more precise is known
  Sentence<0> server_unnamed;         ///< the host when server_url names none
  // --- the short causes other dialogs quote, by where the connection failed
  Sentence<0> short_not_reachable;
  Sentence<0> short_connection_broke_off;
  Sentence<0> short_redirect_not_followed;
  Sentence<0> short_timed_out;
};

/// The catalogue in use.
const NetworkSentences& network_sentences();

}  // namespace lumbra::companion
