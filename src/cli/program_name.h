#pragma once
// The program name shown in usage texts and in the "Run ... --help" hint.

#include <string>
#include <string_view>

namespace lumbra::cli {

/// The file-name part of argument zero read as a path: its last component,
/// ignoring trailing "/" and "." components ("/mnt/onboard/tool/." gives
/// "tool"). When there is no such part (empty, "/", ".", or a last component
/// ".."), the whole of argument zero.
std::string program_name(std::string_view argument_zero);

}  // namespace lumbra::cli
