#pragma once
// Every member of every family of the catalogue, by name, for the tests that
// walk all sentences of all languages. A member missing here makes the
// family's size differ from the members walked, and one walked twice is
// named twice: the walk's test checks both.

#include <string_view>

#include "companion/words/catalogue.h"

namespace lumbra::companion::testing {

// One member of the family `s`, named "family.member" from its own spelling,
// so that a name always says which member was walked.
#define LUMBRA_WALK(family, member) visit(#family "." #member, s.member)

/// Calls `visit(name, member)` for each member of AddBooksSentences.
template <class Visit>
void walk(const AddBooksSentences& s, Visit&& visit) {
  LUMBRA_WALK(add_books, state_not_json);
  LUMBRA_WALK(add_books, state_not_object);
  LUMBRA_WALK(add_books, state_book_without_id);
  LUMBRA_WALK(add_books, state_creation_without_id);
  LUMBRA_WALK(add_books, state_created_not_text);
  LUMBRA_WALK(add_books, state_unknown_creation);
  LUMBRA_WALK(add_books, state_time_out_of_range);
  LUMBRA_WALK(add_books, state_too_many);
  LUMBRA_WALK(add_books, state_unreadable);
  LUMBRA_WALK(add_books, no_sync_yet);
  LUMBRA_WALK(add_books, nothing_to_add);
  LUMBRA_WALK(add_books, no_unmatched_books);
  LUMBRA_WALK(add_books, confirm_within);
  LUMBRA_WALK(add_books, confirm_end);
  LUMBRA_WALK(add_books, nothing_added);
  LUMBRA_WALK(add_books, sync_before_stopped);
  LUMBRA_WALK(add_books, sync_before_failed);
  LUMBRA_WALK(add_books, library_unreadable);
  LUMBRA_WALK(add_books, none_added);
  LUMBRA_WALK(add_books, added);
  LUMBRA_WALK(add_books, failed_count);
  LUMBRA_WALK(add_books, to_match_count);
  LUMBRA_WALK(add_books, unchecked_count);
  LUMBRA_WALK(add_books, left_at_bound);
  LUMBRA_WALK(add_books, stopped_by_storage);
  LUMBRA_WALK(add_books, go_on);
  LUMBRA_WALK(add_books, in_flight);
  LUMBRA_WALK(add_books, other_host);
  LUMBRA_WALK(add_books, refused);
  LUMBRA_WALK(add_books, to_match_list);
  LUMBRA_WALK(add_books, added_list);
  LUMBRA_WALK(add_books, failed_list);
  LUMBRA_WALK(add_books, unchecked_list);
  LUMBRA_WALK(add_books, made_twice_list);
  LUMBRA_WALK(add_books, list_not_updated);
  LUMBRA_WALK(add_books, title_with_cause);
  LUMBRA_WALK(add_books, several_fit);
  LUMBRA_WALK(add_books, other_author);
  LUMBRA_WALK(add_books, author_unknown);
  LUMBRA_WALK(add_books, answered_before);
  LUMBRA_WALK(add_books, link_failed);
  LUMBRA_WALK(add_books, link_refused);
  LUMBRA_WALK(add_books, link_shows_other);
  LUMBRA_WALK(add_books, link_not_shown);
  LUMBRA_WALK(add_books, create_refused);
  LUMBRA_WALK(add_books, create_shows_none);
  LUMBRA_WALK(add_books, create_shows_several);
  LUMBRA_WALK(add_books, answered_with_taken);
  LUMBRA_WALK(add_books, answered_with_other);
  LUMBRA_WALK(add_books, check_in_app);
  LUMBRA_WALK(add_books, answer_too_large);
  LUMBRA_WALK(add_books, answer_id_too_long);
  LUMBRA_WALK(add_books, answer_books_too_large);
  LUMBRA_WALK(add_books, had_added);
  LUMBRA_WALK(add_books, was_adding);
  LUMBRA_WALK(add_books, log_already_in_library);
  LUMBRA_WALK(add_books, log_several_fit);
  LUMBRA_WALK(add_books, log_other_author);
  LUMBRA_WALK(add_books, log_author_unknown);
  LUMBRA_WALK(add_books, log_answered_before);
  LUMBRA_WALK(add_books, log_kept_by_server);
  LUMBRA_WALK(add_books, log_made_twice);
  LUMBRA_WALK(add_books, log_linked);
  LUMBRA_WALK(add_books, log_in_flight);
  LUMBRA_WALK(add_books, log_matched_by_sync);
  LUMBRA_WALK(add_books, log_added);
  LUMBRA_WALK(add_books, log_failed);
  LUMBRA_WALK(add_books, log_as_id);
  LUMBRA_WALK(add_books, log_cause);
}

/// Calls `visit(name, member)` for each member of AutoSyncSentences.
template <class Visit>
void walk(const AutoSyncSentences& s, Visit&& visit) {
  LUMBRA_WALK(auto_sync, unavailable);
  LUMBRA_WALK(auto_sync, path_not_plain);
  LUMBRA_WALK(auto_sync, no_token_yet);
  LUMBRA_WALK(auto_sync, not_switched_on);
  LUMBRA_WALK(auto_sync, on_now);
  LUMBRA_WALK(auto_sync, on_after_restart);
  LUMBRA_WALK(auto_sync, what_on_means);
  LUMBRA_WALK(auto_sync, cannot_switch_off);
  LUMBRA_WALK(auto_sync, off);
  LUMBRA_WALK(auto_sync, off_not_recorded);
  LUMBRA_WALK(auto_sync, rule_not_removed);
  LUMBRA_WALK(auto_sync, off_finishes_ends_next);
  LUMBRA_WALK(auto_sync, off_finishes);
  LUMBRA_WALK(auto_sync, off_ended_waiting);
  LUMBRA_WALK(auto_sync, gone);
  LUMBRA_WALK(auto_sync, stopped_no_folder);
  LUMBRA_WALK(auto_sync, held_past_bound);
  LUMBRA_WALK(auto_sync, held_by_another);
  LUMBRA_WALK(auto_sync, wifi_not_within);
  LUMBRA_WALK(auto_sync, no_token_configured);
  LUMBRA_WALK(auto_sync, library_absent);
  LUMBRA_WALK(auto_sync, log_not_begun);
  LUMBRA_WALK(auto_sync, unchanged);
  LUMBRA_WALK(auto_sync, unchanged_last_sync);
  LUMBRA_WALK(auto_sync, log_line);
  LUMBRA_WALK(auto_sync, moment);
  LUMBRA_WALK(auto_sync, one_sent_nothing);
  LUMBRA_WALK(auto_sync, some_sent_nothing);
}

/// Calls `visit(name, member)` for each member of ConfigSentences.
template <class Visit>
void walk(const ConfigSentences& s, Visit&& visit) {
  LUMBRA_WALK(config, utf16);
  LUMBRA_WALK(config, not_utf8);
  LUMBRA_WALK(config, folder);
  LUMBRA_WALK(config, not_a_file);
  LUMBRA_WALK(config, too_large);
  LUMBRA_WALK(config, cannot_read);
  LUMBRA_WALK(config, ignored_whole_file);
  LUMBRA_WALK(config, at_line);
  LUMBRA_WALK(config, at_line_of_key);
  LUMBRA_WALK(config, backslash_note);
  LUMBRA_WALK(config, correct_and_retry);
  LUMBRA_WALK(config, error_with_values);
  LUMBRA_WALK(config, key_error_with_values);
  LUMBRA_WALK(config, no_file);
  LUMBRA_WALK(config, byte_order_mark);
  LUMBRA_WALK(config, stray_file);
  LUMBRA_WALK(config, spaced_section);
  LUMBRA_WALK(config, token_line_elsewhere);
  LUMBRA_WALK(config, section_twice);
  LUMBRA_WALK(config, later_empty_line);
  LUMBRA_WALK(config, found_above_config);
  LUMBRA_WALK(config, found_in_section);
  LUMBRA_WALK(config, reads_above_first_section);
  LUMBRA_WALK(config, reads_config_section);
  LUMBRA_WALK(config, key_case);
  LUMBRA_WALK(config, blank_file);
  LUMBRA_WALK(config, colon_line);
  LUMBRA_WALK(config, bare_token);
  LUMBRA_WALK(config, placeholder_left);
  LUMBRA_WALK(config, commented_line);
  LUMBRA_WALK(config, no_token_yet);
  LUMBRA_WALK(config, hint_quoted);
  LUMBRA_WALK(config, hint_semicolon);
  LUMBRA_WALK(config, hint_bearer);
  LUMBRA_WALK(config, hint_note_after);
  LUMBRA_WALK(config, hint_space_inside);
  LUMBRA_WALK(config, hint_example);
  LUMBRA_WALK(config, hint_curly_quotes);
  LUMBRA_WALK(config, hint_invisible);
  LUMBRA_WALK(config, hint_doubled);
  LUMBRA_WALK(config, hint_several_lines);
  LUMBRA_WALK(config, hint_commented_line);
  LUMBRA_WALK(config, line_number);
  LUMBRA_WALK(config, its_line);
  LUMBRA_WALK(config, certain_token_fault);
  LUMBRA_WALK(config, bound_not_a_number);
}

/// Calls `visit(name, member)` for each member of MenuSentences.
template <class Visit>
void walk(const MenuSentences& s, Visit&& visit) {
  LUMBRA_WALK(menu, label_sync);
  LUMBRA_WALK(menu, label_dry_run);
  LUMBRA_WALK(menu, label_ping);
  LUMBRA_WALK(menu, label_add_books);
  LUMBRA_WALK(menu, label_last_result);
  LUMBRA_WALK(menu, label_auto_sync_on);
  LUMBRA_WALK(menu, label_auto_sync_off);
  LUMBRA_WALK(menu, automatic_sync_name);
  LUMBRA_WALK(menu, choices);
  LUMBRA_WALK(menu, needs_choice);
  LUMBRA_WALK(menu, not_a_choice);
  LUMBRA_WALK(menu, another_run_going);
  LUMBRA_WALK(menu, run_still_going);
  LUMBRA_WALK(menu, nothing_run);
  LUMBRA_WALK(menu, tool_missing);
  LUMBRA_WALK(menu, cannot_start_background);
  LUMBRA_WALK(menu, settings_under_other_name);
  LUMBRA_WALK(menu, template_unreadable);
  LUMBRA_WALK(menu, settings_not_made);
  LUMBRA_WALK(menu, settings_made);
  LUMBRA_WALK(menu, nothing_run_yet);
  LUMBRA_WALK(menu, no_result_recorded);
  LUMBRA_WALK(menu, cut_off);
  LUMBRA_WALK(menu, result_of_run_at);
  LUMBRA_WALK(menu, next_step_add_books);
  LUMBRA_WALK(menu, next_step_sync);
  LUMBRA_WALK(menu, next_step_other);
  LUMBRA_WALK(menu, running_in_background);
  LUMBRA_WALK(menu, previous_bound);
  LUMBRA_WALK(menu, plain_http);
}

/// Calls `visit(name, member)` for each member of NetworkSentences.
template <class Visit>
void walk(const NetworkSentences& s, Visit&& visit) {
  LUMBRA_WALK(network, wifi_not_connected);
  LUMBRA_WALK(network, wifi_went_away);
  LUMBRA_WALK(network, name_not_found);
  LUMBRA_WALK(network, connection_refused);
  LUMBRA_WALK(network, timed_out);
  LUMBRA_WALK(network, secure_connection_failed);
  LUMBRA_WALK(network, redirect_not_followed);
  LUMBRA_WALK(network, connection_broke_off);
  LUMBRA_WALK(network, answer_too_large);
  LUMBRA_WALK(network, not_reachable);
  LUMBRA_WALK(network, server_unnamed);
  LUMBRA_WALK(network, short_not_reachable);
  LUMBRA_WALK(network, short_connection_broke_off);
  LUMBRA_WALK(network, short_redirect_not_followed);
  LUMBRA_WALK(network, short_timed_out);
}

/// Calls `visit(name, member)` for each member of ResultSentences.
template <class Visit>
void walk(const ResultSentences& s, Visit&& visit) {
  LUMBRA_WALK(result, redirect_refused);
  LUMBRA_WALK(result, token_refused_hinted);
  LUMBRA_WALK(result, token_refused);
  LUMBRA_WALK(result, busy_retry_after);
  LUMBRA_WALK(result, too_many_requests);
  LUMBRA_WALK(result, server_problem);
  LUMBRA_WALK(result, redirect_turned_down);
  LUMBRA_WALK(result, turned_down);
  LUMBRA_WALK(result, database_not_found);
  LUMBRA_WALK(result, database_busy);
  LUMBRA_WALK(result, database_unreadable);
  LUMBRA_WALK(result, out_of_memory);
  LUMBRA_WALK(result, internal_fault);
  LUMBRA_WALK(result, failed);
  LUMBRA_WALK(result, bad_server_url);
  LUMBRA_WALK(result, not_understood);
  LUMBRA_WALK(result, row_unreadable);
  LUMBRA_WALK(result, row_book);
  LUMBRA_WALK(result, row_highlight);
  LUMBRA_WALK(result, library_went_away);
  LUMBRA_WALK(result, unmatched_not_updated);
  LUMBRA_WALK(result, stopped_at_bound);
  LUMBRA_WALK(result, cannot_start);
  LUMBRA_WALK(result, ended_by_signal);
  LUMBRA_WALK(result, ended_with_status);
  LUMBRA_WALK(result, upload_refused);
  LUMBRA_WALK(result, sync_done);
  LUMBRA_WALK(result, sync_done_no_progress);
  LUMBRA_WALK(result, sync_done_none_matched);
  LUMBRA_WALK(result, sync_done_none_to_send);
  LUMBRA_WALK(result, sync_done_counts);
  LUMBRA_WALK(result, sync_done_highlights);
  LUMBRA_WALK(result, sync_done_books);
  LUMBRA_WALK(result, dry_run_done);
  LUMBRA_WALK(result, dry_run_would_send);
  LUMBRA_WALK(result, dry_run_books);
  LUMBRA_WALK(result, dry_run_highlights);
  LUMBRA_WALK(result, ping_ok);
  LUMBRA_WALK(result, command_done);
  LUMBRA_WALK(result, highlights_sent_none_left_out);
  LUMBRA_WALK(result, highlights_to_send_none_left_out);
  LUMBRA_WALK(result, highlights_sent_left_out);
  LUMBRA_WALK(result, highlights_to_send_left_out);
  LUMBRA_WALK(result, left_out);
  LUMBRA_WALK(result, deleted_on_kobo);
  LUMBRA_WALK(result, page_marks_without_text);
  LUMBRA_WALK(result, dated_before_2000);
  LUMBRA_WALK(result, not_sent_by_setting);
  LUMBRA_WALK(result, cause_separator);
  LUMBRA_WALK(result, sentence_gap);
  LUMBRA_WALK(result, unmatched);
  LUMBRA_WALK(result, unmatched_untitled);
  LUMBRA_WALK(result, created_unmatched);
  LUMBRA_WALK(result, created_unmatched_untitled);
  LUMBRA_WALK(result, naming_none);
  LUMBRA_WALK(result, title_separator);
  LUMBRA_WALK(result, and_more);
  LUMBRA_WALK(result, short_bound);
  LUMBRA_WALK(result, short_not_started);
  LUMBRA_WALK(result, short_stopped);
  LUMBRA_WALK(result, short_redirect_refused);
  LUMBRA_WALK(result, short_token_refused);
  LUMBRA_WALK(result, short_status);
  LUMBRA_WALK(result, short_not_understood);
  LUMBRA_WALK(result, full_log);
}

/// Calls `visit(name, member)` for each member of StorageSentences.
template <class Visit>
void walk(const StorageSentences& s, Visit&& visit) {
  LUMBRA_WALK(storage, storage_full);
  LUMBRA_WALK(storage, storage_read_only);
  LUMBRA_WALK(storage, storage_fault);
  LUMBRA_WALK(storage, storage_refused);
  LUMBRA_WALK(storage, file_unread);
  LUMBRA_WALK(storage, file_missing);
  LUMBRA_WALK(storage, file_not_regular);
  LUMBRA_WALK(storage, file_too_large);
  LUMBRA_WALK(storage, file_cannot_open);
  LUMBRA_WALK(storage, file_cannot_read);
  LUMBRA_WALK(storage, log_incomplete);
  LUMBRA_WALK(storage, log_incomplete_too);
  LUMBRA_WALK(storage, log_command);
  LUMBRA_WALK(storage, log_cannot_start);
  LUMBRA_WALK(storage, log_facts_unread);
  LUMBRA_WALK(storage, log_stream_cut);
  LUMBRA_WALK(storage, log_standard_output);
  LUMBRA_WALK(storage, log_standard_error);
  LUMBRA_WALK(storage, log_exit_status);
  LUMBRA_WALK(storage, log_no_status_bound);
  LUMBRA_WALK(storage, log_signal);
  LUMBRA_WALK(storage, log_no_status);
  LUMBRA_WALK(storage, log_library_section);
  LUMBRA_WALK(storage, log_highlights);
  LUMBRA_WALK(storage, log_book_left_out);
  LUMBRA_WALK(storage, log_book_cause);
  LUMBRA_WALK(storage, log_cause_deleted);
  LUMBRA_WALK(storage, log_cause_page_marks);
  LUMBRA_WALK(storage, log_cause_before_2000);
  LUMBRA_WALK(storage, log_cause_by_setting);
  LUMBRA_WALK(storage, log_more_books);
  LUMBRA_WALK(storage, log_not_matched);
  LUMBRA_WALK(storage, log_added_not_matched);
  LUMBRA_WALK(storage, log_naming_no_book);
  LUMBRA_WALK(storage, log_not_listed);
  LUMBRA_WALK(storage, log_unreadable_row);
  LUMBRA_WALK(storage, log_row_highlight);
  LUMBRA_WALK(storage, log_fingerprint_not_written);
  LUMBRA_WALK(storage, log_state_not_written);
  LUMBRA_WALK(storage, log_state_not_used);
  LUMBRA_WALK(storage, log_dry_run_digest_only);
  LUMBRA_WALK(storage, log_incomplete_summary);
  LUMBRA_WALK(storage, log_status_not_recorded);
}

/// Calls `visit(name, member)` for each member of WordSentences.
template <class Visit>
void walk(const WordSentences& s, Visit&& visit) {
  LUMBRA_WALK(words, minutes);
  LUMBRA_WALK(words, seconds);
}

/// Every family of a catalogue.
template <class Visit>
void walk(const Catalogue& catalogue, Visit&& visit) {
  walk(catalogue.add_books, visit);
  walk(catalogue.auto_sync, visit);
  walk(catalogue.config, visit);
  walk(catalogue.menu, visit);
  walk(catalogue.network, visit);
  walk(catalogue.result, visit);
  walk(catalogue.storage, visit);
  walk(catalogue.words, visit);
}

#undef LUMBRA_WALK

}  // namespace lumbra::companion::testing
