/*
 * Prints each field by name, with text values in quotes so that empty or padded ones can be seen.
 */
#pragma once
// Readable gtest output for Config values in failed comparisons.

#include <ostream>

#include "config/config.h"

namespace lumbra {

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Config.
inline void PrintTo(const Config& config, std::ostream* out) {
  *out << "{authorization=\"" << config.authorization << "\", server_url=\"" << config.server_url
       << "\", sqlite_path=\"" << config.sqlite_path
       << "\", conflict_resolution=" << to_string(config.conflict_resolution)
       << ", sync_bookmarks=" << to_string(config.sync_bookmarks)
       << ", debug=" << (config.debug ? "true" : "false")
       << ", sync_ratings=" << (config.sync_ratings ? "true" : "false") << "}";
}

}  // namespace lumbra
