// The German sentences: result (English beside them in sentences_result_en.cc).

#include "companion/words/sentences_result.h"

namespace lumbra::companion::catalogue_de {

// The extern declaration gives the constexpr object external linkage; sentences_result.h itself
// declares just the struct and result_sentences(). Several entries are parts that nest. Say 12
// highlights were sent and 3 left out, 2 deleted and 1 dated before 2000: the causes joined by
// cause_separator fill {2} of left_out, and that sentence fills {2} of highlights_sent_left_out,
// giving "Markierungen: 12 gesendet; 3 ausgelassen: 2 auf dem Kobo gelöscht, 1 mit Datum vor
// 2000." The full stop comes from left_out, so the outer sentence has none; adding one would
// double it.
extern const ResultSentences result;
// .one and .other differ where German inflects: 1 gives "1 Buch ist … um es hinzuzufügen", 4 gives
// "4 Bücher sind … um sie hinzuzufügen". Where nothing inflects, as in deleted_on_kobo, both hold
// the same text. row_book and row_highlight are in the accusative because they are the object of
// "lesen" in row_unreadable. Spaces at the joins matter: unmatched_not_updated and and_more bring
// their own leading space ("A; B und 3 weitere"), and token_refused_hinted has none before {2}, so
// the hint must bring it. "Lumbra synchronisieren" is written out in the sync_done sentences, so
// renaming it means editing them.
constexpr ResultSentences result{
    .redirect_refused = "{1}: server_url führt zu einem anderen Server, {2}, der das Token nicht erhält und die "
                         "Anfrage abgelehnt hat. Tragen Sie die Adresse dieses Servers bei server_url in {3} ein und "
                         "versuchen Sie es noch einmal.",
    .token_refused_hinted = "{1}: Der Server hat das Token abgelehnt.{2} Korrigieren Sie diese Zeile in {3} und "
                             "versuchen Sie es noch einmal.",
    .token_refused = "{1}: Der Server hat das Token abgelehnt. Erstellen Sie in der Lumbra-App (Settings → Kobo "
                      "sync) ein neues Token und tragen Sie es in {2} ein.",
    .busy_retry_after = "{1}: Der Server ist ausgelastet ({2}) und bittet, es in {3} noch einmal zu versuchen. Es "
                         "geht nichts verloren.",
    .too_many_requests = "{1}: Der Server hatte zu viele Anfragen ({2}). Es geht nichts verloren; versuchen Sie es "
                          "in ein paar Minuten noch einmal.",
    .server_problem = "{1}: Der Server hatte ein Problem ({2}). Es geht nichts verloren; versuchen Sie es später "
                       "noch einmal.",
    .redirect_turned_down = "{1}: server_url führt zu einem anderen Server, {2}, der die Anfrage abgewiesen hat "
                             "({3}). Tragen Sie die Adresse des Lumbra-Servers bei server_url in {4} ein.",
    .turned_down = "{1}: Der Server hat die Anfrage abgewiesen ({2}). Prüfen Sie server_url in {3}.",
    .database_not_found = "{1}: Die Datenbank der Kobo-Bibliothek ließ sich nicht öffnen. Prüfen Sie sqlite_path in "
                           "{2} (meist /mnt/onboard/.kobo/KoboReader.sqlite).",
    .database_busy = "{1}: Der Kobo war mit seiner Bibliothek beschäftigt. Versuchen Sie es gleich noch einmal.",
    .database_unreadable = "{1}: Die Datenbank der Kobo-Bibliothek war nicht lesbar: {2}",
    .out_of_memory = "{1}: Dem Programm ging der Speicher aus. Starten Sie den Kobo neu und versuchen Sie es noch "
                      "einmal.",
    .internal_fault = "{1}: Das Programm hat bei einem internen Fehler angehalten ({2}).",
    .failed = "{1} fehlgeschlagen: {2}",
    .bad_server_url = "{1}: server_url in {2} ist keine brauchbare Adresse (sie muss mit https:// beginnen).",
    .not_understood = "{1}: Die Antwort des Servers war nicht verständlich (eine WLAN-Anmeldeseite kann die Ursache "
                       "sein). Versuchen Sie es später noch einmal.",
    .row_unreadable = "{1}: Das Programm kann {2} „{3}“ ({4}) in der Kobo-Bibliothek nicht lesen (sein Text ist "
                       "beschädigt: {5}), daher wurde nichts gesendet. Entfernen oder reparieren Sie dieses Buch und "
                       "versuchen Sie es noch einmal.",
    .row_book = "das Buch",
    .row_highlight = "eine Markierung des Buchs",
    .library_went_away = "Lumbra synchronisieren: Es wurde nichts gesendet: Die Kobo-Bibliothek verschwand beim "
                          "Start der Synchronisierung (der Kobo war mit einem Computer verbunden). Synchronisiert "
                          "wird bei der nächsten WLAN-Verbindung.",
    .unmatched_not_updated = " Die Liste der nicht zugeordneten Bücher wurde nicht aktualisiert: {1}.",
    .stopped_at_bound = "{1}: Kein Ergebnis innerhalb der Zeitgrenze von {2} (max_run_seconds in config.ini), daher "
                         "wurde der Vorgang beendet. Es geht nichts verloren; versuchen Sie es später noch einmal.",
    .cannot_start = "{1}: Das Programm lumbra-kobo ließ sich nicht starten ({2}). Kopieren Sie das Paket noch einmal "
                     "auf den Kobo.",
    .ended_by_signal = "{1}: Das Programm hat unerwartet angehalten.",
    .ended_with_status = "{1}: Das Programm hat unerwartet angehalten (Code {2}), ohne zu sagen, wie der Vorgang "
                          "lief.",
    .upload_refused = "Lumbra synchronisieren: Der Server hat das Hochladen nicht angenommen. Es geht nichts "
                       "verloren; versuchen Sie es später noch einmal.",
    .sync_done = "Lumbra synchronisieren: Fertig.",
    .sync_done_no_progress = {.one = "Lumbra synchronisieren: Fertig, {1} Markierung übernommen; bei keinem Buch "
                                      "musste sich der Lesefortschritt ändern.",
                              .other = "Lumbra synchronisieren: Fertig, {1} Markierungen übernommen; bei keinem Buch "
                                        "musste sich der Lesefortschritt ändern."},
    .sync_done_none_matched = {.one = "Lumbra synchronisieren: Fertig, {1} Markierung übernommen. Lumbra hat die "
                                       "gesendeten Bücher noch nicht zugeordnet, daher ist ihr Lesefortschritt nicht "
                                       "übernommen.",
                               .other = "Lumbra synchronisieren: Fertig, {1} Markierungen übernommen. Lumbra hat die "
                                         "gesendeten Bücher noch nicht zugeordnet, daher ist ihr Lesefortschritt "
                                         "nicht übernommen."},
    .sync_done_none_to_send = {.one = "Lumbra synchronisieren: Fertig, {1} Markierung übernommen; kein Buch hatte "
                                       "Lesefortschritt zu senden.",
                               .other = "Lumbra synchronisieren: Fertig, {1} Markierungen übernommen; kein Buch "
                                         "hatte Lesefortschritt zu senden."},
    .sync_done_counts = "Lumbra synchronisieren: Fertig, {1} und {2} übernommen.",
    .sync_done_highlights = {.one = "{1} Markierung",
                             .other = "{1} Markierungen"},
    .sync_done_books = {.one = "{1} Buch",
                        .other = "{1} Bücher"},
    .dry_run_done = "Lumbra Probelauf: Fertig.",
    .dry_run_would_send = "Lumbra Probelauf: Eine Synchronisierung würde {1} mit Lesefortschritt und {2} hochladen. "
                           "Es wurde nichts gesendet.",
    .dry_run_books = {.one = "{1} Buch",
                      .other = "{1} Bücher"},
    .dry_run_highlights = {.one = "{1} Markierung",
                           .other = "{1} Markierungen"},
    .ping_ok = "Lumbra Verbindung prüfen: Alles in Ordnung, das Token und der Server funktionieren.",
    .command_done = "Lumbra: „{1}“ fertig.",
    .highlights_sent_none_left_out = {.one = "Markierungen: {1} gesendet, keine ausgelassen.",
                                      .other = "Markierungen: {1} gesendet, keine ausgelassen."},
    .highlights_to_send_none_left_out = {.one = "Markierungen: {1} zu senden, keine ausgelassen.",
                                         .other = "Markierungen: {1} zu senden, keine ausgelassen."},
    .highlights_sent_left_out = {.one = "Markierungen: {1} gesendet; {2}",
                                 .other = "Markierungen: {1} gesendet; {2}"},
    .highlights_to_send_left_out = {.one = "Markierungen: {1} zu senden; {2}",
                                    .other = "Markierungen: {1} zu senden; {2}"},
    .left_out = {.one = "{1} ausgelassen: {2}.",
                 .other = "{1} ausgelassen: {2}."},
    .deleted_on_kobo = {.one = "{1} auf dem Kobo gelöscht",
                        .other = "{1} auf dem Kobo gelöscht"},
    .page_marks_without_text = {.one = "{1} Lesezeichen ohne Text",
                                .other = "{1} Lesezeichen ohne Text"},
    .dated_before_2000 = {.one = "{1} mit Datum vor 2000",
                          .other = "{1} mit Datum vor 2000"},
    .not_sent_by_setting = {.one = "{1} wegen sync_bookmarks = {2} nicht gesendet",
                            .other = "{1} wegen sync_bookmarks = {2} nicht gesendet"},
    .cause_separator = ", ",
    .sentence_gap = " ",
    .unmatched = {.one = "{1} Buch ist noch keinem Lumbra-Buch zugeordnet: {2}. Wählen Sie „Lumbra nicht zugeordnete "
                          "Bücher hinzufügen“, um es hinzuzufügen.",
                  .other = "{1} Bücher sind noch keinem Lumbra-Buch zugeordnet: {2}. Wählen Sie „Lumbra nicht "
                            "zugeordnete Bücher hinzufügen“, um sie hinzuzufügen."},
    .unmatched_untitled = {.one = "{1} Buch ist noch keinem Lumbra-Buch zugeordnet. Wählen Sie „Lumbra nicht "
                                   "zugeordnete Bücher hinzufügen“, um es hinzuzufügen.",
                           .other = "{1} Bücher sind noch keinem Lumbra-Buch zugeordnet. Wählen Sie „Lumbra nicht "
                                     "zugeordnete Bücher hinzufügen“, um sie hinzuzufügen."},
    .created_unmatched = {.one = "{1} mit „Lumbra nicht zugeordnete Bücher hinzufügen“ hinzugefügtes Buch meldet "
                                  "Lumbra noch als nicht zugeordnet: {2}. Es wird nicht erneut hinzugefügt; bleibt "
                                  "es so, ordnen Sie es in der Lumbra-App zu.",
                          .other = "{1} mit „Lumbra nicht zugeordnete Bücher hinzufügen“ hinzugefügte Bücher meldet "
                                    "Lumbra noch als nicht zugeordnet: {2}. Sie werden nicht erneut hinzugefügt; "
                                    "bleibt es so, ordnen Sie sie in der Lumbra-App zu."},
    .created_unmatched_untitled = {.one = "{1} mit „Lumbra nicht zugeordnete Bücher hinzufügen“ hinzugefügtes Buch "
                                           "meldet Lumbra noch als nicht zugeordnet. Es wird nicht erneut "
                                           "hinzugefügt; bleibt es so, ordnen Sie es in der Lumbra-App zu.",
                                   .other = "{1} mit „Lumbra nicht zugeordnete Bücher hinzufügen“ hinzugefügte "
                                             "Bücher meldet Lumbra noch als nicht zugeordnet. Sie werden nicht "
                                             "erneut hinzugefügt; bleibt es so, ordnen Sie sie in der Lumbra-App zu."},
    .naming_none = {.one = "Lumbras Liste der nicht zugeordneten Bücher hat außerdem {1} Eintrag, der kein Buch "
                            "dieses Kobo nennt (dafür gibt es nichts hinzuzufügen).",
                    .other = "Lumbras Liste der nicht zugeordneten Bücher hat außerdem {1} Einträge, die kein Buch "
                              "dieses Kobo nennen (dafür gibt es nichts hinzuzufügen)."},
    .title_separator = "; ",
    .and_more = {.one = " und {1} weiteres",
                 .other = " und {1} weitere"},
    .short_bound = "an der Zeitgrenze beendet",
    .short_not_started = "das Programm ließ sich nicht starten",
    .short_stopped = "das Programm wurde angehalten",
    .short_redirect_refused = "server_url führt zu {1}, das das Token nicht erhält",
    .short_token_refused = "Token abgelehnt",
    .short_status = "Server antwortete {1}",
    .short_not_understood = "Antwort nicht verstanden",
    .full_log = "Vollständiges Protokoll: {1}",
};

}  // namespace lumbra::companion::catalogue_de
