/*
 * Takes one parsed command from settings to its result, stopping at the first step that fails. The
 * token is checked before a client is built, and the chosen handler borrows that client and the
 * settings only for the call.
 */
#include "main/run.h"

#include "api/tool_http_client.h"
#include "common/dispatch.h"
#include "config/config.h"
#include "facts/recording.h"
#include "main/commands.h"

namespace lumbra {

Status run(const Command& command) {
  // The first access loads the file; help and parse errors never get here.
  const Config& settings = config();
  if (!has_sync_token(settings)) {
    facts::record_outcome(facts::Outcome::NoToken);
    return fail(missing_token_message());
  }

  auto client = build_http_client();
  if (!client) return fail(client.error());

  // std::visit needs a lambda for each alternative of Command, so a new one must get its line
  // here.
  return std::visit(
      Dispatch{
          [&](const SyncArgs& args) { return sync_command(*client, settings, args); },
          [&](const PingArgs& args) { return ping_command(*client, settings, args); },
          [&](const SearchArgs& args) { return search_command(*client, settings, args); },
          [&](const CreateBookArgs& args) { return create_book_command(*client, settings, args); },
          [&](const LinkArgs& args) { return link_command(*client, settings, args); },
      },
      command);
}

}  // namespace lumbra
