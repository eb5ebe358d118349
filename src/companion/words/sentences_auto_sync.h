#pragma once
// The reader's sentences about auto sync: switching it on and off, the rule
// a firmware update removed, why an automatic run sent nothing, and the
// lines that tell of automatic runs in the log and in the last result. One
// family of the catalogue (see sentence.h); auto_sync_sentences() is the
// catalogue in use. A second language is a second AutoSyncSentences
// instance beside the English one (sentences_auto_sync_en.cc).
//
// Dialog lines are written here without their line feed; the sentences
// that begin with a blank are appended to the one before them.

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct AutoSyncSentences {
  // --- "auto sync on"
  Sentence<1> unavailable;          ///< {the udev rules folder}
  Sentence<1> path_not_plain;       ///< {the package's folder}
  Sentence<0> no_token_yet;
  Sentence<1> not_switched_on;      ///< {the storage's cause}
  Sentence<1> on_now;               ///< {what_on_means}
  Sentence<1> on_after_restart;     ///< {what_on_means}
  Sentence<0> what_on_means;

  // --- "auto sync off"
  Sentence<3> cannot_switch_off;    ///< {the rule's path} {its cause} {the setting's cause}
  Sentence<0> off;
  Sentence<1> off_not_recorded;     ///< {the storage's cause}
  Sentence<2> rule_not_removed;     ///< {the rule's path} {its cause}
  Sentence<0> off_finishes_ends_next;
  Sentence<0> off_finishes;
  Sentence<0> off_ended_waiting;

  // --- the note on every menu dialog while the rule is gone
  Sentence<0> gone;
  Sentence<1> stopped_no_folder;    ///< {the udev rules folder}

  // --- why an automatic run sent nothing: whole sentences, one line of the
  // automatic record each
  Sentence<2> held_past_bound;      ///< {command} {clock of its start}
  Sentence<0> held_by_another;      ///< the command when the holder names none
  Sentence<1> wifi_not_within;      ///< {the wait}
  Sentence<0> no_token_configured;
  Sentence<0> library_absent;
  Sentence<1> log_not_begun;        ///< {the storage's cause}: its log could not be begun
  Sentence<0> unchanged;
  Sentence<1> unchanged_last_sync;  ///< {time of the last sync}

  // --- automatic runs told in the log and the last result
  Sentence<1> log_line;             ///< {moment}: an automatic run's first summary line
  Sentence<2> moment;               ///< {clock} {day}
  Sentence<2> one_sent_nothing;     ///< {moment Wi-Fi came on} {why}
  Counted<3> some_sent_nothing;     ///< {count, at least 2} {moment of the last} {its why}
};

/// The catalogue in use.
const AutoSyncSentences& auto_sync_sentences();

}  // namespace lumbra::companion
