/*
 * Turns raw arguments into either a command or an exit with its text. All arguments are checked as
 * UTF-8 before any parsing, so a bad byte anywhere wins over help or a grammar error.
 */
#include "cli/command_line.h"

#include "cli/grammar.h"
#include "cli/level_parser.h"
#include "cli/program_name.h"
#include "common/fill.h"
#include "utf8/utf8.h"

namespace lumbra {

std::variant<Command, CliExit> parse_command_line(std::span<const std::string> args) {
  for (const std::string& arg : args) {
    if (!utf8::is_valid(arg)) {
      return CliExit{CliExit::Kind::Error, fill("Invalid utf8: {}\n", {utf8::decode_lossy(arg)})};
    }
  }
  // Must precede args.front() and subspan(1), which both need at least one element; the loop above
  // simply does nothing for an empty span.
  if (args.empty()) return CliExit{CliExit::Kind::Error, "No program name, argv is empty\n"};

  const std::string program = cli::program_name(args.front());
  cli::LevelOutcome outcome = cli::parse_level(cli::top_level(), program, args.subspan(1));

  if (auto* command = std::get_if<Command>(&outcome)) return std::move(*command);
  if (auto* help = std::get_if<cli::HelpRequest>(&outcome)) {
    return CliExit{CliExit::Kind::Help, std::move(help->text) + "\n"};
  }
  // The hint names the program alone, also for errors inside a subcommand.
  return CliExit{CliExit::Kind::Error,
                 fill("{}\nRun {} --help for more information.\n",
                      {std::get<cli::ParseError>(outcome).message, program})};
}

}  // namespace lumbra
