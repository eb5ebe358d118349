#pragma once
// Commands written into the log as a shell would read them back: each
// argument one word, whatever it holds, so that a book's title can neither
// look like shell syntax nor start a line of its own.

#include <string>
#include <string_view>
#include <vector>

namespace lumbra::companion {

/// `word` as one shell word: as it is when it holds only plain characters,
/// else in single quotes, or in $'...' with escapes when it holds a line
/// break or another control character ("Dune\nx" -> $'Dune\nx').
std::string shell_word(std::string_view word);

/// The arguments as shell words, separated by spaces.
std::string shell_words(const std::vector<std::string>& arguments);

}  // namespace lumbra::companion
