#pragma once
// The catalogue of everything the companion tells the reader, in dialogs and
// in the log: one family of named templates per header, its English text in
// the matching _en.cc file, read in one sitting there.
//
//   sentences_config.h     config.ini: no token, a token that cannot work, the bound
//   sentences_result.h     one finished run of the tool: counts, failures, unmatched books
//   sentences_add_books.h  adding the unmatched books: the tap, the outcome, causes, log lines
//   sentences_storage.h    files that could not be written, and the log's own lines
//   sentences_network.h    Wi-Fi
//   sentences_auto_sync.h  auto sync: on and off, its rule gone, automatic runs that sent nothing
//   sentences_menu.h       the menu: its choices, a run still going or cut off, the settings file
//   sentences_words.h      durations
//
// Each family is a struct of Sentence<N> (holes {1}..{N}, checked when it
// compiles) and Counted<N> members (one template per plural form of the
// language), reached through one function (config_sentences(), ...) that
// returns the language in use's. Each language is one instance of each
// struct, in sentences_<family>_<code>.cc; catalogue.h names the languages;
// a member left without a text does not compile.

#include "companion/words/sentences_add_books.h"
#include "companion/words/sentences_auto_sync.h"
#include "companion/words/sentences_config.h"
#include "companion/words/sentences_menu.h"
#include "companion/words/sentences_network.h"
#include "companion/words/sentences_result.h"
#include "companion/words/sentences_storage.h"
#include "companion/words/sentences_words.h"
