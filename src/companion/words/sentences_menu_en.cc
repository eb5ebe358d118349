// The English sentences of the menu.

#include "companion/words/sentences_menu.h"

namespace lumbra::companion {
namespace {

constexpr MenuSentences kEnglish{
    .choices = "sync, sync --dry-run, ping, --last, add-books, auto-sync on, auto-sync off or on-wifi",
    .needs_choice = "Lumbra: lumbra-sync needs a choice: {}.",
    .not_a_choice = "Lumbra: \"{}\" is not a choice of lumbra-sync; it takes {}.",

    .another_run_going = "Lumbra: another run is still going. Choose Lumbra last result later to see how it went.",
    .run_still_going = "Lumbra: the run \"{}\" started at {} is still going. It is ended after {} at the latest. "
                       "Choose Lumbra last result later to see how it went.",
    .nothing_run = "Lumbra: nothing was run: {}.",
    .tool_missing = "Lumbra: the program {} is missing or not executable.",
    .cannot_start_background = "Lumbra: cannot start the run in the background.",

    .settings_under_other_name =
        "Lumbra: there is no .adds/LumbraSync/config.ini, but there is {}: the text editor may have added to its "
        "name. From a computer, rename {} to config.ini (on Windows, turn on \"File name extensions\" in Explorer's "
        "View menu to see the whole name), then try again.",
    .template_unreadable = "Lumbra: cannot read {}. Copy the package onto the Kobo again.",
    .settings_not_made = "Lumbra: your settings file .adds/LumbraSync/config.ini could not be made, so nothing was "
                         "run: {}.",
    .settings_made = "Lumbra: created your settings file .adds/LumbraSync/config.ini. Put your sync token in it: "
                     "connect the Kobo to a computer, open that file in a text editor, and on the line "
                     "\";authorization = lmb_...\" remove the \";\" and write your token from the Lumbra app "
                     "(Settings \u2192 Kobo sync) in place of lmb_..., without quotes. Then choose Lumbra ping.",

    .nothing_run_yet = "Lumbra: nothing has run yet. Choose Lumbra ping to check your token and the server, then "
                       "Lumbra sync for your first sync.",
    .no_result_recorded = "Lumbra: \"{}\" ended without recording its result. See {}.",
    .cut_off = "Lumbra: the run \"{}\" started at {} was cut off (power loss, restart or crash) before it finished.",
    .next_step_add_books = "Choose Lumbra add unmatched books again to go on.",
    .next_step_sync = "Nothing is lost: choose Lumbra sync again.",
    .next_step_other = "Choose it again.",

    .running_in_background = "Lumbra: \"{}\" is still running in the background and is ended after {} at the "
                             "latest. Choose Lumbra last result later to see how it went.",
    .previous_bound = "(The run before reached its time limit of {} and was ended.)",
    .plain_http = "(server_url starts with http://, so your token travels unencrypted to {}: write https:// there.)",
    .add_books_name = "add books",
};

}  // namespace

const MenuSentences& menu_sentences() { return kEnglish; }

}  // namespace lumbra::companion
