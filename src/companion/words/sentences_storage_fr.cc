// The French sentences: storage (English beside them in sentences_storage_en.cc).

#include "companion/words/sentences_storage.h"

namespace lumbra::companion::catalogue_fr {

// Declared extern first so that the constexpr definition below, const and therefore file-local by
// default, gets external linkage instead. The namespace is what keeps this object apart from the
// storage objects of the other languages: they share one name, and two of them in the same
// namespace would clash when the program is linked.
extern const StorageSentences storage;
constexpr StorageSentences storage{
    .storage_full = "la mémoire de la Kobo est pleine\u202F: supprimez un ou deux livres et réessayez",
    .storage_read_only = "la mémoire de la Kobo n'accepte pas l'écriture pour le moment\u202F: si elle est branchée "
                          "à un ordinateur, éjectez-la et débranchez-la, puis réessayez",
    .storage_fault = "la mémoire de la Kobo a signalé une erreur\u202F: redémarrez la Kobo et réessayez",
    .storage_refused = "la mémoire de la Kobo a refusé le fichier ({1})",
    .file_unread = "{1}\u202F: {2}",
    .file_missing = "il n'existe pas",
    .file_not_regular = "ce n'est pas un fichier ordinaire",
    .file_too_large = "il dépasse {1} octets",
    .file_cannot_open = "impossible de l'ouvrir",
    .file_cannot_read = "impossible de le lire",
    .log_incomplete = " Le journal est incomplet\u202F: {1}.",
    .log_incomplete_too = " Le journal est incomplet lui aussi.",
    .log_command = "$ lumbra-kobo {1}",
    .log_cannot_start = "impossible de lancer le programme\u202F: {1}",
    .log_facts_unread = "faits de l'opération non lus\u202F: {1}",
    .log_stream_cut = {.one = "[{1} octet de plus de la {2} laissé de côté\u202F; {3} en tout]",
                       .many = "[{1} d'octets de plus de la {2} laissés de côté\u202F; {3} en tout]",
                       .other = "[{1} octets de plus de la {2} laissés de côté\u202F; {3} en tout]"},
    .log_standard_output = "sortie standard",
    .log_standard_error = "sortie d'erreur",
    .log_exit_status = "code de sortie\u202F: {1}",
    .log_no_status_bound = "aucun (arrêté à la durée maximale)",
    .log_signal = "signal",
    .log_no_status = "aucun",
    .log_library_section = " la bibliothèque",
    .log_highlights = "surlignements envoyés\u202F: {1}, laissés de côté\u202F: {2}",
    .log_book_left_out = "  {1} ({2})\u202F:",
    .log_book_cause = " {1} {2}",
    .log_cause_deleted = "supprimés",
    .log_cause_page_marks = "marque-pages",
    .log_cause_before_2000 = "datés d'avant 2000",
    .log_cause_by_setting = "non envoyés selon sync_bookmarks",
    .log_more_books = {.one = "  et {1} autre livre",
                       .many = "  et {1} d'autres livres",
                       .other = "  et {1} autres livres"},
    .log_not_matched = "non associé\u202F: {1} ({2})",
    .log_added_not_matched = "ajouté auparavant, toujours non associé\u202F: {1} ({2})",
    .log_naming_no_book = "non associés, ne désignant aucun livre de cette bibliothèque\u202F: {1}",
    .log_not_listed = "non associés, au-delà des {1} premiers que garde la liste\u202F: {2} (listés une fois ceux-là associés)",
    .log_unreadable_row = "ligne illisible\u202F: «\u00A0{1}\u00A0» ({2}){3}\u202F: {4}",
    .log_row_highlight = ", surlignement {1}",
    .log_fingerprint_not_written = "empreinte non écrite\u202F: {1}",
    .log_state_not_written = "état des livres non associés non écrit\u202F: {1}",
    .log_state_not_used = "état des livres non associés {1} non utilisé\u202F: {2}",
    .log_dry_run_digest_only = "simulation\u202F: les enregistrements qu\u2019une synchronisation enverrait n\u2019ont pas été imprimés\u202F; le programme n\u2019a donné que leur empreinte (selectionDigest), et les comptes ci-dessus viennent de ses faits",
    .log_incomplete_summary = "le journal est incomplet\u202F: {1}.",
    .log_status_not_recorded = "non enregistré (la mémoire n'acceptait pas l'écriture à la fin de l'opération)",
};

}  // namespace lumbra::companion::catalogue_fr
