#pragma once
// Small pieces of the dialog's wording: durations, and texts cut to the
// dialog's byte limit on whole UTF-8 characters. (Counts with their nouns
// are the catalogue's Counted forms, sentence.h.)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumbra::companion {

/// The most a menu dialog shows, in bytes.
inline constexpr std::size_t kDialogLimit = 500;

/// "10 minutes", "1 minute", "45 seconds", "1 second".
std::string duration_words(std::int64_t seconds);

/// `text` (valid UTF-8) when it has at most `limit` bytes; otherwise its
/// longest start of whole characters that leaves room for "...", followed by
/// "...". The cut never falls inside a sign made of several characters (a
/// letter and its accent, an emoji with its skin tone or joined by a
/// zero-width joiner).
std::string cut_to(std::string_view text, std::size_t limit);

/// `text` when it has at most `limit` bytes; otherwise its sentences that
/// fit whole (up to a full stop followed by a space or a line break), or,
/// when not even the first fits, cut_to.
std::string cut_between_sentences(std::string_view text, std::size_t limit);

/// The lines of `text`, without their line feeds.
std::vector<std::string> split_lines(std::string_view text);

/// A title as a dialog shows it: control characters (line breaks, tabs, BEL,
/// an ANSI colour sequence) and direction overrides become spaces, runs of
/// spaces one, the ends trimmed.
std::string plain_title(std::string_view text);

/// Line breaks, tabs and runs of spaces become one space; ends trimmed.
std::string squeeze(std::string_view text);

}  // namespace lumbra::companion
