// The English sentences of the menu.

#include "companion/words/sentences_menu.h"

namespace lumbra::companion::catalogue_en {

// Provides the English wording of the menu and its dialogs, from choosing an entry, through making
// the settings file, to reporting a run that ended, was cut off or goes on in the background.
// Nothing is computed here; the table is a compile-time constant whose numbered gaps leave room
// for run names, times, paths and causes. The catalogues in the other languages fill the same
// fields in the same order, so a change of meaning or of a gap here has to be carried into them.
// The extern line gives the constexpr object external linkage, which it would otherwise lack.
extern const MenuSentences menu;
constexpr MenuSentences menu{
    .label_sync = "Lumbra sync",
    .label_dry_run = "Lumbra dry run",
    .label_ping = "Lumbra ping",
    .label_add_books = "Lumbra add unmatched books",
    .label_last_result = "Lumbra last result",
    .label_auto_sync_on = "Lumbra auto sync on",
    .label_auto_sync_off = "Lumbra auto sync off",
    .automatic_sync_name = "automatic sync",

    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off or on-wifi",
    .needs_choice = "Lumbra: lumbra-sync needs a choice: {1}.",
    .not_a_choice = "Lumbra: \u201C{1}\u201D is not a choice of lumbra-sync; it takes {2}.",

    .another_run_going = "Lumbra: another run is still going. Choose \u201CLumbra last result\u201D later to see how it went.",
    .run_still_going = "Lumbra: the run \u201C{1}\u201D started at {2} is still going. It is ended after {3} at the latest. "
                       "Choose \u201CLumbra last result\u201D later to see how it went.",
    .nothing_run = "Lumbra: nothing was run: {1}.",
    .tool_missing = "Lumbra: the program {1} is missing or not executable.",
    .cannot_start_background = "Lumbra: cannot start the run in the background.",

    .settings_under_other_name =
        "Lumbra: there is no .adds/LumbraSync/config.ini, but there is {1}: the text editor may have added to its "
        "name. From a computer, rename {2} to config.ini (on Windows, turn on \u201CFile name extensions\u201D in Explorer's "
        "View menu to see the whole name), then try again.",
    .template_unreadable = "Lumbra: cannot read {1}. Copy the package onto the Kobo again.",
    .settings_not_made = "Lumbra: your settings file .adds/LumbraSync/config.ini could not be made, so nothing was "
                         "run: {1}.",
    .settings_made = "Lumbra: created your settings file .adds/LumbraSync/config.ini. Put your sync token in it: "
                     "connect the Kobo to a computer, open that file in a text editor, and on the line "
                     "\u201C;authorization = lmb_...\u201D remove the \u201C;\u201D and write your token from the Lumbra app "
                     "(Settings \u2192 Kobo sync) in place of lmb_..., without quotes. Then choose \u201CLumbra ping\u201D.",

    .nothing_run_yet = "Lumbra: nothing has run yet. Choose \u201CLumbra ping\u201D to check your token and the server, then "
                       "\u201CLumbra sync\u201D for your first sync.",
    .no_result_recorded = "Lumbra: \u201C{1}\u201D ended without recording its result. See {2}.",
    .cut_off = "Lumbra: the run \u201C{1}\u201D started at {2} was cut off (power loss, restart or crash) before it finished.",
    .result_of_run_at = "(This is the result of the run at {1}.)",
    .next_step_add_books = "Choose \u201CLumbra add unmatched books\u201D again to go on.",
    .next_step_sync = "Nothing is lost: choose \u201CLumbra sync\u201D again.",
    .next_step_other = "Choose it again.",

    .running_in_background = "Lumbra: \u201C{1}\u201D is still running in the background and is ended after {2} at the "
                             "latest. Choose \u201CLumbra last result\u201D later to see how it went.",
    .previous_bound = "(The run before reached its time limit of {1} and was ended.)",
    .plain_http = "(server_url starts with http://, so your token travels unencrypted to {1}: write https:// there.)",
};

}  // namespace lumbra::companion::catalogue_en
