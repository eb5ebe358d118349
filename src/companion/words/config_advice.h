#pragma once
// What the reader is told about config.ini, from the tool's facts of how it
// read it: why no token is in use, and what is wrong with a token the
// server refused.

#include <string>
#include <string_view>

#include "facts/tool_facts.h"

namespace lumbra::companion {

/// Where the reader finds the file on the e-reader's storage.
inline constexpr std::string_view kConfigShownPath = ".adds/LumbraSync/config.ini";

/// The dialog head when the tool found no token.
std::string missing_token_advice(const facts::ConfigFacts& config);

/// A sentence (with a leading space) about a token written in a way that
/// cannot work, or empty.
std::string token_hint(const facts::ConfigFacts& config);

/// A file in `dir` that the reader most likely meant as config.ini: a text
/// editor's extension added to the name ("config.ini.txt", "config.ini.ini",
/// "config.txt"), or the name in other letter cases (the same file on the
/// e-reader's FAT storage, another one on a computer's); empty when none.
std::string settings_file_under_another_name(const std::string& dir);

/// The dialog for a run named `name` ("sync", "ping", "add-books") that is
/// not started because the token in use cannot be a token at all (the
/// example left in, typographic quotes, an invisible or foreign character,
/// pasted twice): asking the server would only end in "make a new token".
/// Empty when the token may be right.
std::string certain_token_fault(const facts::ConfigFacts& config, const std::string& name);

}  // namespace lumbra::companion
