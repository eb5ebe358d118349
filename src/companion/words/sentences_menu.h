#pragma once
// The reader's sentences of the menu itself, before and around a run: the
// choices it takes, a run still going, a run cut off before, the settings
// file made for the reader, no run yet, and the notes set before a run's
// result. One family of the catalogue (see sentence.h); menu_sentences() is
// the catalogue in use. A second language is a second MenuSentences instance
// beside the English one (sentences_menu_en.cc).
//
// Dialog lines are written here without their line feed: where one follows,
// the code adds it.

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct MenuSentences {
  // --- the menu's entries as NickelMenu shows them (menu_file.h writes them),
  // quoted by every dialog that names one and heading each run's dialog
  Sentence<0> label_sync;
  Sentence<0> label_dry_run;
  Sentence<0> label_ping;
  Sentence<0> label_add_books;
  Sentence<0> label_last_result;
  Sentence<0> label_auto_sync_on;
  Sentence<0> label_auto_sync_off;
  Sentence<0> automatic_sync_name;  ///< the automatic sync, named where a run is

  // --- the choice the menu passed
  Sentence<0> choices;       ///< the list of choices, quoted by the two below
  Sentence<1> needs_choice;  ///< {choices}
  Sentence<2> not_a_choice;  ///< {what was passed} {choices}

  // --- why no run starts
  Sentence<0> another_run_going;        ///< the lock's holder names no command
  Sentence<3> run_still_going;          ///< {command} {clock of its start} {the bound}
  Sentence<1> nothing_run;              ///< {the storage's cause}
  Sentence<1> tool_missing;             ///< {the program's path}
  Sentence<0> cannot_start_background;

  // --- the settings file, made from the package's template
  Sentence<2> settings_under_other_name;  ///< {the file found} {the same file}
  Sentence<1> template_unreadable;        ///< {the template's path}
  Sentence<1> settings_not_made;          ///< {the storage's cause}
  Sentence<0> settings_made;

  // --- the last result
  Sentence<0> nothing_run_yet;
  Sentence<2> no_result_recorded;  ///< {command} {the log's path}
  Sentence<2> cut_off;             ///< {command} {clock of its start}, followed by the next step
  Sentence<1> result_of_run_at;  ///< {moment}: the run the last result is of, after its summary
  Sentence<0> next_step_add_books;
  Sentence<0> next_step_sync;
  Sentence<0> next_step_other;

  // --- a run started
  Sentence<2> running_in_background;  ///< {command} {the bound}
  Sentence<1> previous_bound;         ///< {the bound}: the run before was ended by it
  Sentence<1> plain_http;             ///< {the host the token travels to}
};

/// The catalogue in use.
const MenuSentences& menu_sentences();

}  // namespace lumbra::companion
