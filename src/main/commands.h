#pragma once
// The five subcommands. Each receives the run's HTTP client, the loaded
// configuration and its parsed arguments, prints its result on success and
// returns the complete message on failure.

#include "api/tool_http_client.h"
#include "cli/command.h"
#include "common/result.h"
#include "config/config.h"

namespace lumbra {

Status sync_command(const HttpClient& client, const Config& config, const SyncArgs& args);
Status ping_command(const HttpClient& client, const Config& config, const PingArgs& args);
Status search_command(const HttpClient& client, const Config& config, const SearchArgs& args);
Status create_book_command(const HttpClient& client, const Config& config,
                           const CreateBookArgs& args);
Status link_command(const HttpClient& client, const Config& config, const LinkArgs& args);

}  // namespace lumbra
