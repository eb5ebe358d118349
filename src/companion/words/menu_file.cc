/*
 * Writes the NickelMenu file in a given language and recognizes which language an existing file
 * was written in. Both directions build the entries with entries_of, so a change to a label,
 * command or the order there also makes files written earlier unrecognized.
 */
#include "companion/words/menu_file.h"

#include <vector>

namespace lumbra::companion {
namespace {

std::string entries_of(const MenuSentences& say) {
  const std::string program(kCompanionOnKobo);
  // The entries that talk to the server first ask the Kobo to connect to
  // Wi-Fi: NickelMenu's autoconnect does not wait, the companion does.
  const auto online = [&](std::string_view label, std::string_view choice) {
    // The companion hangs on chain_success, so it runs once the autoconnect action has succeeded.
    return "menu_item:main:" + std::string(label) + ":nickel_wifi:autoconnect\n  chain_success:cmd_output:9000:" +
           program + " " + std::string(choice) + "\n";
  };
  const auto offline = [&](std::string_view label, std::string_view choice) {
    return "menu_item:main:" + std::string(label) + ":cmd_output:9000:" + program + " " + std::string(choice) + "\n";
  };
  return online(say.label_sync, "sync") + offline(say.label_dry_run, "sync --dry-run") +
         online(say.label_ping, "ping") + online(say.label_add_books, "add-books") +
         offline(say.label_last_result, "--last") + offline(say.label_auto_sync_on, "auto-sync on") +
         offline(say.label_auto_sync_off, "auto-sync off");
}

std::string without_comments(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    // Kept lines retain their newline, because the result is compared byte for byte. Only a '#' in
    // the first column marks a comment.
    if (!line.starts_with('#')) kept.append(line);
  }
  return kept;
}

}  // namespace

std::string menu_file_text(const Language& language) {
  return "# Lumbra sync entries for NickelMenu (main menu). Each runs the companion\n"
         "# program lumbra-sync, which keeps the whole output in\n"
         "# /mnt/onboard/.adds/LumbraSync/lumbra-sync.log and shows a short summary; a\n"
         "# run that needs longer goes on in the background. The entries that talk to\n"
         "# the server first ask the Kobo to connect to Wi-Fi (this does not wait; the\n"
         "# companion waits a few seconds for the connection). lumbra-sync rewrites\n"
         "# this file in the Kobo's language when that changes.\n" +
         entries_of(language.catalogue.menu);
}

// Comments are dropped before comparing, so the heading may be reworded freely. An added, edited
// or missing entry matches no language and gives null, which lets a caller tell a changed file
// from a generated one.
const Language* menu_file_language(std::string_view text) {
  const std::string entries = without_comments(text);
  for (const Language& language : languages()) {
    if (entries == entries_of(language.catalogue.menu)) return &language;
  }
  return nullptr;
}

}  // namespace lumbra::companion
