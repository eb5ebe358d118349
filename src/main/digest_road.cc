/*
 * Reads the two digest variables from the environment and prints the short JSON object that
 * replaces a command's usual output.
 */
#include "main/digest_road.h"

#include <cstdlib>

#include "main/console.h"

namespace lumbra {

DigestRoad DigestRoad::from_environment() {
  DigestRoad road;
  const char* only = std::getenv(std::string(kDigestOnlyVariable).c_str());
  // Only the exact text "1" counts; "true" or "01" leaves it off.
  road.digest_only = only != nullptr && std::string_view(only) == "1";
  const char* unless = std::getenv(std::string(kSendUnlessDigestVariable).c_str());
  // An empty variable counts as unset, so no digest is compared against an empty text.
  if (unless != nullptr && *unless != '\0') road.unless = std::string(unless);
  return road;
}

void print_digest(std::string_view digest, bool sync_not_sent) {
  print_json_with([&](json::Writer& writer) {
    writer.begin_object();
    writer.key("selectionDigest");
    writer.string(digest);
    if (sync_not_sent) {
      writer.key("sent");
      writer.boolean(false);
    }
    writer.end_object();
  });
}

}  // namespace lumbra
