#pragma once
// The reader's sentences of "Lumbra add unmatched books": the first tap that
// lists the books, the outcome of the run that adds them, the cause given for
// each book not added, and the lines of the log about each book. One family
// of the catalogue (see sentence.h); add_books_sentences() is the catalogue
// in use. A second language is a second AddBooksSentences instance beside
// the English one (sentences_add_books_en.cc).

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct AddBooksSentences {
  // --- why the list of unmatched books cannot be read: the {why} of state_unreadable
  Sentence<0> state_not_json;  ///< its text is no JSON (the reader's words never reach a dialog)
  Sentence<0> state_not_object;
  Sentence<0> state_book_without_id;
  Sentence<0> state_creation_without_id;
  Sentence<0> state_created_not_text;
  Sentence<0> state_unknown_creation;
  Sentence<0> state_time_out_of_range;
  Counted<1> state_too_many;   ///< {the most entries read}

  // --- the first tap
  Sentence<2> state_unreadable;  ///< {the state file} {why}
  Sentence<0> no_sync_yet;
  Sentence<1> nothing_to_add;    ///< {the sentence about books added before}
  Sentence<0> no_unmatched_books;
  Counted<1> confirm_within;     ///< {count of books}, followed by the titles
  Sentence<0> confirm_end;

  // --- the run stops before adding anything
  Sentence<1> nothing_added;            ///< {why}
  Sentence<1> sync_before_stopped;      ///< {the bound}
  Sentence<1> sync_before_failed;       ///< {the sync's own dialog head}
  Sentence<0> library_unreadable;

  // --- the outcome, one whole sentence for each thing that happened
  Sentence<0> none_added;
  Counted<1> added;                   ///< {count}
  Counted<1> failed_count;            ///< {count}
  Counted<1> to_match_count;          ///< {count}
  Counted<1> unchecked_count;         ///< {count}
  Counted<2> left_at_bound;           ///< {count} {the bound}
  Sentence<1> stopped_by_storage;     ///< {the storage's cause}
  Sentence<0> go_on;
  Sentence<2> in_flight;              ///< {the bound} {title}
  Sentence<1> other_host;             ///< {the host}
  Counted<1> refused;                 ///< {count}
  Sentence<1> to_match_list;          ///< {titles}
  Sentence<1> added_list;             ///< {titles}
  Sentence<1> failed_list;            ///< {titles with causes}
  Sentence<1> unchecked_list;         ///< {titles with causes}
  Sentence<1> made_twice_list;        ///< {titles with the library book ids}
  Sentence<1> list_not_updated;       ///< {the storage's cause}
  Sentence<2> title_with_cause;       ///< {title} {cause}

  // --- the cause given for one book
  Sentence<0> several_fit;
  Sentence<0> other_author;
  Sentence<0> author_unknown;
  Sentence<1> answered_before;     ///< {library book id}
  Sentence<2> link_failed;         ///< {library book id} {short cause}
  Sentence<1> link_refused;        ///< {library book id}
  Sentence<2> link_shows_other;    ///< {library book id} {the id shown}
  Sentence<1> link_not_shown;      ///< {library book id}
  Sentence<0> create_refused;
  Sentence<0> create_shows_none;
  Counted<1> create_shows_several;   ///< {count}
  Sentence<2> answered_with_taken;   ///< {library book id} {the title it belongs to}
  Sentence<2> answered_with_other;   ///< {the other title} {library book id}
  Sentence<1> check_in_app;          ///< {the cause}
  // why an answer about library books was not understood, beyond a bound
  Sentence<1> answer_too_large;        ///< {MiB the companion reads of an answer}
  Sentence<1> answer_id_too_long;      ///< {bytes of the longest id}
  Sentence<1> answer_books_too_large;  ///< {MiB of library books kept of an answer}

  // --- what an earlier run did, for a dialog about that run
  Sentence<1> had_added;   ///< {titles}
  Counted<1> was_adding;   ///< {titles}

  // --- the log's lines, without their line feed
  Sentence<2> log_already_in_library;  ///< {title} {library book id}
  Sentence<2> log_several_fit;         ///< {title} {content id}
  Sentence<2> log_other_author;        ///< {title} {content id}
  Sentence<2> log_author_unknown;      ///< {title} {content id}
  Sentence<2> log_answered_before;     ///< {title} {library book id}
  Sentence<2> log_kept_by_server;      ///< {title} {library book id}
  Sentence<2> log_made_twice;          ///< {title} {library book ids}
  Sentence<2> log_linked;              ///< {title} {library book id}
  Sentence<1> log_in_flight;           ///< {title}
  Sentence<2> log_matched_by_sync;     ///< {title} {content id}
  Sentence<2> log_added;               ///< {title} {content id}, followed by the details
  Sentence<2> log_failed;              ///< {title} {content id}, followed by the details
  Sentence<1> log_as_id;               ///< {library book id}
  Sentence<1> log_cause;               ///< {cause}
};

/// The catalogue in use.
const AddBooksSentences& add_books_sentences();

}  // namespace lumbra::companion
