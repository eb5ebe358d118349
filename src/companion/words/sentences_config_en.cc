// The English sentences about config.ini.

#include "companion/words/sentences_config.h"

namespace lumbra::companion::catalogue_en {

// Supplies the English text as a compile-time table, where each entry is a template whose {1}, {2}
// and {3} stand for arguments by number, not by position. Larger messages are built in steps: a
// label or place is filled first, and the result becomes an argument of the enclosing sentence.
// The meaning and order of the arguments are set in ConfigSentences, so changing a slot number
// here changes which value the reader sees. The separate extern declaration gives the constant
// external linkage, which constexpr at namespace scope would otherwise deny it, and lets code
// elsewhere bind to it.
extern const ConfigSentences config;
constexpr ConfigSentences config{
    .utf16 = "Lumbra: {1} is saved as UTF-16 (Notepad calls it \u201CUnicode\u201D), which the program cannot read. Open it, "
             "choose Save As, set the encoding to UTF-8, save, and try again.",
    .not_utf8 = "Lumbra: {1} is not saved as UTF-8 text. Open it in a text editor, save it with the encoding UTF-8, "
                "and try again.",
    .folder = "Lumbra: {1} is a folder, not a file. Delete that folder from a computer; the next tap makes the "
              "settings file again from config.ini.example.",
    .not_a_file = "Lumbra: {1} is not a plain file, so the program does not read it. Delete "
                  "it from a computer; the next tap makes the settings file again from config.ini.example.",
    .too_large = "Lumbra: {1} is larger than 1 MB, so the program does not read it. Replace it with a copy of "
                 "config.ini.example and put your token in it.",
    .cannot_read = "Lumbra: {1} cannot be read ({2}). Copy config.ini.example over it and put your token in it.",

    .ignored_whole_file = "Lumbra: the program ignored all of {1} and so has no token, because of {2}{3}.",
    .at_line = "line {1}: ",
    .at_line_of_key = "line {1} ({2}): ",
    .backslash_note = " A backslash (\\) there starts a special sequence; write \\\\ for one.",
    .correct_and_retry = " Correct that and try again.",
    .error_with_values = "{1} ({2})",
    .key_error_with_values = "{1}: {2} (only {3})",

    .no_file = "Lumbra: there is no {1}. Reinstall the package or copy config.ini.example to config.ini.",
    .byte_order_mark = "Lumbra: {1} starts with an invisible byte-order mark, which hides its first line from the "
                       "program. Save it as UTF-8 without that mark (or leave the first line empty) and try again.",
    .stray_file = "Lumbra: your settings may be in {1}, beside {2}, but the program reads only the file named exactly "
                  "config.ini. From a computer, delete config.ini and rename {3} to config.ini (on Windows, turn on "
                  "\u201CFile name extensions\u201D in Explorer's View menu to see the whole name), then try again.",
    .spaced_section = "Lumbra: the line [{1}] in {2} has spaces inside its brackets, so it is not the section "
                      "[Config] and the program does not read the lines under it. Write it as [Config] and try again.",
    .token_line_elsewhere = "Lumbra: your token line in {1} is {2}, but the program reads {3}. Move it there and try again.",
    .section_twice = "Lumbra: {1} has the section [{2}] twice, and the program reads only the last one; your token line "
                     "is under the first. Move it under the last [{2}], or delete the second [{2}] line, and try "
                     "again.",
    .later_empty_line = "Lumbra: line {1} of {2} sets authorization to nothing, and of several authorization lines the "
                        "program uses the last, so your token on line {3} is not used. Delete line {1} and try again.",
    .found_above_config = "above [Config]",
    .found_in_section = "in [{1}]",
    .reads_above_first_section = "only the lines above the first [section] line",
    .reads_config_section = "only the section [Config]",
    .key_case = "Lumbra: write the key as authorization in lower case in {1}, then try again.",
    .blank_file = "Lumbra: {1} is empty. Copy config.ini.example over it (or write the line authorization = "
                  "followed by your token from the Lumbra app), and try again.",
    .colon_line = "Lumbra: line {1} of {2} writes authorization with \u201C:\u201D; the program needs \u201C=\u201D there "
                  "(authorization = lmb_...). Correct it and try again.",
    .bare_token = "Lumbra: line {1} of {2} holds your token alone; the program needs \u201Cauthorization = \u201D before it "
                  "(authorization = lmb_...). Correct that line and try again.",
    .placeholder_left = "Lumbra: the token line in {1} still holds {2}. Put your token from the Lumbra app "
                        "(Settings \u2192 Kobo sync) there, without quotes.",
    .commented_line = "Lumbra: your token line in {1} starts with \u201C;\u201D, which makes it a comment. Remove the \u201C;\u201D "
                      "at the start of that line and try again.",
    .no_token_yet = "Lumbra: no sync token is set yet. Open {1} and on the line \u201C;authorization = lmb_...\u201D remove "
                    "the \u201C;\u201D and put your token from the Lumbra app (Settings \u2192 Kobo sync), without quotes.",

    .hint_quoted = " Your token is in quotes: remove them.",
    .hint_semicolon = " Your token starts with \u201C;\u201D: remove it.",
    .hint_bearer = " Your token line starts with \u201CBearer \u201D: write only the token itself, which starts with lmb_.",
    .hint_note_after = " A note after the token on the same line is read as part of the token: put notes on a line "
                       "of their own.",
    .hint_space_inside = " Your token has a space in it: copy it again whole.",
    .hint_example = " The token on {1} is still the example lmb_...: put your own token from the Lumbra app "
                    "(Settings \u2192 Kobo sync) in its place.",
    .hint_curly_quotes = " Your token on {1} is in typographic quotes (\u201C \u201D): remove them.",
    .hint_invisible = " Your token on {1} holds an invisible or non-English character that came with the copy: "
                      "delete the token from that line and paste or type it again.",
    .hint_doubled = " Your token on {1} is pasted twice in a row: keep it once.",
    .hint_several_lines = {.one = " {1} has {2} authorization lines and the program uses the last one: keep only the line with "
                          "your newest token.",
                           .other = " {1} has {2} authorization lines and the program uses the last one: keep only the line with "
                          "your newest token."},
    .hint_commented_line = " A token line that starts with \u201C;\u201D is a comment and is not used.",
    .line_number = "line {1}",
    .its_line = "its line",

    .certain_token_fault = "{1}: nothing was sent: the token in {2} cannot work as it is written.{3} Fix that "
                           "line and try again.\n",

    .bound_not_a_number = "(max_run_seconds = {1} in config.ini is not a whole number of seconds, so {2} are used; "
                          "write the number alone, for example max_run_seconds = 600.)",
};

}  // namespace lumbra::companion::catalogue_en
