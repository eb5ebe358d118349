// The English sentences of "Lumbra add unmatched books".

#include "companion/words/sentences_add_books.h"

namespace lumbra::companion::catalogue_en {

// Supplies the English wording for adding unmatched books, laid out in the order a run meets it:
// reading the state file, asking for confirmation, stopping early, reporting the outcome, then the
// log. Short causes are filled first and their result becomes a word of a longer sentence, which
// in turn can stand in a list. Since fill() never looks for holes inside the words it inserts, a
// title containing "{1}" survives this nesting unchanged. Declaring the object extern before
// defining it gives the constexpr table external linkage, so code in other source files can refer
// to it.
extern const AddBooksSentences add_books;
constexpr AddBooksSentences add_books{
    .state_not_json = "its text is damaged",
    .state_not_object = "not a state object",
    .state_book_without_id = "an unmatched book without contentId",
    .state_creation_without_id = "a creation without contentId",
    .state_created_not_text = "a created book that is not a text",
    .state_unknown_creation = "a creation in an unknown state",
    .state_time_out_of_range = "a time that is no moment between 1970 and 9999",
    .state_too_many = {.one = "more than {1} book in it", .other = "more than {1} books in it"},

    .state_unreadable = "Lumbra add unmatched books: nothing was added, because the file {1} cannot be read ({2}). "
                        "That file also records the books added before, so a sync leaves it as it is. Connect the "
                        "Kobo to a computer and delete the file; then choose \u201CLumbra sync\u201D, and before adding "
                        "the books it lists, check in the Lumbra app that they are not there already.",
    .no_sync_yet = "Lumbra add unmatched books: there was no sync yet. Choose \u201CLumbra sync\u201D first.",
    .nothing_to_add = "Lumbra add unmatched books: nothing to add. {1}",
    .no_unmatched_books = "Lumbra add unmatched books: the last sync left no unmatched books to add.",
    .confirm_within = {.one = "Lumbra add unmatched books: to add {1} book to your Lumbra library, choose "
                              "\u201CLumbra add unmatched books\u201D again within two minutes: ",
                       .other = "Lumbra add unmatched books: to add {1} books to your Lumbra library, choose "
                                "\u201CLumbra add unmatched books\u201D again within two minutes: "},
    .confirm_end = ".",

    .nothing_added = "Lumbra add unmatched books: nothing was added: {1}.",
    .sync_before_stopped = "Lumbra add unmatched books syncs first, and that sync reached the run's time limit ({1}), "
                           "so nothing was added. Nothing is lost; try again later.",
    .sync_before_failed = "Lumbra add unmatched books syncs first, and that sync did not work, so nothing was added. "
                          "{1}",
    .library_unreadable = "Lumbra add unmatched books: nothing was added: the Kobo library could not be read (is the "
                          "Kobo connected to a computer?). The list of unmatched books is kept; try again later.",

    .none_added = "Lumbra add unmatched books: no book was added.",
    .added = {.one = "Lumbra add unmatched books: {1} book added.",
              .other = "Lumbra add unmatched books: {1} books added."},
    .failed_count = {.one = " {1} book could not be added.", .other = " {1} books could not be added."},
    .to_match_count = {.one = " {1} book is to be matched in the Lumbra app.",
                       .other = " {1} books are to be matched in the Lumbra app."},
    .unchecked_count = {.one = " {1} book was not added, because Lumbra could not be asked whether it is there "
                               "already.",
                        .other = " {1} books were not added, because Lumbra could not be asked whether they are "
                                 "there already."},
    .left_at_bound = {.one = " {1} book was left, because the run reached its time limit ({2}).",
                      .other = " {1} books were left, because the run reached its time limit ({2})."},
    .stopped_by_storage = " Stopped: {1}.",
    .go_on = " Choose \u201CLumbra add unmatched books\u201D again to go on.",
    .in_flight = " The run reached its time limit ({1}) while Lumbra was asked to add {2}: the next \u201CLumbra add "
                 "unmatched books\u201D asks Lumbra whether it did, and counts it then.",
    .other_host = " server_url leads to another host, {1}, which is not given the token and refused: write the "
                  "Lumbra server's address in server_url in config.ini.",
    .refused = {.one = " Lumbra refused {1} book; if it refuses again, add it in the Lumbra app.",
                .other = " Lumbra refused {1} books; if it refuses again, add them in the Lumbra app."},
    .to_match_list = " Nothing was added for these; match them to a library book in the Lumbra app: {1}.",
    .added_list = " Added: {1}.",
    .failed_list = " Failed: {1}.",
    .unchecked_list = " Not checked: {1}.",
    .made_twice_list = " Another e-reader added the same book too, most likely at the same moment, so your library "
                       "has it twice: {1}. Merge them in the Lumbra app.",
    .list_not_updated = " The list of unmatched books was not updated: {1}.",
    .title_with_cause = "{1} ({2})",

    .several_fit = "several library books fit",
    .other_author = "the library has that title by another author",
    .author_unknown = "that title is there, but one of the two has no author",
    .answered_before = "Lumbra answered its creation with another library book, {1}",
    .link_failed = "linking it to {1} failed: {2}",
    .link_refused = "Lumbra refused to link it to {1}",
    .link_shows_other = "the answer to linking it to {1} shows it under {2}",
    .link_not_shown = "the answer to linking it to {1} does not show it linked",
    .create_refused = "Lumbra refused to create it",
    .create_shows_none = "the answer shows no library book for it",
    .create_shows_several = {.one = "the answer shows it in {1} library book",
                             .other = "the answer shows it in {1} library books"},
    .answered_with_taken = "Lumbra answered with {1}, the library book of {2}",
    .answered_with_other = "Lumbra answered with another book, {1} ({2})",
    .check_in_app = "{1}; check it in the Lumbra app",
    .answer_too_large = "answer not understood: larger than {1} MB",
    .answer_id_too_long = "answer not understood: a library book id longer than {1} bytes",
    .answer_books_too_large = "answer not understood: its library books hold more than {1} MB",

    .had_added = "It had added {1}.",
    .was_adding = {.one = "It was adding {1}; the next \u201CLumbra add unmatched books\u201D asks Lumbra whether it is there "
                          "before adding it again.",
                   .other = "It was adding {1}; the next \u201CLumbra add unmatched books\u201D asks Lumbra whether they are there "
                           "before adding them again."},

    .log_already_in_library = "already in the library: {1} ({2})",
    .log_several_fit = "not added, several library books fit: {1} ({2})",
    .log_other_author = "not added, the library has that title by another author: {1} ({2})",
    .log_author_unknown = "not added, that title is there, but one of the two has no author: {1} ({2})",
    .log_answered_before = "not created again, Lumbra answered its creation with another library book: {1} ({2})",
    .log_kept_by_server = "Lumbra kept its library book instead of making one, so it is linked to it: {1} ({2})",
    .log_made_twice = "made twice, by another e-reader at the same moment: {1} ({2})",
    .log_linked = "linked to the library book: {1} ({2})",
    .log_in_flight = "asked when the run reached its time limit, not confirmed: {1}",
    .log_matched_by_sync = "added (the sync shows it matched now): {1} ({2})",
    .log_added = "added: {1} ({2})",
    .log_failed = "failed: {1} ({2})",
    .log_as_id = " as {1}",
    .log_cause = ": {1}",
};

}  // namespace lumbra::companion::catalogue_en
