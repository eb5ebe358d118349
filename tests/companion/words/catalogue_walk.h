#pragma once
// Every member of every family of the catalogue, by name, for the tests that
// walk all sentences of all languages. A member missing here makes the
// family's size differ from the members walked, which the walk's test checks.

#include <string_view>

#include "companion/words/catalogue.h"

namespace lumbra::companion::testing {

/// Calls `visit(name, member)` for each member of AddBooksSentences.
template <class Visit>
void walk(const AddBooksSentences& s, Visit&& visit) {
  visit("add_books.state_not_json", s.state_not_json);
  visit("add_books.state_not_object", s.state_not_object);
  visit("add_books.state_book_without_id", s.state_book_without_id);
  visit("add_books.state_creation_without_id", s.state_creation_without_id);
  visit("add_books.state_created_not_text", s.state_created_not_text);
  visit("add_books.state_unknown_creation", s.state_unknown_creation);
  visit("add_books.state_time_out_of_range", s.state_time_out_of_range);
  visit("add_books.state_too_many", s.state_too_many);
  visit("add_books.state_unreadable", s.state_unreadable);
  visit("add_books.no_sync_yet", s.no_sync_yet);
  visit("add_books.nothing_to_add", s.nothing_to_add);
  visit("add_books.no_unmatched_books", s.no_unmatched_books);
  visit("add_books.confirm_within", s.confirm_within);
  visit("add_books.confirm_end", s.confirm_end);
  visit("add_books.nothing_added", s.nothing_added);
  visit("add_books.sync_before_stopped", s.sync_before_stopped);
  visit("add_books.sync_before_failed", s.sync_before_failed);
  visit("add_books.library_unreadable", s.library_unreadable);
  visit("add_books.none_added", s.none_added);
  visit("add_books.added", s.added);
  visit("add_books.failed_count", s.failed_count);
  visit("add_books.to_match_count", s.to_match_count);
  visit("add_books.unchecked_count", s.unchecked_count);
  visit("add_books.left_at_bound", s.left_at_bound);
  visit("add_books.stopped_by_storage", s.stopped_by_storage);
  visit("add_books.go_on", s.go_on);
  visit("add_books.in_flight", s.in_flight);
  visit("add_books.other_host", s.other_host);
  visit("add_books.refused", s.refused);
  visit("add_books.to_match_list", s.to_match_list);
  visit("add_books.added_list", s.added_list);
  visit("add_books.failed_list", s.failed_list);
  visit("add_books.unchecked_list", s.unchecked_list);
  visit("add_books.made_twice_list", s.made_twice_list);
  visit("add_books.list_not_updated", s.list_not_updated);
  visit("add_books.title_with_cause", s.title_with_cause);
  visit("add_books.several_fit", s.several_fit);
  visit("add_books.other_author", s.other_author);
  visit("add_books.author_unknown", s.author_unknown);
  visit("add_books.answered_before", s.answered_before);
  visit("add_books.link_failed", s.link_failed);
  visit("add_books.link_refused", s.link_refused);
  visit("add_books.link_shows_other", s.link_shows_other);
  visit("add_books.link_not_shown", s.link_not_shown);
  visit("add_books.create_refused", s.create_refused);
  visit("add_books.create_shows_none", s.create_shows_none);
  visit("add_books.create_shows_several", s.create_shows_several);
  visit("add_books.answered_with_taken", s.answered_with_taken);
  visit("add_books.answered_with_other", s.answered_with_other);
  visit("add_books.check_in_app", s.check_in_app);
  visit("add_books.answer_too_large", s.answer_too_large);
  visit("add_books.answer_id_too_long", s.answer_id_too_long);
  visit("add_books.answer_books_too_large", s.answer_books_too_large);
  visit("add_books.had_added", s.had_added);
  visit("add_books.was_adding", s.was_adding);
  visit("add_books.log_already_in_library", s.log_already_in_library);
  visit("add_books.log_several_fit", s.log_several_fit);
  visit("add_books.log_other_author", s.log_other_author);
  visit("add_books.log_author_unknown", s.log_author_unknown);
  visit("add_books.log_answered_before", s.log_answered_before);
  visit("add_books.log_kept_by_server", s.log_kept_by_server);
  visit("add_books.log_made_twice", s.log_made_twice);
  visit("add_books.log_linked", s.log_linked);
  visit("add_books.log_in_flight", s.log_in_flight);
  visit("add_books.log_matched_by_sync", s.log_matched_by_sync);
  visit("add_books.log_added", s.log_added);
  visit("add_books.log_failed", s.log_failed);
  visit("add_books.log_as_id", s.log_as_id);
  visit("add_books.log_cause", s.log_cause);
}

/// Calls `visit(name, member)` for each member of AutoSyncSentences.
template <class Visit>
void walk(const AutoSyncSentences& s, Visit&& visit) {
  visit("auto_sync.unavailable", s.unavailable);
  visit("auto_sync.path_not_plain", s.path_not_plain);
  visit("auto_sync.no_token_yet", s.no_token_yet);
  visit("auto_sync.not_switched_on", s.not_switched_on);
  visit("auto_sync.on_now", s.on_now);
  visit("auto_sync.on_after_restart", s.on_after_restart);
  visit("auto_sync.what_on_means", s.what_on_means);
  visit("auto_sync.cannot_switch_off", s.cannot_switch_off);
  visit("auto_sync.off", s.off);
  visit("auto_sync.off_not_recorded", s.off_not_recorded);
  visit("auto_sync.rule_not_removed", s.rule_not_removed);
  visit("auto_sync.off_finishes_ends_next", s.off_finishes_ends_next);
  visit("auto_sync.off_finishes", s.off_finishes);
  visit("auto_sync.off_ended_waiting", s.off_ended_waiting);
  visit("auto_sync.gone", s.gone);
  visit("auto_sync.stopped_no_folder", s.stopped_no_folder);
  visit("auto_sync.held_past_bound", s.held_past_bound);
  visit("auto_sync.held_by_another", s.held_by_another);
  visit("auto_sync.wifi_not_within", s.wifi_not_within);
  visit("auto_sync.no_token_configured", s.no_token_configured);
  visit("auto_sync.library_absent", s.library_absent);
  visit("auto_sync.log_not_begun", s.log_not_begun);
  visit("auto_sync.unchanged", s.unchanged);
  visit("auto_sync.unchanged_last_sync", s.unchanged_last_sync);
  visit("auto_sync.log_line", s.log_line);
  visit("auto_sync.moment", s.moment);
  visit("auto_sync.one_sent_nothing", s.one_sent_nothing);
  visit("auto_sync.some_sent_nothing", s.some_sent_nothing);
}

/// Calls `visit(name, member)` for each member of ConfigSentences.
template <class Visit>
void walk(const ConfigSentences& s, Visit&& visit) {
  visit("config.utf16", s.utf16);
  visit("config.not_utf8", s.not_utf8);
  visit("config.folder", s.folder);
  visit("config.not_a_file", s.not_a_file);
  visit("config.too_large", s.too_large);
  visit("config.cannot_read", s.cannot_read);
  visit("config.ignored_whole_file", s.ignored_whole_file);
  visit("config.at_line", s.at_line);
  visit("config.at_line_of_key", s.at_line_of_key);
  visit("config.backslash_note", s.backslash_note);
  visit("config.correct_and_retry", s.correct_and_retry);
  visit("config.error_with_values", s.error_with_values);
  visit("config.key_error_with_values", s.key_error_with_values);
  visit("config.no_file", s.no_file);
  visit("config.byte_order_mark", s.byte_order_mark);
  visit("config.stray_file", s.stray_file);
  visit("config.spaced_section", s.spaced_section);
  visit("config.token_line_elsewhere", s.token_line_elsewhere);
  visit("config.section_twice", s.section_twice);
  visit("config.later_empty_line", s.later_empty_line);
  visit("config.found_above_config", s.found_above_config);
  visit("config.found_in_section", s.found_in_section);
  visit("config.reads_above_first_section", s.reads_above_first_section);
  visit("config.reads_config_section", s.reads_config_section);
  visit("config.key_case", s.key_case);
  visit("config.blank_file", s.blank_file);
  visit("config.colon_line", s.colon_line);
  visit("config.bare_token", s.bare_token);
  visit("config.placeholder_left", s.placeholder_left);
  visit("config.commented_line", s.commented_line);
  visit("config.no_token_yet", s.no_token_yet);
  visit("config.hint_quoted", s.hint_quoted);
  visit("config.hint_semicolon", s.hint_semicolon);
  visit("config.hint_bearer", s.hint_bearer);
  visit("config.hint_note_after", s.hint_note_after);
  visit("config.hint_space_inside", s.hint_space_inside);
  visit("config.hint_example", s.hint_example);
  visit("config.hint_curly_quotes", s.hint_curly_quotes);
  visit("config.hint_invisible", s.hint_invisible);
  visit("config.hint_doubled", s.hint_doubled);
  visit("config.hint_several_lines", s.hint_several_lines);
  visit("config.hint_commented_line", s.hint_commented_line);
  visit("config.line_number", s.line_number);
  visit("config.its_line", s.its_line);
  visit("config.certain_token_fault", s.certain_token_fault);
  visit("config.bound_not_a_number", s.bound_not_a_number);
}

/// Calls `visit(name, member)` for each member of MenuSentences.
template <class Visit>
void walk(const MenuSentences& s, Visit&& visit) {
  visit("menu.label_sync", s.label_sync);
  visit("menu.label_dry_run", s.label_dry_run);
  visit("menu.label_ping", s.label_ping);
  visit("menu.label_add_books", s.label_add_books);
  visit("menu.label_last_result", s.label_last_result);
  visit("menu.label_auto_sync_on", s.label_auto_sync_on);
  visit("menu.label_auto_sync_off", s.label_auto_sync_off);
  visit("menu.automatic_sync_name", s.automatic_sync_name);
  visit("menu.choices", s.choices);
  visit("menu.needs_choice", s.needs_choice);
  visit("menu.not_a_choice", s.not_a_choice);
  visit("menu.another_run_going", s.another_run_going);
  visit("menu.run_still_going", s.run_still_going);
  visit("menu.nothing_run", s.nothing_run);
  visit("menu.tool_missing", s.tool_missing);
  visit("menu.cannot_start_background", s.cannot_start_background);
  visit("menu.settings_under_other_name", s.settings_under_other_name);
  visit("menu.template_unreadable", s.template_unreadable);
  visit("menu.settings_not_made", s.settings_not_made);
  visit("menu.settings_made", s.settings_made);
  visit("menu.nothing_run_yet", s.nothing_run_yet);
  visit("menu.no_result_recorded", s.no_result_recorded);
  visit("menu.cut_off", s.cut_off);
  visit("menu.result_of_run_at", s.result_of_run_at);
  visit("menu.next_step_add_books", s.next_step_add_books);
  visit("menu.next_step_sync", s.next_step_sync);
  visit("menu.next_step_other", s.next_step_other);
  visit("menu.running_in_background", s.running_in_background);
  visit("menu.previous_bound", s.previous_bound);
  visit("menu.plain_http", s.plain_http);
}

/// Calls `visit(name, member)` for each member of NetworkSentences.
template <class Visit>
void walk(const NetworkSentences& s, Visit&& visit) {
  visit("network.wifi_not_connected", s.wifi_not_connected);
  visit("network.wifi_went_away", s.wifi_went_away);
  visit("network.name_not_found", s.name_not_found);
  visit("network.connection_refused", s.connection_refused);
  visit("network.timed_out", s.timed_out);
  visit("network.secure_connection_failed", s.secure_connection_failed);
  visit("network.redirect_not_followed", s.redirect_not_followed);
  visit("network.connection_broke_off", s.connection_broke_off);
  visit("network.answer_too_large", s.answer_too_large);
  visit("network.not_reachable", s.not_reachable);
  visit("network.server_unnamed", s.server_unnamed);
  visit("network.short_not_reachable", s.short_not_reachable);
  visit("network.short_connection_broke_off", s.short_connection_broke_off);
  visit("network.short_redirect_not_followed", s.short_redirect_not_followed);
  visit("network.short_timed_out", s.short_timed_out);
}

/// Calls `visit(name, member)` for each member of ResultSentences.
template <class Visit>
void walk(const ResultSentences& s, Visit&& visit) {
  visit("result.redirect_refused", s.redirect_refused);
  visit("result.token_refused_hinted", s.token_refused_hinted);
  visit("result.token_refused", s.token_refused);
  visit("result.busy_retry_after", s.busy_retry_after);
  visit("result.too_many_requests", s.too_many_requests);
  visit("result.server_problem", s.server_problem);
  visit("result.redirect_turned_down", s.redirect_turned_down);
  visit("result.turned_down", s.turned_down);
  visit("result.database_not_found", s.database_not_found);
  visit("result.database_busy", s.database_busy);
  visit("result.database_unreadable", s.database_unreadable);
  visit("result.out_of_memory", s.out_of_memory);
  visit("result.internal_fault", s.internal_fault);
  visit("result.failed", s.failed);
  visit("result.bad_server_url", s.bad_server_url);
  visit("result.not_understood", s.not_understood);
  visit("result.row_unreadable", s.row_unreadable);
  visit("result.row_book", s.row_book);
  visit("result.row_highlight", s.row_highlight);
  visit("result.library_went_away", s.library_went_away);
  visit("result.unmatched_not_updated", s.unmatched_not_updated);
  visit("result.stopped_at_bound", s.stopped_at_bound);
  visit("result.cannot_start", s.cannot_start);
  visit("result.ended_by_signal", s.ended_by_signal);
  visit("result.ended_with_status", s.ended_with_status);
  visit("result.upload_refused", s.upload_refused);
  visit("result.sync_done", s.sync_done);
  visit("result.sync_done_no_progress", s.sync_done_no_progress);
  visit("result.sync_done_none_matched", s.sync_done_none_matched);
  visit("result.sync_done_none_to_send", s.sync_done_none_to_send);
  visit("result.sync_done_counts", s.sync_done_counts);
  visit("result.sync_done_highlights", s.sync_done_highlights);
  visit("result.sync_done_books", s.sync_done_books);
  visit("result.dry_run_done", s.dry_run_done);
  visit("result.dry_run_would_send", s.dry_run_would_send);
  visit("result.dry_run_books", s.dry_run_books);
  visit("result.dry_run_highlights", s.dry_run_highlights);
  visit("result.ping_ok", s.ping_ok);
  visit("result.command_done", s.command_done);
  visit("result.highlights_sent_none_left_out", s.highlights_sent_none_left_out);
  visit("result.highlights_to_send_none_left_out", s.highlights_to_send_none_left_out);
  visit("result.highlights_sent_left_out", s.highlights_sent_left_out);
  visit("result.highlights_to_send_left_out", s.highlights_to_send_left_out);
  visit("result.left_out", s.left_out);
  visit("result.deleted_on_kobo", s.deleted_on_kobo);
  visit("result.page_marks_without_text", s.page_marks_without_text);
  visit("result.dated_before_2000", s.dated_before_2000);
  visit("result.not_sent_by_setting", s.not_sent_by_setting);
  visit("result.cause_separator", s.cause_separator);
  visit("result.sentence_gap", s.sentence_gap);
  visit("result.unmatched", s.unmatched);
  visit("result.unmatched_untitled", s.unmatched_untitled);
  visit("result.created_unmatched", s.created_unmatched);
  visit("result.created_unmatched_untitled", s.created_unmatched_untitled);
  visit("result.naming_none", s.naming_none);
  visit("result.title_separator", s.title_separator);
  visit("result.and_more", s.and_more);
  visit("result.short_bound", s.short_bound);
  visit("result.short_not_started", s.short_not_started);
  visit("result.short_stopped", s.short_stopped);
  visit("result.short_redirect_refused", s.short_redirect_refused);
  visit("result.short_token_refused", s.short_token_refused);
  visit("result.short_status", s.short_status);
  visit("result.short_not_understood", s.short_not_understood);
  visit("result.full_log", s.full_log);
}

/// Calls `visit(name, member)` for each member of StorageSentences.
template <class Visit>
void walk(const StorageSentences& s, Visit&& visit) {
  visit("storage.storage_full", s.storage_full);
  visit("storage.storage_read_only", s.storage_read_only);
  visit("storage.storage_fault", s.storage_fault);
  visit("storage.storage_refused", s.storage_refused);
  visit("storage.file_unread", s.file_unread);
  visit("storage.file_missing", s.file_missing);
  visit("storage.file_not_regular", s.file_not_regular);
  visit("storage.file_too_large", s.file_too_large);
  visit("storage.file_cannot_open", s.file_cannot_open);
  visit("storage.file_cannot_read", s.file_cannot_read);
  visit("storage.log_incomplete", s.log_incomplete);
  visit("storage.log_incomplete_too", s.log_incomplete_too);
  visit("storage.log_command", s.log_command);
  visit("storage.log_cannot_start", s.log_cannot_start);
  visit("storage.log_facts_unread", s.log_facts_unread);
  visit("storage.log_stream_cut", s.log_stream_cut);
  visit("storage.log_standard_output", s.log_standard_output);
  visit("storage.log_standard_error", s.log_standard_error);
  visit("storage.log_exit_status", s.log_exit_status);
  visit("storage.log_no_status_bound", s.log_no_status_bound);
  visit("storage.log_signal", s.log_signal);
  visit("storage.log_no_status", s.log_no_status);
  visit("storage.log_library_section", s.log_library_section);
  visit("storage.log_highlights", s.log_highlights);
  visit("storage.log_book_left_out", s.log_book_left_out);
  visit("storage.log_book_cause", s.log_book_cause);
  visit("storage.log_cause_deleted", s.log_cause_deleted);
  visit("storage.log_cause_page_marks", s.log_cause_page_marks);
  visit("storage.log_cause_before_2000", s.log_cause_before_2000);
  visit("storage.log_cause_by_setting", s.log_cause_by_setting);
  visit("storage.log_more_books", s.log_more_books);
  visit("storage.log_not_matched", s.log_not_matched);
  visit("storage.log_added_not_matched", s.log_added_not_matched);
  visit("storage.log_naming_no_book", s.log_naming_no_book);
  visit("storage.log_not_listed", s.log_not_listed);
  visit("storage.log_unreadable_row", s.log_unreadable_row);
  visit("storage.log_row_highlight", s.log_row_highlight);
  visit("storage.log_fingerprint_not_written", s.log_fingerprint_not_written);
  visit("storage.log_state_not_written", s.log_state_not_written);
  visit("storage.log_state_not_used", s.log_state_not_used);
  visit("storage.log_dry_run_digest_only", s.log_dry_run_digest_only);
  visit("storage.log_incomplete_summary", s.log_incomplete_summary);
  visit("storage.log_status_not_recorded", s.log_status_not_recorded);
}

/// Calls `visit(name, member)` for each member of WordSentences.
template <class Visit>
void walk(const WordSentences& s, Visit&& visit) {
  visit("words.minutes", s.minutes);
  visit("words.seconds", s.seconds);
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

}  // namespace lumbra::companion::testing
