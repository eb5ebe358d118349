#pragma once
// Small pieces of the dialog's wording: durations, and texts cut to a limit
// at a boundary the language has, with a visible mark. (Counts with their
// nouns are the catalogue's Counted forms, sentence.h.)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumbra::companion {

/// The most a menu dialog shows. NickelMenu's own bound is 500 characters
/// shown; the companion keeps every dialog within 500 bytes, which is never
/// more characters, because how NickelMenu counts cannot be checked off the
/// device (README: The menu entries).
inline constexpr std::size_t kDialogLimit = 500;

/// The mark where something was left out: "…".
inline constexpr std::string_view kLeftOutMark = "\u2026";

/// "10 minutes", "1 minute", "45 seconds", "1 second".
std::string duration_words(std::int64_t seconds);

/// The number of characters (code points) of valid UTF-8 `text`.
std::size_t characters_in(std::string_view text);

/// `text` (valid UTF-8) when it has at most `limit` characters; otherwise
/// its start followed by "…", at most `limit` characters in all. The cut
/// falls after a word where the text has spaces (not between the parts of a
/// number, a date or a time written with spaces either), never inside a
/// number, a date or a time written without them, never inside a sign made
/// of several characters (a letter and its accent, an emoji with its skin
/// tone or joined by a zero-width joiner).
std::string cut_to(std::string_view text, std::size_t limit);

/// The same with a bound in bytes (the dialog's, a pipe's).
std::string cut_to_bytes(std::string_view text, std::size_t limit);

/// `text` when it has at most `limit` bytes; otherwise its first sentences
/// that fit whole followed by "…", or, when not even the first fits,
/// cut_to_bytes. A sentence ends at ". ", "! ", "? " (not after a number, a
/// single letter or a title such as "Mr." or "Dr.", never inside quotes) and
/// at "。", "！", "？".
std::string cut_between_sentences(std::string_view text, std::size_t limit);

/// The same for a text whose last sentence is the thing to do: its first
/// sentences that fit, "…", and the last sentence.
std::string cut_keeping_next_step(std::string_view text, std::size_t limit);

/// The lines of `text`, without their line feeds.
std::vector<std::string> split_lines(std::string_view text);

/// A title as a dialog shows it: control characters (line breaks, tabs, BEL,
/// an ANSI colour sequence) and direction overrides become spaces, runs of
/// spaces one, the ends trimmed.
std::string plain_title(std::string_view text);

/// Line breaks, tabs and runs of spaces become one space; ends trimmed.
std::string squeeze(std::string_view text);

}  // namespace lumbra::companion
