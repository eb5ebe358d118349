#pragma once
// The reader's sentences about one finished run of the tool: the head of the
// dialog (success counts, or the failure in plain words), the highlights
// left out by cause, the unmatched books, the short causes that other
// dialogs quote, and the line naming the log. One family of the catalogue
// (see sentence.h); result_sentences() is the catalogue in use.
//
// In every head, {1} is the run's name (run_name: the menu entry's label,
// "Lumbra sync", "Lumbra dry run", ...). A second language is a second ResultSentences
// instance beside the English one (sentences_result_en.cc).

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct ResultSentences {
  // --- the server answered with a status; {file} is config.ini as the reader finds it
  Sentence<3> redirect_refused;      ///< {run} {other host} {file}
  Sentence<3> token_refused_hinted;  ///< {run} {hint (config family)} {file}
  Sentence<2> token_refused;         ///< {run} {file}
  Sentence<3> busy_retry_after;      ///< {run} {status} {how long}
  Sentence<2> too_many_requests;     ///< {run} {status}
  Sentence<2> server_problem;        ///< {run} {status}
  Sentence<4> redirect_turned_down;  ///< {run} {other host} {status} {file}
  Sentence<3> turned_down;           ///< {run} {status} {file}

  // --- other failures of the tool's run
  Sentence<2> database_not_found;   ///< {run} {file}
  Sentence<1> database_busy;        ///< {run}
  Sentence<2> database_unreadable;  ///< {run} {the tool's message}
  Sentence<1> out_of_memory;        ///< {run}
  Sentence<2> internal_fault;       ///< {run} {the tool's message}
  Sentence<2> failed;               ///< {run} {the tool's message}
  Sentence<2> bad_server_url;       ///< {run} {file}
  Sentence<1> not_understood;       ///< {run}
  Sentence<5> row_unreadable;       ///< {run} {row_book or row_highlight} {title} {content id} {the damage}
  Sentence<0> row_book;
  Sentence<0> row_highlight;
  Sentence<0> library_went_away;    ///< an automatic sync's head when the library left with the storage
  Sentence<1> unmatched_not_updated;  ///< {the storage's cause}, after the head

  // --- runs that ended without the tool's own word
  Sentence<2> stopped_at_bound;  ///< {run} {the bound}
  Sentence<2> cannot_start;      ///< {run} {why}
  Sentence<1> ended_by_signal;   ///< {run}
  Sentence<2> ended_with_status; ///< {run} {exit status}

  // --- a successful run
  Sentence<0> upload_refused;
  Sentence<0> sync_done;
  Counted<1> sync_done_no_progress;    ///< {highlights}: no book's progress needed a change
  Counted<1> sync_done_none_matched;   ///< {highlights}: the books sent are all unmatched
  Counted<1> sync_done_none_to_send;   ///< {highlights}: no book had progress to send
  Sentence<2> sync_done_counts;        ///< {sync_done_highlights} {sync_done_books}
  Counted<1> sync_done_highlights;     ///< {count}, inside sync_done_counts only
  Counted<1> sync_done_books;          ///< {count}, inside sync_done_counts only
  Sentence<0> dry_run_done;
  Sentence<2> dry_run_would_send;      ///< {dry_run_books} {dry_run_highlights}, followed by what is left out
  Counted<1> dry_run_books;            ///< {count}, inside dry_run_would_send only
  Counted<1> dry_run_highlights;       ///< {count}, inside dry_run_would_send only
  Sentence<0> ping_ok;
  Sentence<1> command_done;  ///< {the command}

  // --- the highlights sent and left out: a sentence of its own, the causes
  // a list after it
  Counted<1> highlights_sent_none_left_out;  ///< {count}
  Counted<1> highlights_to_send_none_left_out;  ///< {count}, in a dry run
  Counted<2> highlights_sent_left_out;    ///< {count sent} {the left_out sentence}; counted by the first
  Counted<2> highlights_to_send_left_out; ///< the same in a dry run
  Counted<2> left_out;             ///< {count} {the causes}: counted by the first
  Counted<1> deleted_on_kobo;      ///< {count}: one cause in the list
  Counted<1> page_marks_without_text;
  Counted<1> dated_before_2000;
  Counted<2> not_sent_by_setting;  ///< {count} {sync_bookmarks as set}
  Sentence<0> cause_separator;
  /// Between two sentences the code puts one after the other: " "; "" where
  /// the language writes none (Japanese, after "。").
  Sentence<0> sentence_gap;

  // --- the unmatched books, with the titles that fit or without
  Counted<2> unmatched;                   ///< {count} {titles}
  Counted<1> unmatched_untitled;          ///< {count}
  Counted<2> created_unmatched;           ///< {count} {titles}
  Counted<1> created_unmatched_untitled;  ///< {count}
  Counted<1> naming_none;                 ///< {count}
  Sentence<0> title_separator;
  Counted<1> and_more;  ///< {count of the titles not shown}

  // --- short causes, quoted by other dialogs and the add-books list
  Sentence<0> short_bound;
  Sentence<0> short_not_started;
  Sentence<0> short_stopped;
  Sentence<1> short_redirect_refused;  ///< {other host}
  Sentence<0> short_token_refused;
  Sentence<1> short_status;            ///< {status}
  Sentence<0> short_not_understood;

  Sentence<1> full_log;      ///< {the log's path}: the dialog's last line
};

/// The catalogue in use.
const ResultSentences& result_sentences();

}  // namespace lumbra::companion
