// The German sentences: storage (English beside them in sentences_storage_en.cc).

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_de {

// Supplies the German wording for storage faults, unreadable files and the log's lines about a run
// and the library. Short causes are written to be quoted inside longer entries, so they start in
// lower case and end without a full stop; the entry around them adds the punctuation. The object
// is a compile-time constant with the same fields and numbered places as its English counterpart.
// Declaring it extern first gives the constexpr object external linkage, which code in other
// source files needs to refer to it.
extern const StorageSentences storage;
// Grammar ties some entries together. The file causes say "sie" for "die Datei", and
// log_stream_cut puts "der" before {2}, so both stream names must stay feminine nouns: one byte
// cut from 4097 gives "[1 weiteres Byte der Standardausgabe ausgelassen; 4097 insgesamt]". Counted
// entries need just one and other in German. Spaces at the edges are part of the layout:
// log_book_left_out ends at its colon and log_book_cause starts with a space, giving "  Titel
// (id7): 2 gelöscht". The command name, sync_bookmarks and selectionDigest stay as they are, being
// identifiers.
constexpr StorageSentences storage{
    .storage_full = "der Speicher des Kobo ist voll: Löschen Sie ein oder zwei Bücher und versuchen Sie es noch "
                     "einmal",
    .storage_read_only = "der Speicher des Kobo ist gerade nicht beschreibbar: Wenn er mit einem Computer verbunden "
                          "ist, werfen Sie ihn aus und trennen Sie ihn, dann versuchen Sie es noch einmal",
    .storage_fault = "der Speicher des Kobo hat einen Fehler gemeldet: Starten Sie den Kobo neu und versuchen Sie es "
                      "noch einmal",
    .storage_refused = "der Speicher des Kobo hat die Datei abgelehnt ({1})",
    .file_unread = "{1}: {2}",
    .file_missing = "sie ist nicht vorhanden",
    .file_not_regular = "sie ist keine gewöhnliche Datei",
    .file_too_large = "sie ist größer als {1} Byte",
    .file_cannot_open = "sie lässt sich nicht öffnen",
    .file_cannot_read = "sie lässt sich nicht lesen",
    .log_incomplete = " Das Protokoll ist unvollständig: {1}.",
    .log_incomplete_too = " Auch das Protokoll ist unvollständig.",
    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "das Programm lässt sich nicht starten: {1}",
    .log_facts_unread = "Fakten des Vorgangs nicht gelesen: {1}",
    .log_stream_cut = {.one = "[{1} weiteres Byte der {2} ausgelassen; {3} insgesamt]",
                       .other = "[{1} weitere Byte der {2} ausgelassen; {3} insgesamt]"},
    .log_standard_output = "Standardausgabe",
    .log_standard_error = "Standardfehlerausgabe",
    .log_exit_status = "Exit-Code: {1}",
    .log_no_status_bound = "keiner (an der Zeitgrenze beendet)",
    .log_signal = "Signal",
    .log_no_status = "keiner",
    .log_library_section = " die Bibliothek",
    .log_highlights = "Markierungen gesendet: {1}, ausgelassen: {2}",
    .log_book_left_out = "  {1} ({2}):",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "gelöscht",
    .log_cause_page_marks = "Lesezeichen",
    .log_cause_before_2000 = "vor 2000 datiert",
    .log_cause_by_setting = "wegen sync_bookmarks nicht gesendet",
    .log_more_books = {.one = "  und {1} weiteres Buch",
                       .other = "  und {1} weitere Bücher"},
    .log_not_matched = "nicht zugeordnet: {1} ({2})",
    .log_added_not_matched = "früher hinzugefügt, noch immer nicht zugeordnet: {1} ({2})",
    .log_naming_no_book = "nicht zugeordnet, kein Buch dieser Bibliothek nennend: {1}",
    .log_not_listed = "nicht zugeordnet, jenseits der ersten {1}, die die Liste hält: {2} (aufgeführt, sobald jene zugeordnet sind)",
    .log_unreadable_row = "unlesbare Zeile: „{1}“ ({2}){3}: {4}",
    .log_row_highlight = ", Markierung {1}",
    .log_fingerprint_not_written = "Fingerabdruck nicht geschrieben: {1}",
    .log_state_not_written = "Zustand der nicht zugeordneten Bücher nicht geschrieben: {1}",
    .log_state_not_used = "Zustand der nicht zugeordneten Bücher {1} nicht verwendet: {2}",
    .log_dry_run_digest_only = "Probelauf: Die Einträge, die eine Synchronisierung senden würde, wurden nicht ausgegeben; das Programm nannte nur ihre Prüfsumme (selectionDigest), und die Zahlen oben stammen aus seinen Fakten",
    .log_incomplete_summary = "das Protokoll ist unvollständig: {1}.",
    .log_status_not_recorded = "nicht gespeichert (der Speicher war am Ende des Vorgangs nicht beschreibbar)",
};

}  // namespace lumbra::companion::catalogue_de
