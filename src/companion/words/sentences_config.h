#pragma once
// The reader's sentences about config.ini: why no token is in use, what is
// wrong with a token the server refused or that cannot work as written, and
// a run-time bound that is not a number. One family of the catalogue (see
// sentence.h); config_sentences() is the catalogue in use.
//
// A second language is a second ConfigSentences instance beside the English
// one (sentences_config_en.cc), chosen in config_sentences().

#include "companion/words/sentence.h"

namespace lumbra::companion {

struct ConfigSentences {
  // --- the whole file gives the tool no text; {} is the file shown to the reader
  Sentence<1> utf16;
  Sentence<1> not_utf8;
  Sentence<1> folder;
  Sentence<1> not_a_file;
  Sentence<1> too_large;
  Sentence<2> cannot_read;  ///< {file} {the reader's error}

  // --- the reader refused the file; {file} {where} {the error}
  Sentence<3> ignored_whole_file;
  Sentence<1> at_line;          ///< the {where} above: "line 3: "
  Sentence<2> at_line_of_key;   ///< the {where} above: "line 3 (server_url): "
  Sentence<0> backslash_note;   ///< after ignored_whole_file when a line is known
  Sentence<0> correct_and_retry;
  Sentence<2> error_with_values;  ///< {the error} {the accepted values}
  Sentence<3> key_error_with_values;  ///< {the key} {the error} {the accepted values}

  // --- the file is there but holds no usable token line; {} is the file
  Sentence<1> no_file;
  Sentence<1> byte_order_mark;
  Sentence<3> stray_file;      ///< {the other file} {file} {the other file}
  Sentence<2> spaced_section;  ///< {the section as written} {file}
  Sentence<3> token_line_elsewhere;  ///< {file} {where it is} {what the tool reads}
  Sentence<2> section_twice;   ///< {file} {the section}: the token under its first header
  Sentence<3> later_empty_line;  ///< {the empty line} {file} {the token's line}
  Sentence<0> found_above_config;
  Sentence<1> found_in_section;  ///< {the section}
  Sentence<0> reads_above_first_section;
  Sentence<0> reads_config_section;
  Sentence<1> key_case;
  Sentence<1> blank_file;
  Sentence<2> colon_line;  ///< {line number} {file}
  Sentence<2> bare_token;  ///< {line number} {file}
  Sentence<2> placeholder_left;  ///< {file} {the placeholder}
  Sentence<1> commented_line;
  Sentence<1> no_token_yet;

  // --- a hint after "the server refused the token": each starts with a space
  Sentence<0> hint_quoted;
  Sentence<0> hint_semicolon;
  Sentence<0> hint_bearer;
  Sentence<0> hint_note_after;
  Sentence<0> hint_space_inside;
  Sentence<1> hint_example;       ///< {line}
  Sentence<1> hint_curly_quotes;  ///< {line}
  Sentence<1> hint_invisible;     ///< {line}
  Sentence<1> hint_doubled;       ///< {line}
  Counted<2> hint_several_lines;   ///< {file} {count}: counted by the second
  Sentence<0> hint_commented_line;
  Sentence<1> line_number;  ///< the {line} of a hint: "line 3"
  Sentence<0> its_line;     ///< the {line} of a hint when no number is known

  /// A run not started for a token that cannot work; {run} {file} {hint}.
  Sentence<3> certain_token_fault;

  /// max_run_seconds is not a number; {as written} {the bound used}.
  Sentence<2> bound_not_a_number;
};

/// The catalogue in use.
const ConfigSentences& config_sentences();

}  // namespace lumbra::companion
