// The Dutch sentences: storage (English beside them in sentences_storage_en.cc).

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_nl {

// Without this line the constexpr object below would be local to this file, as const objects at
// namespace scope are by default. The extern declaration comes first and sets external linkage,
// which the definition then keeps. Both must name the same type and namespace, or they no longer
// describe one object and the linkage is lost.
extern const StorageSentences storage;
// Dutch has two plural forms, so the counted sentences give one and other; many is not named and
// gets its default value. "van {2}" has no article, and the stream names are written to stand
// without one: "[nog 12 bytes van standaarduitvoer weggelaten; 4096 in totaal]". The file_ causes
// are small clauses with "het" for "het bestand", with no capital or full stop, since they are
// worded to follow the colon of file_unread: "{1}: het bestaat niet". In log_not_listed {1} is the
// number the list holds and {2} the number beyond it; swapped, the sentence still reads well but
// states the wrong counts.
constexpr StorageSentences storage{
    .storage_full = "de opslag van de Kobo is vol: verwijder een of twee boeken en probeer het opnieuw",
    .storage_read_only = "de opslag van de Kobo is nu niet beschrijfbaar: als hij op een computer is aangesloten, "
                          "werp hem dan uit en koppel hem los, en probeer het opnieuw",
    .storage_fault = "de opslag van de Kobo meldde een fout: start de Kobo opnieuw op en probeer het opnieuw",
    .storage_refused = "de opslag van de Kobo weigerde het bestand ({1})",
    .file_unread = "{1}: {2}",
    .file_missing = "het bestaat niet",
    .file_not_regular = "het is geen gewoon bestand",
    .file_too_large = "het is groter dan {1} bytes",
    .file_cannot_open = "het kan niet worden geopend",
    .file_cannot_read = "het kan niet worden gelezen",
    .log_incomplete = " Het logboek is onvolledig: {1}.",
    .log_incomplete_too = " Ook het logboek is onvolledig.",
    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "het programma kan niet worden gestart: {1}",
    .log_facts_unread = "gegevens van de taak niet gelezen: {1}",
    .log_stream_cut = {.one = "[nog {1} byte van {2} weggelaten; {3} in totaal]",
                       .other = "[nog {1} bytes van {2} weggelaten; {3} in totaal]"},
    .log_standard_output = "standaarduitvoer",
    .log_standard_error = "standaardfoutuitvoer",
    .log_exit_status = "afsluitcode: {1}",
    .log_no_status_bound = "geen (gestopt bij de tijdslimiet)",
    .log_signal = "signaal",
    .log_no_status = "geen",
    .log_library_section = " de bibliotheek",
    .log_highlights = "markeringen verstuurd: {1}, weggelaten: {2}",
    .log_book_left_out = "  {1} ({2}):",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "verwijderd",
    .log_cause_page_marks = "bladwijzers",
    .log_cause_before_2000 = "vóór 2000 gedateerd",
    .log_cause_by_setting = "niet verstuurd door sync_bookmarks",
    .log_more_books = {.one = "  en nog {1} boek",
                       .other = "  en nog {1} boeken"},
    .log_not_matched = "niet gekoppeld: {1} ({2})",
    .log_added_not_matched = "eerder toegevoegd, nog steeds niet gekoppeld: {1} ({2})",
    .log_naming_no_book = "niet gekoppeld, zonder een boek van deze bibliotheek te noemen: {1}",
    .log_not_listed = "niet gekoppeld, voorbij de eerste {1} die de lijst houdt: {2} (vermeld zodra die gekoppeld zijn)",
    .log_unreadable_row = "onleesbare rij: “{1}” ({2}){3}: {4}",
    .log_row_highlight = ", markering {1}",
    .log_fingerprint_not_written = "vingerafdruk niet geschreven: {1}",
    .log_state_not_written = "status van de niet-gekoppelde boeken niet geschreven: {1}",
    .log_state_not_used = "status van de niet-gekoppelde boeken {1} niet gebruikt: {2}",
    .log_dry_run_digest_only = "proefrun: de records die een synchronisatie zou versturen zijn niet afgedrukt; het programma gaf alleen hun samenvatting (selectionDigest), en de aantallen hierboven komen uit zijn feiten",
    .log_incomplete_summary = "het logboek is onvolledig: {1}.",
    .log_status_not_recorded = "niet opgeslagen (de opslag was aan het eind van de taak niet beschrijfbaar)",
};

}  // namespace lumbra::companion::catalogue_nl
